#pragma once

#include "engine/ui/control.h"

namespace railhead::ui {

/// A switch that a click turns on or off.
class Toggle : public Control {
public:
    /// Whenever the state really changes, also from code.
    Event<bool> changed;

    /// Names the parts that are shown in only one of its states.
    void SetParts(Ref<Widget> whenOn, Ref<Widget> whenOff);
    bool IsOn() const { return on_; }
    void SetOn(bool on);

private:
    void OnClick(const Pointer& pointer) override;
    void ShowState();

    Ref<Widget> whenOn_;
    Ref<Widget> whenOff_;
    bool on_ = false;
};

}  // namespace railhead::ui
