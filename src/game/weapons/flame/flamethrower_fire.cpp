/*
 * Deals flame damage by sweeping a box forward from the object at a fixed interval while the
 * component is enabled. Enabling starts a routine that asks before each sweep whether this copy
 * belongs to the shooter, casts the box and hands what it met to the damage step. That step tries
 * an opposing player first, then a station, and otherwise counts a miss. The counts gathered since
 * enabling are used and zeroed when the component is disabled.
 */
#include "game/weapons/flame/flamethrower_fire.h"

#include "engine/core/routine.h"
#include "engine/core/runtime.h"
#include "game/backend/progress/weapon_stats_manager.h"
#include "game/common/index_manager.h"
#include "game/common/layers.h"
#include "game/common/tags.h"
#include "game/match/audio/ui_audio_manager.h"
#include "game/match/damage/health_reference.h"
#include "game/match/effects/particle_pool.h"
#include "game/match/game_manager.h"
#include "game/match/player/player_health.h"
#include "game/match/player/player_manager.h"
#include "game/weapons/stations/replenisher.h"
#include "game/weapons/stations/replenisher_damage_collider.h"

namespace railhead {
namespace {

constexpr char kSweepRoutine[] = "_Sweep";
constexpr LayerMask kSweepMask{layers::kDefault, layers::kRed, layers::kBlue, layers::kDestroyable};

void Confirm() {
    if (UIAudioManager::instance) UIAudioManager::instance->PlayDamage();
    if (GameManager::instance) GameManager::instance->ActivateHitmarker();
}

}  // namespace

void FlamethrowerFire::OnEnable() {
    StartRoutine(kSweepRoutine, _Sweep());
}

Routine FlamethrowerFire::_Sweep() {
    while (true) {
        // Ownership is asked anew on each pass, so a playerManager assigned after enabling is
        // picked up by a later pass.
        if (Dealing()) SweepOnce();
        co_await Seconds(kInterval);
    }
}

bool FlamethrowerFire::Dealing() const {
    return playerManager && playerManager->IsMine();
}

void FlamethrowerFire::SweepOnce() {
    const Object& self = GetObject();
    // With a half extent of 0.4 the box is 0.8 across, and it travels 5 forward. Only the one hit
    // returned is handled, so a single sweep never burns two targets.
    lastHit = GetRuntime().Use<Physics>().BoxCast({self.Position(), self.Rotation()}, Vec3(kHalfExtent),
                                                  self.Forward(), kReach,
                                                  QueryFilter(kSweepMask, Triggers::Ignore));
    if (lastHit) Scorch(*lastHit);
}

void FlamethrowerFire::Scorch(const CastHit& hit) {
    Object& struck = hit.GetObject();
    if (const Ref<PlayerHealth> victim = OpposingPlayer(struck)) {
        victim->TakeDamage(kDamage, weapon, GetObject().Position(), hit.point, false, false);
        Confirm();
        Impact(hit.point);
        ++hits;
        return;
    }
    // The stations' bodies carry the marker rather than the tag. Only the opponents' station burns: the
    // own one stops the flame unhurt.
    const Ref<ReplenisherDamageCollider> station = struck.Get<ReplenisherDamageCollider>();
    if (struck.tag == tags::kReplenisherDamageCollider || station) {
        const Ref<replenisher> enemy = replenisher::enemyReplenisher();
        if (enemy && !enemy->destroyed && (!station || station->rep == enemy)) {
            enemy->AddDamage(static_cast<std::uint8_t>(kDamage), weapon);
            if (GameManager::instance) GameManager::instance->ActivateHitmarker();
            dealtDamage = true;
        }
        if (UIAudioManager::instance) UIAudioManager::instance->PlayDamage();
        Impact(hit.point);
        ++hits;
        return;
    }
    // Reached by whatever was struck but is neither an opponent nor a station. A sweep that meets
    // nothing does not get here and counts neither way.
    ++misses;
}

void FlamethrowerFire::Impact(Vec3 point) {
    if (!ParticlePool::instance) return;
    Object& impact = ParticlePool::instance->GetProjectileCollision();
    // Placed before it is activated, so the pooled object does not show at its previous spot.
    impact.SetPosition(point);
    impact.SetActive(true);
}

void FlamethrowerFire::OnDisable() {
    // Also run when the scene goes, after the match's managers may have gone.
    if (WeaponStatsManager::instance) {
        const std::string name = IndexManager::GetWeaponName(weapon);
        if (hits > 0) WeaponStatsManager::instance->UpdateWeaponStats(name, WeaponStatsManager::kHit, 1);
        if (misses > 0) WeaponStatsManager::instance->UpdateWeaponStats(name, WeaponStatsManager::kMiss, 1);
    }
    hits = 0;
    misses = 0;
    dealtDamage = false;
}

}  // namespace railhead
