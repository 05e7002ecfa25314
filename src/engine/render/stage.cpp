/*
 * Flattens trees of objects into lists for drawing, sorting each enabled behaviour by its type. An
 * inactive object hides everything below it, and the children of an object with a preview camera
 * stay out of the stage around it. Effects, ribbons and the vignette are plain pointers into the
 * scenes, so a Stage must not outlive them. Where several light rigs or vignettes are met, the
 * last one wins.
 */
#include "engine/render/stage.h"

#include <glm/ext/matrix_transform.hpp>

#include "engine/core/runtime.h"
#include "engine/effects/particle_effect.h"
#include "engine/effects/ribbon.h"
#include "engine/render/asset_cache.h"
#include "engine/view/camera.h"
#include "engine/view/vignette.h"

namespace railhead {
namespace {

/// A lower sun would throw shadows without end.
constexpr float kLowestSun = 0.2f;

void AddSolidParticles(Stage& stage, const ParticleEffect& effect) {
    const ParticleLook& look = effect.settings.look;
    if (!look.mesh) return;
    std::vector<ParticleSprite> sprites;
    effect.AppendSprites(sprites);
    for (const ParticleSprite& sprite : sprites) {
        // The sprite's size is multiplied in last, so a mesh is scaled first, then turned, then
        // moved into place. Its alpha is forced to 1, so solid particles do not fade.
        const Mat4 placed = glm::rotate(glm::translate(Mat4(1), sprite.position), sprite.angle, sprite.axis);
        const Material material{.tint = sprite.colour.WithAlpha(1), .unlit = !look.lit};
        stage.meshes.push_back({Borrowed(look.mesh), glm::scale(placed, Vec3(sprite.size)), material});
    }
}

void AddLight(Stage& stage, const LightRig& rig) {
    stage.daylight = rig.daylight;
    // Only the rig's heading turns the sun; tilting the rig does not change the sun's height.
    stage.daylight.towardSun = AngleAxis(YawOf(rig.GetObject().Forward()), kUp) * rig.daylight.towardSun;
}

void AddBehaviour(Stage& stage, const Behaviour& behaviour) {
    if (const auto* renderer = dynamic_cast<const MeshRenderer*>(&behaviour)) {
        if (!renderer->mesh || renderer->material.tint.a <= 0) return;
        stage.meshes.push_back(
            {renderer->mesh, behaviour.GetObject().WorldMatrix(), renderer->material, renderer->shadow});
    } else if (const auto* effect = dynamic_cast<const ParticleEffect*>(&behaviour)) {
        if (effect->settings.look.form == ParticleLook::Form::Solid) return AddSolidParticles(stage, *effect);
        stage.effects.push_back(effect);
    } else if (const auto* ribbon = dynamic_cast<const Ribbon*>(&behaviour)) {
        stage.ribbons.push_back(ribbon);
    } else if (const auto* scenery = dynamic_cast<const Scenery*>(&behaviour)) {
        if (scenery->pieces) stage.scenery.push_back(scenery->pieces);
    } else if (const auto* rig = dynamic_cast<const LightRig*>(&behaviour)) {
        AddLight(stage, *rig);
    } else if (const auto* vignette = dynamic_cast<const Vignette*>(&behaviour)) {
        stage.vignette = vignette;
    }
}

void AddTrees(Stage& stage, std::span<Object* const> objects) {
    for (const Object* object : objects) {
        if (!object->IsActive()) continue;
        bool filmedApart = false;
        for (const auto& behaviour : object->Behaviours()) {
            if (behaviour->IsEnabled()) AddBehaviour(stage, *behaviour);
            // Asked of disabled behaviours too, so switching a preview camera off does not let its
            // objects into the world.
            filmedApart = filmedApart || dynamic_cast<const PreviewCamera*>(behaviour.get());
        }
        if (!filmedApart) AddTrees(stage, object->Children());
    }
}

}  // namespace

Stage Stage::OfWorld(Runtime& runtime) {
    Stage stage;
    for (const auto& scene : runtime.GetScenes().All()) AddTrees(stage, scene->Roots());
    Vec3& towardSun = stage.daylight.towardSun;
    towardSun = Normalized(towardSun);
    // The limit is meant for a vector of length 1, hence the first normalising; raising y
    // lengthens it, hence the second. A sun at (0.995, 0.1, 0) is raised to y = 0.2 and ends at
    // about 0.197, still above zero for code that divides by y.
    towardSun = Normalized({towardSun.x, std::max(towardSun.y, kLowestSun), towardSun.z});
    return stage;
}

Stage Stage::Below(const Object& root) {
    Stage stage;
    AddTrees(stage, root.Children());
    return stage;
}

}  // namespace railhead
