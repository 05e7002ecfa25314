#include "game/modes/payload/payload_ui.h"

#include <cmath>

#include "engine/core/object.h"
#include "game/match/game_manager.h"
#include "online/rooms/rooms_client.h"

namespace railhead {
namespace {

/// Red looks at the field from the other end.
constexpr float kRedYaw = 180;
/// The arrow lies tilted toward the camera.
constexpr float kArrowPitch = 50;

}  // namespace

void PayloadUI::StartAfterTeamJoin() {
    fixedrot = Rooms().LocalPlayer().GetTeam() == Team::Blue ? 0.0f : kRedYaw;
}

void PayloadUI::LateUpdate() {
    if (!fixedrot) return;
    const Vec3 angles = EulerAngles(GetObject().Rotation());
    GetObject().SetRotation(Euler(angles.x, *fixedrot, angles.z));
}

void PayloadDirection::Update() {
    // Nothing to point from before the first spawn, nor at before the cart is there.
    if (!target || !GameManager::instance || !GameManager::instance->localPlayer) return;
    const Vec3 way = target->Position() - GameManager::instance->localPlayer->Position();
    if (way.x == 0 && way.z == 0) return;
    const float yaw = glm::degrees(std::atan2(way.x, way.z));
    GetObject().SetLocalRotation(Euler(kArrowPitch, 0, -yaw));
}

}  // namespace railhead
