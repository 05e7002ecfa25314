/*
 * Gives shots that hurt by touch their common flight. Derived classes decide in OnTriggerEnter
 * which contacts call Hurt, Stop and ShowImpact. Hurt records a success in dealtDamage, and
 * OnDisable turns that flag into a hit or a miss in the weapon statistics. A stopped shot is only
 * hidden and frozen; it stays active until the base class's time-out returns it to the pool.
 */
#include "game/weapons/projectiles/straight_shot.h"

#include "base/log.h"
#include "base/numbers.h"
#include "engine/physics/collider.h"
#include "game/backend/progress/weapon_stats_manager.h"
#include "game/common/index_manager.h"
#include "game/match/audio/audio_manager.h"
#include "game/match/audio/ui_audio_manager.h"
#include "game/match/damage/health.h"
#include "game/match/damage/health_reference.h"
#include "game/match/effects/particle_pool.h"
#include "game/match/game_manager.h"
#include "game/match/local_player_data.h"
#include "game/match/player/player_health.h"

namespace railhead {
namespace {

// Added to the victim's position to give the hit point: a player at height 2 is reported hit at
// 2.5.
constexpr Vec3 kHitHeight{0, 0.5f, 0};

void Confirm(bool& dealtDamage) {
    dealtDamage = true;
    if (UIAudioManager::instance) UIAudioManager::instance->PlayDamage();
    if (GameManager::instance) GameManager::instance->ActivateHitmarker();
}

}  // namespace

StraightShot::StraightShot() {
    timeout = kLifetime;
}

void StraightShot::OnLaunch() {
    if (boxCollider) boxCollider->SetEnabled(true);
    hasCollided = false;
    if (AudioManager::instance) AudioManager::instance->Play3DSound(projectileSound, GetObject());
}

void StraightShot::Hurt(const Object& hit) {
    if (const Ref<PlayerHealth> victim = OpposingPlayer(hit)) {
        victim->TakeDamage(damage, weapon, ownerPosition, hit.Position() + kHitHeight, false, false);
        Confirm(dealtDamage);
    }
    if (const Ref<Health> target = OpposingHealth(hit)) {
        log::Info("damage");
        target->AddDamage(ToByte(damage), weapon);
        Confirm(dealtDamage);
    }
}

void StraightShot::Stop() {
    hasCollided = true;
    // Only the visible part goes off here; switching off the whole object would run OnDisable and
    // book the flight at once.
    if (meshRenderer) meshRenderer->SetActive(false);
    if (boxCollider) boxCollider->SetEnabled(false);
    if (body) body->SetKinematic(true);
}

void StraightShot::ShowImpact() {
    ParticlePool* effects = ParticlePool::instance.Get();
    if (!effects) return;
    Object& impact = ultimate ? effects->GetProjectileUltimateCollision() : effects->GetProjectileCollision();
    impact.SetPosition(GetObject().Position());
    impact.SetActive(true);
}

void StraightShot::OnDisable() {
    // Clearing isMaster as it is read makes this do nothing on the other clients' copies, or when
    // a copy is disabled again before its next launch.
    if (!std::exchange(isMaster, false)) return;
    // Also run when the scene goes, after the match's managers may have gone. One flight is credited once,
    // however many it hit.
    const bool hit = std::exchange(dealtDamage, false);
    // A shot with damage 20 that went through two players adds 20 here, not 40, because
    // dealtDamage is a flag and not a sum.
    if (hit && LocalPlayerData::instance) LocalPlayerData::instance->AddDamageDealt(damage);
    if (WeaponStatsManager::instance) {
        WeaponStatsManager::instance->UpdateWeaponStats(
            IndexManager::GetWeaponName(weapon), hit ? WeaponStatsManager::kHit : WeaponStatsManager::kMiss,
            1);
    }
}

}  // namespace railhead
