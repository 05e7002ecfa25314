/*
 * Registers the healing station that a player places and the blueprint shown while choosing the
 * spot. The placed station's origin is half a unit above the floor, so its collider, obstacle,
 * mesh and zone are all shifted down by that amount. The blueprint's origin is at the floor
 * instead, so the two builders' offsets are not interchangeable.
 */
#include "content/match/stations/mini_station.h"

#include "content/kit/kit.h"
#include "content/match/weapons/placement_preview.h"
#include "engine/core/assets.h"
#include "engine/core/registry.h"
#include "engine/core/runtime.h"
#include "engine/model/model.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "engine/view/model_objects.h"
#include "game/common/layers.h"
#include "game/common/tags.h"
#include "game/match/damage/health.h"
#include "game/match/player/view/billboards.h"
#include "game/weapons/stations/mini_replenisher.h"
#include "game/weapons/stations/mini_replenisher_manager.h"
#include "online/objects/network_object.h"

namespace railhead {
namespace {

using namespace kit;

constexpr int kHealth = 150;
/// The station stands half a unit above the floor, on its legs; the body is measured from its origin.
constexpr float kBodyRadius = 0.45f;
constexpr float kBodyHeight = 1.1f;
// Must match the height at which the station is placed; the body, obstacle, mesh and zone all rely
// on it to meet the floor.
constexpr float kFloorBelow = 0.5f;
constexpr float kZoneRadius = 2;
constexpr float kCanvasHeight = 1.7f;
constexpr Vec2 kCanvasSize{200, 70};

constexpr float kPreviewRadius = 0.5f;
constexpr float kPreviewHeight = 1.0f;
constexpr char kBlueprintModel[] = "deployables/mini_station_blueprint";

// Everything that takes damage or blocks the way sits on the root itself; the children are the
// mesh, the healing zone and the canvas. The networked object gets no scene id here, as the
// station is made from a template and does not come with the scene.
void BuildMiniStation(Object& root) {
    root.tag = tags::kDestroyable;
    root.layer = layers::kDestroyable;
    root.Add<NetworkObject>();
    root.Add<CapsuleCollider>([](CapsuleCollider& body) {
        body.SetRadius(kBodyRadius);
        body.SetHeight(kBodyHeight);
        // 1.1 / 2 - 0.5 = 0.05, so the capsule runs from -0.5, the floor, to 0.6 above the origin.
        body.SetCenter({0, kBodyHeight / 2 - kFloorBelow, 0});
    });
    // Bots walk round it, as round the cover of the map.
    root.Add<NavObstacle>([](NavObstacle& obstacle) {
        // The same centre as the capsule's, with a box of 0.9 by 1.1 by 0.9 that just encloses it.
        // Change the two together, or bots will steer round a shape that differs from the one they
        // bump into.
        obstacle.center = {0, kBodyHeight / 2 - kFloorBelow, 0};
        obstacle.size = {kBodyRadius * 2, kBodyHeight, kBodyRadius * 2};
    });
    // Lowered so that the model's own origin lies on the floor.
    Object& look = root.CreateChild("Mesh", {0, -kFloorBelow, 0});
    BuildModel(look, root.GetRuntime().GetAssets().Get<Model>("deployables/mini_station"));

    // Reaches down to the floor, where the players' feet are.
    Object& zone = root.CreateChild("HealingZone", {0, -kFloorBelow, 0});
    zone.tag = tags::kMiniReplenisher;
    zone.layer = layers::kZone;
    zone.Add<SphereCollider>([](SphereCollider& reach) {
        reach.SetRadius(kZoneRadius);
        // A trigger, so that players can stand inside it; only the capsule on the root is solid.
        reach.SetTrigger(true);
    });

    Object& overhead = root.CreateChild("Canvas", {0, kCanvasHeight, 0});
    Canvas& canvas = AddWorldCanvas(overhead, kCanvasSize);
    overhead.Add<LookAtCamera>();
    Image& plate = AddPlate(canvas, "Label", {.anchor = kTop, .size = {44, 36}});
    // Half the plate's height of 36, for round ends.
    plate.corner = 18;
    AddIcon(plate, "heal", 28);
    // White because this builder is told nothing of the team; the station component holds the bar
    // and the label.
    Image& bar =
        AddBar(canvas, "HealthBar", kWhite, {.anchor = kBottom, .position = {0, 8}, .size = {150, 14}});
    bar.fill = Fill::FromLeft;

    MiniReplenisher& station = root.Add<MiniReplenisher>([&](MiniReplenisher& added) {
        added.health = kHealth;
        added.maxHealth = kHealth;
        added.foreground = bar;
        added.label = plate;
    });
    // The capsule is on the root here, so the damage component goes there too, after the station
    // it refers to.
    root.Add<MultiDamageCollider>().health = station;
}

void BuildBlueprint(Object& root) {
    root.Add<CapsuleCollider>([](CapsuleCollider& added) {
        added.SetRadius(kPreviewRadius);
        // With the centre at 1.0 / 2 + 0.1 = 0.6, it spans 0.1 to 1.1 above the origin.
        added.SetHeight(kPreviewHeight);
        // Clear of the floor it stands on.
        added.SetCenter({0, kPreviewHeight / 2 + 0.1f, 0});
        // The preview must not push players or block shots as a solid body would.
        added.SetTrigger(true);
    });
    BuildPlacementPreview<MiniReplenisherBlueprint>(root, kBlueprintModel);
}

}  // namespace

void RegisterMiniStation(Registry& registry) {
    // Templates are found by these keys. The station's is a constant of its class, while the
    // blueprint's is written out here, so whatever asks for it must use the same spelling.
    registry.AddTemplate(MiniReplenisher::kVictimName, BuildMiniStation);
    registry.AddTemplate("MiniReplenisherBlueprint", BuildBlueprint);
}

}  // namespace railhead
