/*
 * Turns a thrown shot into a turret. The first contact with the ground calls Land, where the
 * shooter's copy spawns the networked turret, gives it the shot's uniqueID and parks itself
 * switched off, while the other copies are forgotten by their launcher and pooled. ReturnToPool
 * later undoes this, destroying the turret before the shot goes back.
 */
#include "game/weapons/projectiles/mini_sentry.h"

#include "engine/core/runtime.h"
#include "engine/physics/collider.h"
#include "game/common/tags.h"
#include "game/match/damage/weapon_bytes.h"
#include "game/match/projectile_pool.h"
#include "game/weapons/launchers/launcher.h"
#include "game/weapons/sentries/mini_sentry_gun.h"
#include "online/objects/network_object.h"

namespace railhead {

void MiniSentry::OnCreate() {
    weapon = weapon_bytes::kMiniSentryGun;
}

void MiniSentry::OnLaunch() {
    torque = Vec3(RandomRange(0, kSpinLimit), RandomRange(0, kSpinLimit), RandomRange(0, kSpinLimit));
    if (sphereCollider) sphereCollider->SetEnabled(true);
    miniSentry = {};
    miniSentryGun = {};
    collided = false;
    parked_ = false;
}

// Only the ground takes a turret: a wall, a crate or a player is bounced off.
void MiniSentry::OnCollisionEnter(const Collision& collision) {
    if (collided || collision.other.GetObject().tag != tags::kGround) return;
    Land();
}

void MiniSentry::Land() {
    if (body) body->SetKinematic(true);
    collided = true;
    if (!isMaster) {
        if (launcher) launcher->ForgetShot(uniqueID, *this);
        return ReturnToPool();
    }
    const Quat upright = kNoRotation;
    GetObject().SetRotation(upright);
    miniSentry = NetworkInstantiate(kTurretResource, GetObject().Position(), upright);
    if (miniSentry) miniSentryGun = miniSentry->Get<MiniSentryGun>();
    if (miniSentryGun) {
        miniSentryGun->OnSpawn();
        miniSentryGun->uniqueID = uniqueID;
    }
    // It stays its launcher's, so that the cap and the turret's end find it again.
    parked_ = true;
    GetObject().SetActive(false);
}

void MiniSentry::ReturnToPool() {
    // The field is emptied first, so a call that came back here during the destruction would find
    // no turret to destroy again.
    const Ref<Object> turret = std::exchange(miniSentry, {});
    miniSentryGun = {};
    if (isMaster && turret && !turret->IsDoomed()) NetworkDestroy(*turret);
    LaunchedProjectile::ReturnToPool();
    // Cleared only after the base call, whose IsOut check needs it: a parked shot is already
    // switched off and would otherwise pass for a free one and never reach the pool's list.
    parked_ = false;
}

void MiniSentry::AppendTo(ProjectilePool& pool) {
    pool.miniSentrys.push_back({GetObject(), *this});
}

}  // namespace railhead
