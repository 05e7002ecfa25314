/*
 * Turns its object to the main camera's rotation in each LateUpdate, and leaves it as it is
 * without one.
 */
#include "engine/view/billboard.h"

#include "engine/core/object.h"
#include "engine/view/camera.h"

namespace railhead {

void Billboard::LateUpdate() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    const Object& eye = camera->GetObject();
    GetObject().SetRotation(upright ? LookRotation(Flat(eye.Forward())) : eye.Rotation());
}

}  // namespace railhead
