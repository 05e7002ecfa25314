#pragma once

#include "engine/ui/control.h"

namespace railhead::ui {

/// A number in a range, set by pressing or dragging along a track.
class Slider : public Control, public DragHandler {
public:
    /// The pointer is measured against `track`, and `handle` is a child of it.
    Ref<Widget> track;
    Ref<Image> filled;
    Ref<Widget> handle;
    /// Whenever the value really changes, also from code.
    Event<float> changed;
    /// The finger let go of it.
    Event<> released;

    /// With a `step` above 0 the value is a whole number of steps from `min`.
    void SetRange(float min, float max, float step = 0);
    float Value() const { return value_; }
    /// Clamps; not-a-number is ignored.
    void SetValue(float value);

private:
    void OnPointerDown(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnHeld(bool held) override;
    void PrepareChildren() override;

    float min_ = 0;
    float max_ = 1;
    float step_ = 0;
    float value_ = 0;
};

}  // namespace railhead::ui
