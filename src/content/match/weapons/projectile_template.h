#pragma once

#include "engine/core/assets.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/effects/ribbon.h"
#include "engine/model/model.h"
#include "engine/physics/rigidbody.h"
#include "engine/view/model_objects.h"
#include "game/common/layers.h"

namespace railhead {

/// What sets one pooled projectile's template apart from another's.
struct ProjectileLook {
    const char* model;
    float trailSeconds;
    float trailWidth;
    bool ultimate = false;
    bool gravity = true;
};

/// The projectile's look, a body that physics flies with an impulse and a trail on a child of its own, which
/// a sticky grenade hides when it holds on. `configure` fills the kind's own fields before it wakes.
template <class Kind>
Kind& BuildProjectile(Object& root, const ProjectileLook& look, auto&& configure) {
    root.layer = layers::kProjectile;
    Object& mesh = root.CreateChild("Mesh");
    BuildModel(mesh, root.GetRuntime().GetAssets().Get<Model>(look.model));
    Object& trailObject = root.CreateChild("Trail");
    Trail& trail = trailObject.Add<Trail>([&](Trail& added) {
        added.lifetime = look.trailSeconds;
        added.width = look.trailWidth;
    });
    Rigidbody& body = root.Add<Rigidbody>([&](Rigidbody& added) {
        added.mass = 1;
        added.drag = 0;
        added.angularDrag = 0;
        added.useGravity = look.gravity;
    });
    return root.Add<Kind>([&](Kind& added) {
        added.body = body;
        added.trailRenderer = trail;
        added.meshRenderer = mesh;
        added.ultimate = look.ultimate;
        added.forceMode = ForceMode::Impulse;
        configure(added);
    });
}

}  // namespace railhead
