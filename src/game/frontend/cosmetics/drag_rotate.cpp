/*
 * Turns the target about the up axis by the pointer's sideways movement, at most once a frame.
 */
#include "game/frontend/cosmetics/drag_rotate.h"

#include "engine/core/object.h"
#include "engine/core/runtime.h"

namespace railhead {

void DragRotate::OnDrag(const ui::Pointer& /*pointer*/) {
    const std::uint64_t frame = GetRuntime().GetClock().frame;
    if (frame == turnedFrame_) return;
    turnedFrame_ = frame;
    Object& turned = target ? *target : GetObject();
    const float degrees = GetRuntime().GetInput().GetAxis(Input::kMouseX) * rotationSpeed;
    // The new turn is multiplied from the left, so it is applied after the rotation so far.
    turned.SetRotation(AngleAxis(degrees, -kUp) * turned.Rotation());
}

}  // namespace railhead
