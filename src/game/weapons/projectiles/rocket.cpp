/*
 * Sets a rocket off at its first contact on the shooter's copy and keeps its sound in step with
 * the flight. AfterExplosion only freezes and hides the rocket; unlike the base version it does
 * not pool it, which is left to the time-out 3 s after launch.
 */
#include "game/weapons/projectiles/rocket.h"

#include "engine/physics/collider.h"
#include "game/match/audio/audio_manager.h"
#include "game/match/damage/weapon_bytes.h"
#include "game/match/projectile_pool.h"

namespace railhead {

void Rocket::OnCreate() {
    weapon = weapon_bytes::kRocket;
    timeout = kTimeOut;
}

void Rocket::OnLaunch() {
    if (boxCollider) boxCollider->SetEnabled(true);
    collided = false;
    if (AudioManager::instance)
        AudioManager::instance->Play3DSound(projectileSound, GetObject(), AudioManager::instance->rocket,
                                            true);
}

void Rocket::OnTriggerEnter(Collider& /*other*/) {
    if (!isMaster || collided) return;
    ExplodeForAll();
    collided = true;
}

void Rocket::AfterExplosion() {
    if (body) body->SetKinematic(true);
    if (meshRenderer) meshRenderer->SetActive(false);
    if (boxCollider) boxCollider->SetEnabled(false);
    if (AudioManager::instance) AudioManager::instance->Stop3DSound(projectileSound);
}

void Rocket::OnDisable() {
    // Covers a rocket that is switched off without having exploded, such as by its time-out.
    if (AudioManager::instance) AudioManager::instance->Stop3DSound(projectileSound);
}

void Rocket::AppendTo(ProjectilePool& pool) {
    (ultimate ? pool.ultimateRockets : pool.rockets).push_back({GetObject(), *this});
}

}  // namespace railhead
