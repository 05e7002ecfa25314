/*
 * Keeps a flag's carried or standing state alike on the clients by sending each change as a call
 * to all of them. The public methods send, the underscored ones apply, and drops and resets end in
 * `StandAt`.
 */
#include "game/modes/flags/flag.h"

#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "engine/view/mesh_renderer.h"

namespace railhead {
namespace {

/// The engine's equality of points.
constexpr float kSameSpot = 1e-5f;

}  // namespace

void Flag::DeclareCalls(CallTable& calls) const {
    calls.Add<&Flag::_OnPickUp>("_OnPickUp", From::Anyone);
    calls.Add<&Flag::_OnDrop>("_OnDrop", From::Anyone);
    calls.Add<&Flag::_OnReset>("_OnReset", From::Anyone);
}

void Flag::OnStart(Colour colour) {
    if (flag) flag->material.accent = colour;
}

void Flag::OnPickUp() {
    Call<&Flag::_OnPickUp>(Target::All);
}

void Flag::OnDrop() {
    Call<&Flag::_OnDrop>(Target::All);
}

void Flag::OnReset() {
    Call<&Flag::_OnReset>(Target::All);
}

void Flag::_OnPickUp() {
    isPickedUp = true;
    // A carried flag has no active trigger, so it cannot be touched again until it stands.
    Touchable(false);
}

void Flag::_OnDrop() {
    // No position travels with the call: each client uses its own copy's, read while the flag may
    // still hang on its carrier.
    StandAt(GetObject().Position());
}

void Flag::_OnReset() {
    StandAt(teamZone ? teamZone->Position() : GetObject().Position());
}

void Flag::FallHere() {
    StandAt(GetObject().Position());
}

void Flag::StandAt(Vec3 spot) {
    isPickedUp = false;
    Object& object = GetObject();
    // Detached first, so that the pose set next is not tied to the carrier. A flag let go at (4,
    // 9, -2) ends upright at (4, 6.1, -2).
    object.SetParent(nullptr, Keep::WorldPose);
    object.SetRotation(Quat(1, 0, 0, 0));
    object.SetPosition({spot.x, kStandingHeight, spot.z});
    Touchable(true);
}

bool Flag::OnZone() const {
    if (!teamZone) return false;
    const Vec3 at = GetObject().Position();
    const Vec3 home = teamZone->Position();
    return std::abs(at.x - home.x) < kSameSpot && std::abs(at.z - home.z) < kSameSpot;
}

void Flag::Touchable(bool touchable) {
    for (const Ref<Collider>& trigger : GetObject().GetAllInChildren<Collider>())
        trigger->SetEnabled(touchable);
}

}  // namespace railhead
