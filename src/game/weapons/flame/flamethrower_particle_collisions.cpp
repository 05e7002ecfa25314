/*
 * Turns the contacts reported by a particle effect into damage at a steady pace. Each contact only
 * files the touched player or destroyable in a waiting map, so many particles on one target make
 * one entry. A looping routine swaps the waiting maps for the ones it works on, deals a roll to
 * each living opponent among them and counts the pass as hit, miss or idle. Damage and counts
 * build up until the burst ends or the component is disabled, when they are booked and zeroed.
 */
#include "game/weapons/flame/flamethrower_particle_collisions.h"

#include "base/log.h"
#include "base/numbers.h"
#include "engine/core/routine.h"
#include "engine/core/runtime.h"
#include "engine/effects/particle_effect.h"
#include "engine/physics/collider.h"
#include "game/backend/gateway/title_data.h"
#include "game/backend/progress/weapon_stats_manager.h"
#include "game/common/index_manager.h"
#include "game/common/layers.h"
#include "game/common/tags.h"
#include "game/match/audio/ui_audio_manager.h"
#include "game/match/damage/health.h"
#include "game/match/damage/health_reference.h"
#include "game/match/game_manager.h"
#include "game/match/local_player_data.h"
#include "game/match/player/player_health.h"
#include "game/match/player/player_manager.h"

