/*
 * Runs a button's actions on a click: first the wired ones, then those added at run time, once the
 * button has become the interface's selection.
 */
#include "engine/ui/button.h"

#include "engine/core/runtime.h"
#include "engine/ui/interface.h"

namespace railhead::ui {

Button& Button::Wire(Action action) {
    wired_.Subscribe(*this, std::move(action));
    return *this;
}

bool Button::HasAction() const {
    if (wired_.HasSubscribers() || added_.HasSubscribers() || held.HasSubscribers()) return true;
    // Another press handler on the same object counts too; the button is one itself, so it is
    // skipped.
    return std::ranges::any_of(GetObject().Behaviours(), [this](const auto& other) {
        return other.get() != this && dynamic_cast<const PressHandler*>(other.get());
    });
}

void Button::Click() {
    if (!interactable || !IsVisible()) return;
    GetRuntime().Use<Interface>().Select(this);
    wired_.Raise();
    added_.Raise();
}

}  // namespace railhead::ui
