/*
 * Counts the fingers on a control and turns hover, press and disabled into tint, scale and
 * opacity. `OnHeld` runs as the count leaves zero and as a lifted finger brings it back.
 */
#include "engine/ui/control.h"

#include "engine/core/runtime.h"
#include "engine/ui/interface.h"

namespace railhead::ui {
namespace {

constexpr Colour kHoverLight{1.18f, 1.18f, 1.18f, 1};
constexpr Colour kPressShade{0.82f, 0.82f, 0.82f, 1};

}  // namespace

void Control::OnPointerDown(const Pointer& /*pointer*/) {
    if (!interactable) return;
    GetRuntime().Use<Interface>().Select(this);
    if (++holders_ == 1) OnHeld(true);
}

void Control::OnPointerUp(const Pointer& /*pointer*/) {
    // A finger that landed while the control was not interactable was never counted, so its
    // release may find zero and must not go below it.
    if (holders_ > 0 && --holders_ == 0) OnHeld(false);
}

void Control::OnDisable() {
    holders_ = 0;
    hovered_ = false;
}

Colour Control::ShownTint() const {
    if (!interactable || !(hovered_ || IsHeld())) return tint;
    const Colour lit = hoverTint.value_or(tint * kHoverLight);
    return IsHeld() ? lit * kPressShade : lit;
}

void Control::Emphasise(float& opacity, float& scale) const {
    if (!interactable) opacity *= disabledOpacity;
    if (interactable && IsHeld()) scale *= pressedScale;
}

}  // namespace railhead::ui
