#include "game/match/player/view/billboards.h"

#include "engine/core/object.h"
#include "engine/view/camera.h"

namespace railhead {
namespace {

/// The camera that the screen shows; it may come after the canvas.
Camera* Find(Ref<Camera>& camera) {
    if (!camera) camera = Camera::Main();
    return camera.Get();
}

}  // namespace

void LookAtCamera::LateUpdate() {
    const Camera* camera = Find(lookTarget);
    if (!camera) return;
    const Vec3 angles = EulerAngles(camera->GetObject().Rotation());
    GetObject().SetRotation(Euler(50, -angles.y, 0));
}

void PlayerWorldCanvas::LateUpdate() {
    const Camera* camera = Find(main);
    if (!camera) return;
    const Vec3 angles = EulerAngles(camera->GetObject().Rotation());
    GetObject().SetRotation(Euler(30 - angles.x, 0, 0));
}

}  // namespace railhead
