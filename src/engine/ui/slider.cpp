/*
 * Maps the pointer's horizontal position along the track to a value, and during layout maps the
 * value back to the fill and the handle. Changes go through SetValue, which raises the event just
 * when the result differs.
 */
#include "engine/ui/slider.h"

namespace railhead::ui {

void Slider::SetRange(float min, float max, float step) {
    min_ = min;
    max_ = std::max(min, max);
    step_ = step;
    SetValue(value_);
}

void Slider::SetValue(float value) {
    if (std::isnan(value)) return;
    if (step_ > 0) value = min_ + std::round((value - min_) / step_) * step_;
    // Clamped after rounding, which can overshoot: from 0 to 10 in steps of 4, 10 rounds to 12 and
    // ends at 10.
    value = std::clamp(value, min_, max_);
    if (value == value_) return;
    value_ = value;
    changed.Raise(value);
}

void Slider::OnPointerDown(const Pointer& pointer) {
    Control::OnPointerDown(pointer);
    OnDrag(pointer);
}

void Slider::OnDrag(const Pointer& pointer) {
    if (!interactable) return;
    const Rect span = track ? track->ScreenRect() : ScreenRect();
    SetValue(Lerp(min_, max_, InverseLerp(span.min.x, span.max.x, pointer.position.x)));
}

void Slider::OnHeld(bool held) {
    if (!held) released.Raise();
}

void Slider::PrepareChildren() {
    const float fraction = InverseLerp(min_, max_, value_);
    if (filled) filled->fillAmount = fraction;
    if (handle) handle->box.anchor = Anchor::At(fraction, 0.5f).Centred();
}

}  // namespace railhead::ui
