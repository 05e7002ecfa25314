#include "content/showcase/showcase.h"

#include "content/maps/map_builder.h"
#include "engine/core/runtime.h"
#include "engine/map/map.h"
#include "engine/view/camera.h"
#include "engine/view/light_rig.h"
#include "engine/view/vignette.h"

namespace railhead {

void BuildShowcase(Scene& scene, const ShowcaseSettings& settings) {
    BuildMap(scene, settings.map);
    const float yaw = settings.redSide ? 180 : 0;
    Object& sun = scene.Create("Sun");
    sun.SetRotation(Euler(0, yaw, 0));
    sun.Add<LightRig>();
    Object& eye = scene.Create(
        "Camera", Vec3(settings.centre.x, 0, settings.centre.y) + Euler(0, yaw, 0) * Vec3(0, 18, -11.5f));
    eye.SetRotation(Euler(50, yaw, 0));
    eye.Add<Camera>();
    eye.Add<Vignette>();
}

}  // namespace railhead