namespace railhead {
namespace {

constexpr char kCycleRoutine[] = "_DamageCycle";
constexpr Vec3 kHitHeight{0, 0.5f, 0};

}  // namespace

void FlamethrowerParticleCollisions::Start() {
    const std::optional<DamageConfig> normal = title::Range(title::kFlamethrowerDamage);
    const std::optional<DamageConfig> ultimate = title::Range(title::kFlamethrowerDamageUltimate);
    // Both ranges are required. Without them started_ stays false, so enabling the component again
    // later does not start the cycle either.
    if (!normal || !ultimate) {
        SetEnabled(false);
        return log::Error("{} deals no damage: the title data needs \"{}\" and \"{}\"", GetObject().Path(),
                          title::kFlamethrowerDamage, title::kFlamethrowerDamageUltimate);
    }
    minDmg = static_cast<float>(normal->min);
    maxDmg = static_cast<float>(normal->max);
    minDmgUltimate = static_cast<float>(ultimate->min);
    maxDmgUltimate = static_cast<float>(ultimate->max);
    started_ = true;
    StartRoutine(kCycleRoutine, _DamageCycle());
}

void FlamethrowerParticleCollisions::OnEnable() {
    // A set particles_ marks the subscription as made. It lasts through disabling and enabling,
    // until OnDestroy, so contacts are not reported twice.
    if (!particles_) {
        particles_ = GetObject().Get<ParticleEffect>();
        if (particles_)
            particles_->collided.Subscribe(*this, &FlamethrowerParticleCollisions::OnParticleCollision);
    }
    // The first enabling, before Start has read the damage ranges, starts no cycle; Start launches
    // that one itself.
    if (started_) StartRoutine(kCycleRoutine, _DamageCycle());
}

bool FlamethrowerParticleCollisions::Flying() const {
    return particles_ && particles_->IsPlaying();
}

void FlamethrowerParticleCollisions::OnParticleCollision(Collider& collider, Vec3 /*point*/) {
    Object& other = collider.GetObject();
    const Object* key = &other;
    if (other.tag == tags::kPlayer && !playersToAdd.contains(key)) {
        if (const Ref<PlayerHealth> victim = other.Get<PlayerHealth>()) playersToAdd.emplace(key, victim);
    } else if (other.tag == tags::kDestroyable && !destroyablesToAdd.contains(key) &&
               HealthReference::instance) {
        if (const Ref<Health> target = HealthReference::instance->GetHealthReference(other))
            destroyablesToAdd.emplace(key, target);
    }
}

Routine FlamethrowerParticleCollisions::_DamageCycle() {
    while (true) {
        // The swap leaves empty maps for contacts that arrive while this pass waits between
        // frames. OnParticleCollision writes only to those, so the maps iterated below do not
        // change under the loops.
        playersGettingDamaged = std::exchange(playersToAdd, {});
        destroyablesGettingDamaged = std::exchange(destroyablesToAdd, {});
        const bool touched = !playersGettingDamaged.empty() || !destroyablesGettingDamaged.empty();
        // Sampled before the loops, which can take several frames. The booking below also asks
        // afresh, so a burst that has started again meanwhile is not booked as ended.
        const bool flying = Flying();
        GameManager* game = GameManager::instance.Get();
        const Team opponents = game ? game->OpponentTeam() : Team::None;
        const Layer opponentLayer = layers::OfTeam(TeamName(opponents));
        for (const auto& [object, victim] : playersGettingDamaged) {
            // An entry may have gone while the cycle waited a frame on the ones before it.
            if (victim && !victim->dead && victim->GetObject().layer == opponentLayer) DamagePlayer(*victim);
            // One entry is handled per frame, skipped ones included, so a pass with three entries
            // takes three frames on top of the 0.1 s wait.
            co_await NextFrame();
        }
        for (const auto& [object, target] : destroyablesGettingDamaged) {
            if (target && target->team == opponents) DamageDestroyable(*target);
            co_await NextFrame();
        }
        // An idle flamethrower is no miss.
        if (touched) {
            // A pass adds one hit however many entries it had.
            ++hits;
        } else if (flying) {
            ++misses;
        }
        playersGettingDamaged.clear();
        destroyablesGettingDamaged.clear();
        // The totals are booked as each burst ends, so that the end of the match finds them in the record.
        if (!flying && !Flying() && (hits > 0 || misses > 0 || damageDone > 0)) BookTotals();
        co_await Seconds(kCycle);
    }
}

float FlamethrowerParticleCollisions::Roll() {
    const bool ultimate = playerManager && playerManager->ultimateMode;
    // The roll is also kept in dmg, so the callers can add to damageDone the same number they have
    // just dealt.
    dmg = ultimate ? RandomRange(minDmgUltimate, maxDmgUltimate) : RandomRange(minDmg, maxDmg);
    return dmg;
}

void FlamethrowerParticleCollisions::DamagePlayer(PlayerHealth& victim) {
    // The contact point is not kept when a touch is filed, so the hit is placed 0.5 above the
    // victim's position instead.
    const Vec3 at = victim.GetObject().Position() + kHitHeight;
    victim.TakeDamage(Roll(), weapon, GetObject().Position(), at, false, false);
    damageDone += dmg;
    Confirm();
}

void FlamethrowerParticleCollisions::DamageDestroyable(Health& target) {
    // Left before rolling, so a target that is already down adds nothing to the damage total.
    if (target.health <= 0) return;
    target.AddDamage(ToByte(Roll()), weapon);
    damageDone += dmg;
    dealtDamage = true;
    Confirm();
}

void FlamethrowerParticleCollisions::Confirm() {
    if (UIAudioManager::instance) UIAudioManager::instance->PlayDamage();
    if (GameManager::instance) GameManager::instance->ActivateHitmarker();
}

void FlamethrowerParticleCollisions::OnDisable() {
    BookTotals();
}

void FlamethrowerParticleCollisions::OnDestroy() {
    if (particles_) particles_->collided.Unsubscribe(*this);
}

void FlamethrowerParticleCollisions::BookTotals() {
    // Also run when the scene goes, after the match's managers may have gone.
    if (damageDone > 0 && LocalPlayerData::instance) LocalPlayerData::instance->AddDamageDealt(damageDone);
    if (WeaponStatsManager::instance) {
        const std::string name = IndexManager::GetWeaponName(weapon);
        if (hits > 0) WeaponStatsManager::instance->UpdateWeaponStats(name, WeaponStatsManager::kHit, hits);
        if (misses > 0)
            WeaponStatsManager::instance->UpdateWeaponStats(name, WeaponStatsManager::kMiss, misses);
    }
    // Zeroing lets the booking run twice without counting twice, as when the cycle books a
    // finished burst and OnDisable follows.
    damageDone = 0;
    hits = 0;
    misses = 0;
    dealtDamage = false;
}

}  // namespace railhead
