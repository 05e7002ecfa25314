#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/ui/pointer.h"

namespace railhead {

/// Turns a model in place while a finger or the mouse drags across the widget that it sits on.
class DragRotate : public Behaviour, public ui::DragHandler {
public:
    /// Degrees per unit of the pointer's sideways axis.
    float rotationSpeed = 0.2f;
    /// What turns; left empty, the object it sits on.
    Ref<Object> target;

private:
    void OnDrag(const ui::Pointer& pointer) override;

    /// Several drag events in one frame turn it once, by the frame's movement.
    std::uint64_t turnedFrame_ = 0;
};

}  // namespace railhead
