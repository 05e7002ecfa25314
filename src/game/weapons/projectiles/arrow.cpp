#include "game/weapons/projectiles/arrow.h"

#include "base/log.h"
#include "base/numbers.h"
#include "engine/core/routine.h"
#include "engine/effects/ribbon.h"
#include "engine/physics/collider.h"
#include "game/backend/progress/weapon_stats_manager.h"
#include "game/common/index_manager.h"
#include "game/common/layers.h"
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

constexpr char kReturnRoutine[] = "_ReturnLater";
constexpr Vec3 kHitHeight{0, 0.5f, 0};

}  // namespace

void Arrow::OnEnable() {
    if (trailRenderer) trailRenderer->Clear();
    if (meshRenderer) meshRenderer->SetActive(true);
    if (boxCollider) boxCollider->SetEnabled(true);
    hasCollided = false;
    if (body) {
        body->SetKinematic(false);
        body->SetDetectCollisions(true);
        body->SetVelocity({});
        body->SetAngularVelocity({});
        body->AddForce(GetObject().Forward() * thrust, forceMode);
    }
    if (AudioManager::instance) AudioManager::instance->Play3DSound(projectileSound, GetObject());
    StartRoutine(kReturnRoutine, _ReturnLater());
}

Routine Arrow::_ReturnLater() {
    co_await Seconds(kLifetime);
    ReturnToPool();
}

void Arrow::ReturnToPool() {
    // A free arrow is always switched off, so one that is off is back already.
    if (!GetObject().IsActiveSelf()) return;
    ProjectilePool* pool = ProjectilePool::instance.Get();
    if (pool) {
        (ultimate ? pool->ultimateArrows : pool->arrows).push_back({GetObject(), *this});
        GetObject().SetParent(&pool->GetObject(), Keep::LocalPose);
    }
    GetObject().SetActive(false);
}

void Arrow::OnTriggerEnter(Collider& other) {
    if (hasCollided) return;
    const Object& hit = other.GetObject();
    if (isMaster) Hurt(hit);
    if (hit.tag != tags::kPlayer) {
        hasCollided = true;
        if (meshRenderer) meshRenderer->SetActive(false);
        if (boxCollider) boxCollider->SetEnabled(false);
        if (body) body->SetKinematic(true);
    }
    if (!ParticlePool::instance) return;
    Object& impact = ultimate ? ParticlePool::instance->GetProjectileUltimateCollision()
                              : ParticlePool::instance->GetProjectileCollision();
    impact.SetPosition(GetObject().Position());
    impact.SetActive(true);
}

void Arrow::Hurt(const Object& hit) {
    GameManager* game = GameManager::instance.Get();
    if (!game) return;
    const Team opponents = game->OpponentTeam();
    if (const Ref<PlayerHealth> victim = hit.Get<PlayerHealth>();
        victim && hit.layer == layers::OfTeam(TeamName(opponents))) {
        victim->TakeDamage(damage, weapon, ownerPosition, hit.Position() + kHitHeight, false, false);
        CountHit();
    }
    if (hit.tag != tags::kDestroyable || !HealthReference::instance) return;
    const Ref<Health> target = HealthReference::instance->GetHealthReference(hit);
    if (!target || target->team != opponents || target->health <= 0) return;
    log::Info("damage");
    target->AddDamage(ToByte(damage), weapon);
    CountHit();
}

void Arrow::CountHit() {
    dealtDamage = true;
    if (UIAudioManager::instance) UIAudioManager::instance->PlayDamage();
    if (GameManager::instance) GameManager::instance->ActivateHitmarker();
}

void Arrow::OnDisable() {
    if (!std::exchange(isMaster, false)) return;
    // Also run when the scene goes, after the match's managers may have gone. One flight is credited once,
    // however many it hit.
    const bool hit = std::exchange(dealtDamage, false);
    if (hit && LocalPlayerData::instance) LocalPlayerData::instance->AddDamageDealt(damage);
    if (WeaponStatsManager::instance) {
        WeaponStatsManager::instance->UpdateWeaponStats(
            IndexManager::GetWeaponName(weapon), hit ? WeaponStatsManager::kHit : WeaponStatsManager::kMiss,
            1);
    }
}

}  // namespace railhead
