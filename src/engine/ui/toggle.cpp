/*
 * Keeps an on or off state, shows the part that belongs to it and raises an event when it changes.
 */
#include "engine/ui/toggle.h"

namespace railhead::ui {

void Toggle::SetParts(Ref<Widget> whenOn, Ref<Widget> whenOff) {
    whenOn_ = std::move(whenOn);
    whenOff_ = std::move(whenOff);
    ShowState();
}

void Toggle::SetOn(bool on) {
    if (on == on_) return;
    // Stored before the event, so a handler that sets the same value again returns at once.
    on_ = on;
    ShowState();
    changed.Raise(on);
}

void Toggle::OnClick(const Pointer& /*pointer*/) {
    if (interactable) SetOn(!on_);
}

void Toggle::ShowState() {
    if (whenOn_) whenOn_->SetVisible(on_);
    if (whenOff_) whenOff_->SetVisible(!on_);
}

}  // namespace railhead::ui
