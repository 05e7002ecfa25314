/*
 * Runs a grenade from launch to pool. OnLaunch restores the collider and, on the shooter's copy,
 * starts the fuse; the fuse's end or a contact that SetsOff accepts then calls ExplodeForAll.
 * Other contacts only shrink the collider after a moment. Once a copy has exploded, AfterExplosion
 * freezes and hides it and returns it to the pool.
 */
#include "game/weapons/projectiles/grenade.h"

#include "engine/core/routine.h"
#include "engine/physics/collider.h"
#include "game/common/tags.h"
#include "game/match/damage/health_reference.h"
#include "game/match/damage/weapon_bytes.h"
#include "game/match/projectile_pool.h"
#include "game/weapons/sentries/turret.h"
#include "game/weapons/stations/replenisher.h"
#include "game/weapons/stations/replenisher_damage_collider.h"

namespace railhead {
namespace {

constexpr char kFuseRoutine[] = "ExplodeForAll";
constexpr float kShrinkAfter = 0.25f;

/// A player, a team's base station or either turret. The placeable station is bounced off.
bool SetsOff(const Object& hit) {
    if (hit.tag == tags::kPlayer) return true;
    if (hit.tag != tags::kDestroyable) return false;
    if (hit.Get<ReplenisherDamageCollider>()) return true;
    const Ref<Health> health =
        HealthReference::instance ? HealthReference::instance->GetHealthReference(hit) : Ref<Health>{};
    // The tag alone is not enough: a destroyable whose health is of neither type gives false, and
    // the grenade bounces off it.
    return health && (dynamic_cast<const replenisher*>(health.Get()) != nullptr ||
                      dynamic_cast<const Turret*>(health.Get()) != nullptr);
}

}  // namespace

void Grenade::OnCreate() {
    weapon = weapon_bytes::kGrenade;
    // Falls 1.5 s after the default fuse of 2 s, so it collects a copy that has not gone off by
    // then.
    timeout = kTimeOut;
    // Read once at creation, before a bounce can have shrunk the collider.
    if (sphereCollider) templateRadius_ = sphereCollider->Radius();
}

void Grenade::OnLaunch() {
    if (sphereCollider) {
        // A bounce shrinks it; the next flight starts at the template's size again.
        sphereCollider->SetRadius(templateRadius_);
        sphereCollider->SetEnabled(true);
    }
    collided = false;
    if (isMaster) StartRoutine(kFuseRoutine, _Fuse());
}

void Grenade::OnCollisionEnter(const Collision& collision) {
    if (!SetsOff(collision.other.GetObject())) {
        StartRoutine(_Shrink());
        return;
    }
    if (!isMaster || collided) return;
    collided = true;
    // The fuse is started under a name so that it can be stopped here; left running, it could ask
    // for the same shot's explosion again.
    StopRoutine(kFuseRoutine);
    ExplodeForAll();
    if (body) body->SetKinematic(true);
}

void Grenade::AfterExplosion() {
    if (body) body->SetKinematic(true);
    if (meshRenderer) meshRenderer->SetActive(false);
    if (sphereCollider) sphereCollider->SetEnabled(false);
    ReturnToPool();
}

void Grenade::AppendTo(ProjectilePool& pool) {
    (ultimate ? pool.ultimateGrenades : pool.grenades).push_back({GetObject(), *this});
}

Routine Grenade::_Fuse() {
    const float fuse = delay;
    co_await Seconds(fuse);
    ExplodeForAll();
}

Routine Grenade::_Shrink() {
    co_await Seconds(kShrinkAfter);
    if (sphereCollider) sphereCollider->SetRadius(kBouncedRadius);
}

}  // namespace railhead
