/*
 * Turns an object that already has its model into a team's base station. A trigger zone marks
 * where it heals, a separate capsule takes the damage, and a canvas shows its label and health.
 * The `replenisher` component on the root ties them together: it is given references to the zone,
 * canvas, timer and body, and the body's damage components are then pointed back at it. That fixes
 * the order: parts first, the station component next, the damage components last.
 */
#include "content/match/stations/base_station.h"

#include <fmt/format.h>

#include "content/kit/kit.h"
#include "engine/physics/collider.h"
#include "game/common/layers.h"
#include "game/common/tags.h"
#include "game/match/countdown_timer.h"
#include "game/match/damage/health.h"
#include "game/match/player/view/billboards.h"
#include "game/weapons/stations/replenisher.h"
#include "game/weapons/stations/replenisher_damage_collider.h"
#include "online/objects/network_object.h"

namespace railhead {
namespace {

using namespace kit;

/// The ids of the two stations among the networked objects that come with the scene.
constexpr int kRedSceneId = 11;
constexpr int kBlueSceneId = 12;
constexpr int kHealth = 1000;
constexpr float kZoneRadius = 4;
constexpr float kRespawnSeconds = 30;
/// The body round the still, from its plinth to its lid.
constexpr float kBodyRadius = 0.95f;
constexpr float kBodyHeight = 2.5f;
/// The canvas floats over the lid.
constexpr float kCanvasHeight = 3.3f;
constexpr Vec2 kCanvasSize{260, 90};
constexpr float kBarWidth = 180;
constexpr float kBarHeight = 22;

}  // namespace

replenisher& BuildBaseStation(Object& station, Team team, bool own) {
    station.tag = tags::kDestroyable;
    // The root's layer follows the team; the zone and the body below are children so that they can
    // have layers and tags of their own.
    station.layer = layers::OfTeam(TeamName(team));
    station.Add<NetworkObject>().sceneId = team == Team::Red ? kRedSceneId : kBlueSceneId;

    Object& zone = station.CreateChild("HealingZone");
    zone.tag = tags::kReplenisher;
    zone.layer = layers::kZone;
    SphereCollider& reach = zone.Add<SphereCollider>();
    reach.SetRadius(kZoneRadius);
    // Players must be able to walk into the zone, so it detects them without blocking them.
    reach.SetTrigger(true);

    Object& body = station.CreateChild("DamageCollider");
    body.tag = tags::kDestroyable;
    body.layer = layers::kDestroyable;
    body.Add<CapsuleCollider>([](CapsuleCollider& capsule) {
        capsule.SetRadius(kBodyRadius);
        capsule.SetHeight(kBodyHeight);
        // Centred at 2.5 / 2 = 1.25, the capsule stands on the station's origin and ends at 2.5,
        // below the canvas at 3.3.
        capsule.SetCenter({0, kBodyHeight / 2, 0});
    });

    Object& overhead = station.CreateChild("Canvas", {0, kCanvasHeight, 0});
    Canvas& canvas = AddWorldCanvas(overhead, kCanvasSize);
    overhead.Add<LookAtCamera>();
    // `own` decides nothing but this colour, shared by the plate and the bar; the layer, the scene
    // id and the countdown's property come from `team`.
    const Colour side = own ? kOwnSide : kOtherSide;
    Image& plate = AddPlate(canvas, "Label", {.anchor = kTop, .position = {0, -2}, .size = {kFit, 44}});
    plate.corner = 22;
    plate.flow.padding = {16, 0, 16, 0};
    plate.tint = side;
    // The countdown timer is handed this same label, so the station's name and the countdown share
    // one place.
    Text& title = AddLabel(plate, replenisher::kVictimName, Sized(kHudText, 26), {.size = {kFit, 40}});
    Image& bar = AddBar(canvas, "HealthBar", side,
                        {.anchor = kBottom, .position = {0, 10}, .size = {kBarWidth, kBarHeight}});
    bar.fill = Fill::FromLeft;

    CountdownTimer& timer =
        station.CreateChild("RespawnTimer").Add<CountdownTimer>([&](CountdownTimer& added) {
            // The team's name is part of the key, which keeps the two stations' countdowns apart
            // in the room's properties.
            added.roomProperty = fmt::format("replenisher{}Respawn", TeamName(team));
            added.Countdown = kRespawnSeconds;
            added.Text = title;
        });

    // Begins at full health, 1000 of 1000, and takes the parts built above, so it cannot be added
    // earlier.
    replenisher& healing = station.Add<replenisher>([&](replenisher& added) {
        added.teamName = TeamName(team);
        added.health = kHealth;
        added.maxHealth = kHealth;
        added.healthForeground = bar;
        added.label = plate;
        added.canvas = overhead;
        added.sphereCollider = reach;
        added.respawnTimer = timer;
        added.damageCollider = body;
        // Comes from the station's model rather than from this function, which is why the model
        // has to be there before the call.
        added.glowLight = station.FindChild("Glow");
    });
    // Both components sit on the body, where the shots land, and refer to the station on the root,
    // which holds the health.
    body.Add<MultiDamageCollider>().health = healing;
    body.Add<ReplenisherDamageCollider>().rep = healing;
    return healing;
}

}  // namespace railhead
