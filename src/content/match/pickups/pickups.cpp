#include "content/match/pickups/pickups.h"

#include "engine/core/assets.h"
#include "engine/core/registry.h"
#include "engine/core/runtime.h"
#include "engine/model/model.h"
#include "engine/physics/collider.h"
#include "engine/view/model_objects.h"
#include "game/common/layers.h"
#include "game/common/tags.h"
#include "game/modes/pickups/alpha_drop.h"

namespace railhead {
namespace {

/// Touched by whoever runs over it, not only by a foot that lands on it.
constexpr float kDropReach = 0.8f;

void BuildAlphaDrop(Object& root) {
    root.tag = tags::kAlphaDrop;
    root.layer = layers::kZone;
    CreateModel(root, root.GetRuntime().GetAssets().Get<Model>("match/death_drop"));
    SphereCollider& reach = root.Add<SphereCollider>();
    reach.SetRadius(kDropReach);
    reach.SetTrigger(true);
    root.Add<AlphaDrop>();
}

}  // namespace

void RegisterPickups(Registry& registry) {
    registry.AddTemplate("particles/AlphaDrop", BuildAlphaDrop);
}

}  // namespace railhead
