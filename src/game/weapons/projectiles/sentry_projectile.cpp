#include "game/weapons/projectiles/sentry_projectile.h"

#include "engine/effects/ribbon.h"
#include "engine/physics/collider.h"
#include "game/backend/progress/weapon_stats_manager.h"
#include "game/common/index_manager.h"
#include "game/common/tags.h"
#include "game/match/audio/audio_manager.h"
#include "game/match/audio/ui_audio_manager.h"
#include "game/match/damage/health.h"
#include "game/match/damage/health_reference.h"
#include "game/match/effects/particle_pool.h"
#include "game/match/game_manager.h"
#include "game/match/local_player_data.h"
#include "game/match/player/player_health.h"
#include "game/match/projectile_pool.h"

namespace railhead {
namespace {

constexpr Vec3 kHitLift{0, 0.5f, 0};

}  // namespace

void SentryProjectile::Fire(const Shot& shot) {
    damage = shot.damage;
    weapon = shot.weapon;
    ownerPosition = shot.ownerPosition;
    isMaster = shot.isMaster;
    GetObject().SetPosition(shot.position);
    GetObject().SetRotation(shot.rotation);
    fired_ = true;
    GetObject().SetActive(true);
}

void SentryProjectile::OnEnable() {
    // The copies that the pool makes wait, unfired, for a turret.
    if (!fired_) return;
    if (trailRenderer) trailRenderer->Clear();
    if (meshRenderer) meshRenderer->SetActive(true);
    if (boxCollider) boxCollider->SetEnabled(true);
    hasCollided = false;
    if (body) {
        body->SetKinematic(false);
        body->SetVelocity({});
        body->AddForce(GetObject().Forward() * thrust, forceMode);
    }
    if (AudioManager* audio = AudioManager::instance.Get()) audio->Play3DSound(projectileSound, GetObject());
    StartRoutine("ReturnToPool", _ReturnToPool());
}

void SentryProjectile::OnTriggerEnter(Collider& other) {
    if (hasCollided || !fired_) return;
    if (isMaster) Hit(other.GetObject());
    hasCollided = true;
    if (meshRenderer) meshRenderer->SetActive(false);
    if (boxCollider) boxCollider->SetEnabled(false);
    if (body) body->SetKinematic(true);
    if (ParticlePool* effects = ParticlePool::instance.Get()) {
        Object& impact =
            ultimate ? effects->GetProjectileUltimateCollision() : effects->GetProjectileCollision();
        impact.SetPosition(GetObject().Position());
        impact.SetActive(true);
    }
}

// A team-mate or an own-side object stops the bullet, unhurt.
void SentryProjectile::Hit(Object& struck) {
    const auto landed = [this] {
        if (UIAudioManager::instance) UIAudioManager::instance->PlayDamage();
        dealtDamage = true;
        if (GameManager::instance) GameManager::instance->ActivateHitmarker();
    };
    if (const Ref<PlayerHealth> victim = OpposingPlayer(struck)) {
        victim->TakeDamage(damage, weapon, ownerPosition, struck.Position() + kHitLift, false, false);
        landed();
    }
    if (struck.tag != tags::kDestroyable) return;
    if (const Ref<Health> target = OpposingHealth(struck)) {
        target->AddDamage(static_cast<std::uint8_t>(damage), weapon);
        landed();
    }
}

Routine SentryProjectile::_ReturnToPool() {
    co_await Seconds(kLifetime);
    if (ProjectilePool* pool = ProjectilePool::instance.Get()) {
        pool->sentryProjectiles.push_back({&GetObject(), this});
        GetObject().SetParent(&pool->GetObject(), Keep::WorldPose);
    }
    GetObject().SetActive(false);
}

// Also runs when the scene goes, when the managers may be gone already.
void SentryProjectile::OnDisable() {
    if (!fired_) return;
    fired_ = false;
    if (!isMaster) return;
    const std::string name = IndexManager::GetWeaponName(weapon);
    const bool hit = dealtDamage;
    dealtDamage = false;
    if (hit && LocalPlayerData::instance) LocalPlayerData::instance->AddDamageDealt(damage);
    if (WeaponStatsManager::instance)
        WeaponStatsManager::instance->UpdateWeaponStats(
            name, hit ? WeaponStatsManager::kHit : WeaponStatsManager::kMiss, 1);
}

}  // namespace railhead
