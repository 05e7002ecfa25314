/*
 * Hurts everything eligible around an explosion effect when the effect is enabled, and records the
 * result when it is disabled. The projectile must set weapon and isMaster before enabling it,
 * because without isMaster both steps are skipped. OnEnable gathers the colliders in reach and
 * hands them to HurtPlayer or HurtDeployable, which share one distance fall-off and add to
 * dealtDamage and dealtTotal. OnDisable reports those two and clears isMaster for the next use.
 */
#include "game/weapons/launchers/explosion_damage.h"

#include <algorithm>

#include "base/log.h"
#include "base/numbers.h"
#include "engine/core/runtime.h"
#include "engine/physics/physics.h"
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

namespace railhead {
namespace {

constexpr LayerMask kReached{layers::kRed, layers::kBlue, layers::kDestroyable};
// Deployables shelter players from the blast, while players do not shelter one another because
// their layers are left out.
constexpr LayerMask kCover{layers::kDefault, layers::kDestroyable};
/// Both ends of the line of sight are raised off the floor.
constexpr Vec3 kSightHeight{0, 0.5f, 0};
/// The fall-off aims at the chest.
constexpr Vec3 kAimHeight{0, 1.5f, 0};
constexpr Vec3 kHitHeight{0, 0.6f, 0};
// Both bounds apply to the squared distance, so the weakest damage is reached at about 2.65 units,
// not 7.
constexpr float kNearest = 1;
constexpr float kFarthest = 7;

}  // namespace

void ExplosionDamage::OnCreate() {
    // Read at once, so that the first use already deals the tuned damage.
    ReadDamage();
}

// A missing value leaves damage as it was and read_ false, which makes OnEnable try again.
bool ExplosionDamage::ReadDamage() {
    const std::optional<int> value =
        title::Integer(ultimate ? title::kExplosionDamageUltimate : title::kExplosionDamage);
    if (value) damage = static_cast<float>(*value);
    read_ = value.has_value();
    return read_;
}

// Divides by the squared distance. With a damage of 70, a target within 1 unit takes 70, one at 2
// units takes 17.5, and one beyond about 2.65 units takes 10.
float ExplosionDamage::FallOff(Vec3 centre, Vec3 target) const {
    const Vec3 gap = centre - (target + kAimHeight);
    return damage / std::clamp(glm::dot(gap, gap), kNearest, kFarthest);
}

void ExplosionDamage::OnEnable() {
    // The effect is reused, so the tallies of its last activation must go first.
    dealtDamage = false;
    dealtTotal = 0;
    if (!isMaster) return;
    // A failed read is only logged; the explosion still goes ahead with the damage it has.
    if (!read_ && !ReadDamage()) {
        log::Error("{} deals its damage of {}: the title data needs the integer \"{}\"", GetObject().Path(),
                   damage, ultimate ? title::kExplosionDamageUltimate : title::kExplosionDamage);
    }
    GameManager* game = GameManager::instance.Get();
    if (!game) return;
    const Team opponents = game->OpponentTeam();
    const Layer opponentLayer = layers::OfTeam(TeamName(opponents));
    const Vec3 centre = GetObject().Position();
    Physics& physics = GetRuntime().Use<Physics>();
    for (const Ref<Collider>& collider : physics.OverlapSphere(centre, kRadius, kReached)) {
        // Each collider counts on its own: a target with two in reach is hurt twice.
        if (!collider) continue;
        const Object& hit = collider->GetObject();
        if (hit.tag == tags::kPlayer) {
            const bool covered = physics
                                     .Linecast(centre + kSightHeight, hit.Position() + kSightHeight,
                                               QueryFilter(kCover, Triggers::Ignore))
                                     .has_value();
            if (!covered) HurtPlayer(hit, centre, opponentLayer);
        }
        // Deployables get no cover test.
        if (hit.tag == tags::kDestroyable) HurtDeployable(hit, centre, opponents);
    }
}

void ExplosionDamage::HurtPlayer(const Object& hit, Vec3 centre, Layer opponents) {
    const Ref<PlayerHealth> victim = hit.Get<PlayerHealth>();
    if (!victim) return;
    rangedDamage = FallOff(centre, hit.Position());
    const Vec3 at = hit.Position() + kHitHeight;
    // A fall-off damage of 40 costs the shooter 10. It counts neither as a hit nor towards
    // dealtTotal, and teammates are left unhurt by the check below.
    if (victim->IsMine() && hit.layer != opponents) {
        // The shooter's own share, shown where he stands.
        victim->TakeDamage(rangedDamage * kSelfDamageFactor, weapon, centre, at, false, false);
        return;
    }
    if (hit.layer != opponents) return;
    victim->TakeDamage(rangedDamage, weapon, centre, at, false, false);
    dealtTotal += rangedDamage;
    CountHit();
}

void ExplosionDamage::HurtDeployable(const Object& hit, Vec3 centre, Team opponents) {
    if (!HealthReference::instance) return;
    const Ref<Health> target = HealthReference::instance->GetHealthReference(hit);
    // A deployable already below 1 health is passed over, so it cannot turn a miss into a hit.
    if (!target || target->team != opponents || target->health < 1) return;
    rangedDamage = FallOff(centre, hit.Position());
    target->AddDamage(ToByte(rangedDamage), weapon);
    dealtTotal += rangedDamage;
    CountHit();
}

// Runs for each collider hurt, so the sound may be asked for several times while the explosion
// still counts as one hit.
void ExplosionDamage::CountHit() {
    if (UIAudioManager::instance) UIAudioManager::instance->PlayDamage();
    if (GameManager::instance) GameManager::instance->ActivateHitmarker();
    dealtDamage = true;
}

void ExplosionDamage::OnDisable() {
    // Clearing the flag means that a reused effect is counted again only after a projectile has
    // marked it.
    if (!std::exchange(isMaster, false)) return;
    // Also run when the scene goes, after the match's managers may have gone.
    const bool hit = std::exchange(dealtDamage, false);
    if (hit && LocalPlayerData::instance) LocalPlayerData::instance->AddDamageDealt(dealtTotal);
    if (WeaponStatsManager::instance) {
        WeaponStatsManager::instance->UpdateWeaponStats(
            IndexManager::GetWeaponName(weapon), hit ? WeaponStatsManager::kHit : WeaponStatsManager::kMiss,
            1);
    }
}

}  // namespace railhead
