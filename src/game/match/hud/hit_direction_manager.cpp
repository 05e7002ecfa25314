/*
 * Shows a marker that turns towards the point a hit came from, and reuses markers through a pool.
 * ActivateHitDirectionMarker takes a free marker out of the pool, gives it the point and switches
 * it on. OnEnable then starts its one-second life, Update fades and turns it, and Expire puts it
 * back.
 */
#include "game/match/hud/hit_direction_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/ui/widget.h"
#include "game/match/game_manager.h"

namespace railhead {
namespace {

constexpr int kStartingMarkers = 10;
constexpr float kMarkerLife = 1;
/// The end of its life in which it fades.
constexpr float kMarkerFade = 0.35f;

/// The heading of `direction` on the floor, from 0 to 360 degrees: 0 along +z, 90 along +x.
float Heading(Vec3 direction) {
    // x comes first so that +z gives 0. A direction along -x gives -90, which becomes 270.
    const float degrees = glm::degrees(std::atan2(direction.x, direction.z));
    return degrees < 0 ? degrees + 360 : degrees;
}

}  // namespace

void HitDirection::OnEnable() {
    team = GameManager::LocalTeam();
    StopRoutine("Expire");
    StartRoutine("Expire", Expire());
    age_ = 0;
    Orient();
}

void HitDirection::Update() {
    age_ += DeltaTime();
    // Full until age 0.65, then falling: at age 0.825 it is 0.175 / 0.35 = 0.5.
    if (const Ref<ui::Widget> widget = GetObject().Get<ui::Widget>())
        widget->opacity = std::clamp((kMarkerLife - age_) / kMarkerFade, 0.0f, 1.0f);
    // The point stays fixed while the player moves, so the angle is worked out again each frame.
    Orient();
}

void HitDirection::Orient() {
    const GameManager* game = GameManager::instance.Get();
    if (!game || !game->localPlayer) return;
    const Vec3 d = target - game->localPlayer->Position();
    // A point equal to the player's position has no heading, so the last rotation stays.
    if (d == Vec3(0)) return;
    // For a hit from +x the yaw is 90, and the turn is -90, or 90 for Red.
    const float yaw = Heading(d);
    // The Red side's camera looks from the other end.
    const float turn = team == Team::Red ? 180 - yaw : -yaw;
    GetObject().SetLocalRotation(Euler(0, 0, turn + markerOffset));
    GetObject().SetLocalPosition({});
}

Routine HitDirection::Expire() {
    co_await Seconds(kMarkerLife);
    GoBackIntoObjectPool();
}

void HitDirection::GoBackIntoObjectPool() {
    if (HitDirectionManager* manager = HitDirectionManager::instance.Get())
        manager->hitDirectionMarkers.emplace_back(this);
    GetObject().SetActive(false);
}

void HitDirectionManager::Start() {
    for (int i = 0; i < kStartingMarkers; ++i) {
        HitDirection& marker = MakeMarker();
        marker.GetObject().SetActive(false);
        hitDirectionMarkers.emplace_back(marker);
    }
}

void HitDirectionManager::ActivateHitDirectionMarker(Vec3 direction) {
    HitDirection& marker = GetHitDirectionMarker();
    // Set before switching on, because OnEnable already turns the marker towards it.
    marker.target = direction;
    marker.GetObject().SetActive(true);
    // Under a hidden canvas, as a bot's is, it would never run its life out and never come back.
    if (!marker.GetObject().IsActive()) marker.GoBackIntoObjectPool();
}

HitDirection& HitDirectionManager::GetHitDirectionMarker() {
    // Null references are dropped on the way, and an empty pool leads to a new marker.
    while (!hitDirectionMarkers.empty()) {
        const Ref<HitDirection> marker = hitDirectionMarkers.front();
        hitDirectionMarkers.pop_front();
        if (marker) return *marker;
    }
    return MakeMarker();
}

HitDirection& HitDirectionManager::MakeMarker() {
    Object* parent = markersParent ? markersParent.Get() : &GetObject();
    const Ref<Object> made = GetRuntime().Instantiate(kMarkerTemplate);
    // If the template yields nothing, a plain child takes its place; the component is added below
    // when it is lacking.
    Object& marker = made ? *made : parent->CreateChild("HitDirectionMarker");
    marker.SetParent(parent, Keep::LocalPose);
    const Ref<HitDirection> direction = marker.Get<HitDirection>();
    return direction ? *direction : marker.Add<HitDirection>();
}

}  // namespace railhead
