#pragma once

#include "engine/core/event.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer.h"

namespace railhead::ui {

/// A backdrop that keeps pointers, shortcuts and typing from everything under it. A dialog is its child.
class Modal : public Image, public PressHandler {
public:
    /// The backdrop itself was clicked.
    Event<> dismissed;

    Modal() { catches = Catches::Everything; }

private:
    void OnEnable() override;
    void OnClick(const Pointer& pointer) override;
};

}  // namespace railhead::ui
