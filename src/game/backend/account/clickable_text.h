#pragma once

#include "engine/core/behaviour.h"
#include "engine/ui/pointer.h"

namespace railhead {

namespace ui {
class Text;
}

/// Follows the links "terms", "privacy" and "password" in the text of its object.
class ClickableText : public Behaviour, public ui::PressHandler {
public:
    void OnPointerClick(const ui::Pointer& pointer);

private:
    void Start() override;
    void OnClick(const ui::Pointer& pointer) override { OnPointerClick(pointer); }

    Ref<ui::Text> text;
};

}  // namespace railhead
