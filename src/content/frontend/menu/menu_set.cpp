/*
 * Builds the backdrop of the menus: light, scenery, a camera, a stand for the character and a
 * dimmer. The returned references point into objects owned by the scene, so they must not be used
 * after it is gone.
 */
#include "content/frontend/menu/menu_set.h"

#include "engine/audio/audio_source.h"
#include "engine/core/assets.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/model/model.h"
#include "engine/view/camera.h"
#include "engine/view/light_rig.h"
#include "engine/view/scenery.h"
#include "engine/view/vignette.h"

namespace railhead {
namespace {

constexpr char kModel[] = "menu/station";
constexpr Vec3 kCameraPlace{0, 1.75f, -5.6f};
constexpr float kCameraPitch = 5;
// The camera looks along positive z, so 180 would face it squarely; the other 16 degrees turn the
// figure slightly aside.
constexpr float kStandYaw = 196;

std::shared_ptr<const SceneryPieces> GatherPieces(Assets& assets) {
    auto pieces = std::make_shared<SceneryPieces>();
    const Model& model = assets.Get<Model>(kModel);
    for (const ModelNode& node : model.nodes) {
        // Nodes without a mesh are skipped. The flag is false for the node named "Backdrop" alone,
        // so renaming it in the model changes how it is treated.
        if (node.mesh) pieces->push_back({node.mesh, model.NodeToModel(node), node.name != "Backdrop"});
    }
    return pieces;
}

Object& AddCamera(Object& set) {
    Object& eye = set.CreateChild("Camera", kCameraPlace);
    eye.SetLocalRotation(Euler(kCameraPitch, 0, 0));
    Camera& camera = eye.Add<Camera>();
    camera.fieldOfView = 36;
    camera.skyTop = Colour::Hex(0x3F8FD0);
    camera.skyBottom = Colour::Hex(0xFFF0D0);
    eye.Add<AudioListener>();
    eye.Add<Vignette>();
    return eye;
}

}  // namespace

MenuSet BuildMenuSet(Scene& scene) {
    Object& set = scene.Create("MenuSet");
    set.Add<LightRig>().daylight = {.towardSun = {-0.6f, 0.6f, -0.53f}, .groundHeight = 0};
    // A headless run loads no model, but still gets the camera, stand and dimmer that callers rely
    // on.
    if (!scene.GetRuntime().IsHeadless()) {
        Assets& assets = scene.GetRuntime().GetAssets();
        set.Add<Scenery>().pieces =
            assets.Shared<std::shared_ptr<const SceneryPieces>>(kModel, [&] { return GatherPieces(assets); });
    }
    Object& camera = AddCamera(set);
    Object& stand = set.CreateChild("Stand");
    stand.SetLocalRotation(Euler(0, kStandYaw, 0));

    Vignette& dimmer = set.CreateChild("Dimmer").Add<Vignette>();
    dimmer.softness = 0.9f;
    dimmer.GetObject().SetActive(false);
    return {camera, stand, dimmer};
}

}  // namespace railhead
