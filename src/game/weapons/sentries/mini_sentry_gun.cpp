#include "game/weapons/sentries/mini_sentry_gun.h"

#include "engine/core/runtime.h"
#include "engine/effects/particle_effect.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/backend/gateway/title_data.h"
#include "game/backend/progress/weapon_stats_manager.h"
#include "game/common/layers.h"
#include "game/common/tags.h"
#include "game/match/audio/audio_manager.h"
#include "game/match/audio/ui_audio_manager.h"
#include "game/match/damage/health_reference.h"
#include "game/match/damage/weapon_bytes.h"
#include "game/match/effects/particle_pool.h"
#include "game/match/game_manager.h"
#include "game/match/local_player_data.h"
#include "game/match/player/player_health.h"
#include "game/weapons/launchers/sentry_launcher.h"

namespace railhead {
namespace {

constexpr TurretProfile kMiniSentryGun{
    .damageKey = title::kMiniSentryGunDamage,
    .startTimerKey = title::kMiniSentryGunStartTimer,
    .victimName = "SentryGun",
    .experience = 0,
    .maxHealthKey = title::kMiniSentryGunMaxHealth,
};

/// What the shot's ray meets: the world, the players of both sides and the deployables.
constexpr LayerMask kShotMask{layers::kDefault, layers::kRed, layers::kBlue, layers::kDestroyable};

void Play(const Ref<ParticleEffect>& effect) {
    if (effect) effect->Play();
}

void Stop(const Ref<ParticleEffect>& effect) {
    if (effect) effect->Stop();
}

}  // namespace

MiniSentryGun::MiniSentryGun() : Turret(kMiniSentryGun) {}

void MiniSentryGun::DeclareCalls(CallTable& calls) const {
    Turret::DeclareCalls(calls);
    calls.Add<&MiniSentryGun::_Muzzle>("_Muzzle", From::Owner);
}

void MiniSentryGun::Start() {
    Turret::Start();
    // Bytes, as every hit travels: the doubled amount wraps as the single one does.
    ultimate_damage = static_cast<std::uint8_t>(2 * damage);
    StartRoutine("Shoot", _Shoot());
}

// Every copy runs it, and only the owner's ever has a target.
Routine MiniSentryGun::_Shoot() {
    while (true) {
        co_await Seconds(kShotInterval);
        if (currentTarget) {
            Shoot();
        } else if (muzzleFlashOn || muzzleFlashUltimateOn) {
            TurnFlashOff();
        }
    }
}

void MiniSentryGun::Shoot() {
    if (AudioManager* audio = AudioManager::instance.Get())
        audio->Play3DSound(soundLayer, GetObject(), audio->miniSentryShoot);
    TurnFlashOn();
    const std::uint8_t amount = ultimate ? ultimate_damage : damage;
    const Object& muzzle = firePoint ? *firePoint : GetObject();
    // It fires whether or not a player is in the line: whatever comes first takes the shot.
    const std::optional<CastHit> hit = GetRuntime().Use<Physics>().Raycast(
        muzzle.Position(), muzzle.Forward(), kShotReach, QueryFilter(kShotMask, Triggers::Ignore));
    if (hit) {
        Object& struck = hit->GetObject();
        if (struck.tag == tags::kPlayer) {
            HitPlayer(struck, hit->point, amount);
        } else {
            HitObject(struck, hit->point, amount);
        }
    }
    BookShot(amount);
}

// A team-mate in the line stops the shot, unhurt.
void MiniSentryGun::HitPlayer(Object& struck, Vec3 point, std::uint8_t amount) {
    const Ref<PlayerHealth> victim = OpposingPlayer(struck);
    if (!victim) return;
    victim->TakeDamage(amount, weapon_bytes::kMiniSentryGun, GetObject().Position(), point, false, false);
    Landed();
    PlaceImpact(true, point);
}

void MiniSentryGun::HitObject(Object& struck, Vec3 point, std::uint8_t amount) {
    if (const Ref<Health> target = OpposingHealth(struck)) {
        target->AddDamage(amount, weapon_bytes::kMiniSentryGun);
        Landed();
    }
    PlaceImpact(false, point);
}

void MiniSentryGun::Landed() {
    if (UIAudioManager::instance) UIAudioManager::instance->PlayDamage();
    dealtDamage = true;
    if (GameManager::instance) GameManager::instance->ActivateHitmarker();
}

void MiniSentryGun::PlaceImpact(bool player, Vec3 point) {
    ParticlePool* pool = ParticlePool::instance.Get();
    if (!pool) return;
    Object& impact = ultimate ? pool->GetProjectileUltimateCollision()
                     : player ? pool->GetPlayerProjectileCollision()
                              : pool->GetProjectileCollision();
    impact.SetPosition(point);
    impact.SetActive(true);
}

void MiniSentryGun::BookShot(std::uint8_t amount) {
    const bool hit = std::exchange(dealtDamage, false);
    if (hit && LocalPlayerData::instance) LocalPlayerData::instance->AddDamageDealt(amount);
    if (WeaponStatsManager::instance)
        WeaponStatsManager::instance->UpdateWeaponStats(
            kWeaponName, hit ? WeaponStatsManager::kHit : WeaponStatsManager::kMiss, 1);
}

// The flash follows the ultimate from one shot to the next; the normal one comes back a shot after it ends.
void MiniSentryGun::TurnFlashOn() {
    if (!muzzleFlashOn && !muzzleFlashUltimateOn) {
        Play(muzzleFlash);
        muzzleFlashOn = true;
        Call<&MiniSentryGun::_Muzzle>(Target::Others, true, ultimate);
    }
    if (muzzleFlashOn && ultimate) {
        Call<&MiniSentryGun::_Muzzle>(Target::Others, true, true);
        muzzleFlashOn = false;
        muzzleFlashUltimateOn = true;
        Play(muzzleFlashUltimate);
        Stop(muzzleFlash);
    }
    if (muzzleFlashUltimateOn && !ultimate) {
        Call<&MiniSentryGun::_Muzzle>(Target::Others, false, false);
        Stop(muzzleFlashUltimate);
        muzzleFlashUltimateOn = false;
    }
}

void MiniSentryGun::TurnFlashOff() {
    Stop(muzzleFlash);
    Stop(muzzleFlashUltimate);
    muzzleFlashOn = false;
    muzzleFlashUltimateOn = false;
    Call<&MiniSentryGun::_Muzzle>(Target::Others, false, false);
}

void MiniSentryGun::_Muzzle(bool on, bool ultimateFlash) {
    if (on && ultimateFlash) {
        Play(muzzleFlashUltimate);
        Stop(muzzleFlash);
    } else if (on) {
        Stop(muzzleFlashUltimate);
        Play(muzzleFlash);
    } else {
        Stop(muzzleFlash);
        Stop(muzzleFlashUltimate);
    }
}

// Its mini sentry goes back to the pool and takes the turret with it; a turret that its launcher no longer
// knows goes by itself.
void MiniSentryGun::Dispose() {
    const GameManager* game = GameManager::instance.Get();
    const Ref<SentryLauncher> launcher =
        game && game->localPlayer ? game->localPlayer->Get<SentryLauncher>() : Ref<SentryLauncher>{};
    if (launcher) launcher->RemoveActiveSentry(uniqueID);
    if (!GetObject().IsDoomed()) Turret::Dispose();
}

}  // namespace railhead
