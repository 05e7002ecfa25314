/*
 * Builds each pickup from a bare object and lays the map's share of them in the scene.
 * RegisterPickups files one builder per template name, and AddPickups then instantiates by those
 * names, so registration has to come first. The packs, orbs and drops share one pattern: a model
 * to look at, a trigger sphere for reach, and a game component that acts on them. The crate
 * differs in being solid, with colliders taken from its prop.
 */
#include "content/match/pickups/pickups.h"

#include "content/maps/map_builder.h"
#include "engine/core/assets.h"
#include "engine/core/registry.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/map/map.h"
#include "engine/map/prop.h"
#include "engine/model/model.h"
#include "engine/physics/collider.h"
#include "engine/view/model_objects.h"
#include "game/common/layers.h"
#include "game/common/tags.h"
#include "game/modes/pickups/alpha_drop.h"
#include "game/modes/pickups/ammo_pack.h"
#include "game/modes/pickups/change_weapon_crate.h"
#include "game/modes/pickups/collectable.h"
#include "game/modes/pickups/health_pack.h"

namespace railhead {
namespace {

/// Touched by whoever runs over it, not only by a foot that lands on it.
constexpr float kDropReach = 0.8f;
constexpr float kPackReach = 0.9f;
constexpr float kOrbReach = 0.8f;
constexpr int kOrbs = 2;
/// Where a map wants a crate that goes when tapped.
constexpr char kCrateMarker[] = "ChangeWeaponCrate";

const Model& MatchModel(Object& root, const char* name) {
    return root.GetRuntime().GetAssets().Get<Model>(name);
}

// Moves the whole root to the zone layer, not just the sphere. As a trigger the sphere reports
// overlaps without blocking movement. It is returned so that a builder can hand it to its
// component.
SphereCollider& AddReach(Object& root, float radius) {
    root.layer = layers::kZone;
    SphereCollider& reach = root.Add<SphereCollider>();
    reach.SetRadius(radius);
    reach.SetTrigger(true);
    return reach;
}

void BuildAlphaDrop(Object& root) {
    root.tag = tags::kAlphaDrop;
    CreateModel(root, MatchModel(root, "match/death_drop"));
    AddReach(root, kDropReach);
    root.Add<AlphaDrop>();
}

// `Kind` must have `trigger` and `look` members that accept the sphere and the model's object.
template <class Kind>
void BuildPack(Object& root, const char* model) {
    Object& look = CreateModel(root, MatchModel(root, model));
    SphereCollider& reach = AddReach(root, kPackReach);
    root.Add<Kind>([&](Kind& pack) {
        pack.trigger = reach;
        pack.look = look;
    });
}

void BuildOrb(Object& root) {
    Object& look = CreateModel(root, MatchModel(root, "match/ultimate_orb"));
    SphereCollider& reach = AddReach(root, kOrbReach);
    root.Add<Collectable>([&](Collectable& orb) {
        orb.trigger = reach;
        orb.look = look;
    });
}

/// The map's own crate, but one that can go: its look and its solids are its own, not the scenery's.
void BuildCrate(Object& root) {
    const Prop& crate = root.GetRuntime().GetAssets().Get<Prop>("crate");
    CreateModel(root, crate.model);
    crate.AddColliders(root);
    root.Add<ChangeWeaponCrate>();
}

}  // namespace

// AddPickups repeats these names as plain strings, so a renamed template must change in both
// places. It places no "particles/AlphaDrop".
void RegisterPickups(Registry& registry) {
    registry.AddTemplate("particles/AlphaDrop", BuildAlphaDrop);
    registry.AddTemplate("pickups/HealthPack",
                         [](Object& root) { BuildPack<HealthPack>(root, "match/health_pack"); });
    registry.AddTemplate("pickups/AmmoPack",
                         [](Object& root) { BuildPack<AmmoPack>(root, "match/ammo_pack"); });
    registry.AddTemplate("pickups/UltimateOrb", BuildOrb);
    registry.AddTemplate("pickups/ChangeWeaponCrate", BuildCrate);
}

void AddPickups(Scene& scene, const BuiltMap& map) {
    Runtime& runtime = scene.GetRuntime();
    Object& pickups = scene.Create("Pickups");
    for (const Vec3 at : map.healthPacks)
        runtime.Instantiate("pickups/HealthPack", {at, kNoRotation, &pickups});
    for (const Vec3 at : map.ammoPacks) runtime.Instantiate("pickups/AmmoPack", {at, kNoRotation, &pickups});
    // Crates keep their marker's rotation, since their solids turn with them; packs and orbs have
    // only a position.
    for (const MapItem& crate : map.file.MarkersNamed(kCrateMarker)) {
        runtime.Instantiate("pickups/ChangeWeaponCrate",
                            {crate.pose.position, crate.pose.rotation, &pickups});
    }
    // The number of points decides only whether there are orbs: none gives no orbs, while one
    // point or ten gives `kOrbs`, two.
    if (map.orbPoints.empty()) return;
    for (int i = 0; i < kOrbs; ++i) runtime.Instantiate("pickups/UltimateOrb", {{}, kNoRotation, &pickups});
}

}  // namespace railhead
