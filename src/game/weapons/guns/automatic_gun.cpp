#include "game/weapons/guns/automatic_gun.h"

#include "base/log.h"
#include "base/numbers.h"
#include "engine/core/runtime.h"
#include "engine/effects/particle_effect.h"
#include "engine/effects/ribbon.h"
#include "game/backend/gateway/title_data.h"
#include "game/backend/progress/weapon_stats_manager.h"
#include "game/common/tags.h"
#include "game/frontend/settings/settings_manager.h"
#include "game/match/audio/audio_manager.h"
#include "game/match/audio/ui_audio_manager.h"
#include "game/match/audio/vibrations_manager.h"
#include "game/match/damage/health.h"
#include "game/match/damage/health_reference.h"
#include "game/match/effects/particle_pool.h"
#include "game/match/game_manager.h"
#include "game/match/local_player_data.h"
#include "game/match/player/player_ammo.h"
#include "game/match/player/player_health.h"
#include "game/match/player/player_manager.h"
#include "game/match/player/player_move.h"
#include "game/weapons/guns/assault_rifle_references.h"

namespace railhead {
namespace {

constexpr char kFireRoutine[] = "_Fire";
constexpr char kSyncFireRoutine[] = "_SyncFire";
constexpr std::uint8_t kStart = 1;
constexpr std::uint8_t kStop = 0;
constexpr std::uint8_t kNormalMuzzle = 1;
constexpr std::uint8_t kUltimateMuzzle = 2;
/// The aim line as the other players see it: fading from the muzzle.
constexpr float kOnlookerStartAlpha = 0.7f;
constexpr float kOnlookerEndAlpha = 0.1f;

void Play(const Ref<ParticleEffect>& effect) {
    if (effect) effect->Play();
}

void Stop(const Ref<ParticleEffect>& effect) {
    if (effect) effect->Stop();
}

}  // namespace

void AutomaticGun::DeclareCalls(CallTable& calls) const {
    calls.Add<&AutomaticGun::_StartMuzzleFlash>("_StartMuzzleFlash", From::Anyone);
    calls.Add<&AutomaticGun::_SwitchMuzzle>("_SwitchMuzzle", From::Owner);
}

void AutomaticGun::StartWeapon() {
    if (IsMine()) {
        const std::optional<DamageConfig> normal = title::Range(profile_.damageKey);
        const std::optional<DamageConfig> ultimate = title::Range(profile_.ultimateDamageKey);
        if (!normal || !ultimate) {
            return log::Error("{} has no damage: the title data needs \"{}\" and \"{}\"", GetObject().Path(),
                              profile_.damageKey, profile_.ultimateDamageKey);
        }
        minDmg = static_cast<float>(normal->min);
        maxDmg = static_cast<float>(normal->max);
        minDmgUltimate = static_cast<float>(ultimate->min);
        maxDmgUltimate = static_cast<float>(ultimate->max);
    }
    if (lineRenderer) {
        if (!IsMine()) {
            lineRenderer->startColour = kWhite.WithAlpha(kOnlookerStartAlpha);
            lineRenderer->endColour = kWhite.WithAlpha(kOnlookerEndAlpha);
        }
        lineRenderer->points.resize(2, GetObject().Position());
    }
    if (playerMove) {
        if (SettingsManager::instance && SettingsManager::instance->data.aimAssist == 0)
            playerMove->aimAssist = true;
        playerMove->aimAssistDistance = profile_.aimAssistDistance;
    }
}

void AutomaticGun::Update() {
    Weapon::Update();
    if (IsMine()) CheckRotation();
}

void AutomaticGun::WriteState(StateWriter& state) {
    state.Write(isShield);
    state.Write(isAiming);
}

void AutomaticGun::ReadState(StateReader& state) {
    isShield = state.ReadBool();
    isAiming = state.ReadBool();
}

void AutomaticGun::SetWeaponReferences(Object& weapon) {
    const Ref<AssaultRifleReferences> references = weapon.GetInChildren<AssaultRifleReferences>();
    if (!references) {
        return log::Error("{} found no AssaultRifleReferences on its weapon model {}", GetObject().Path(),
                          weapon.Path());
    }
    firePoint = references->firePoint;
    muzzleFlash = references->muzzleFlash;
    muzzleFlashUltimate = references->muzzleFlashUltimate;
}

void AutomaticGun::StartMuzzleFlash(std::uint8_t toggle) {
    Call<&AutomaticGun::_StartMuzzleFlash>(Target::All, toggle);
}

void AutomaticGun::CheckIsAiming() {
    if (!IsMine() || !playerMove) return;
    if (!playerMove->aim) return Release();

    const float ammo = playerAmmo ? playerAmmo->currentAmmo : 0;
    if (ammo <= 0 && fire) {
        StartMuzzleFlash(kStop);
        ShowAimLine(false);
        NoAmmo(kNoAmmo);
        CheckIfCanShoot();
        fire = false;
    } else if (ammo > 0 && !fire && playerMove->readyToFire) {
        ShowAimLine(true);
        StartMuzzleFlash(kStart);
        CheckIfCanShoot();
        fire = true;
    }
    MoveAimLine();
    cancel = false;
}

void AutomaticGun::Release() {
    if (cancel || !playerMove) return;
    playerMove->readyToFire = false;
    cancel = true;
    ShowAimLine(false);
    if (!fire) return;
    StartMuzzleFlash(kStop);
    if (AudioManager::instance) AudioManager::instance->Stop3DSound(shootLayer);
    fire = false;
}

void AutomaticGun::StopNoAmmo() {
    Weapon::StopNoAmmo();
    CheckIfCanShoot();
}

void AutomaticGun::CheckIfCanShoot() {
    if (!playerMove || !playerMove->aim) return;
    const bool fade = !playerAmmo || playerAmmo->currentAmmo <= 0;
    if (fade == fadeLine) return;
    SetLineAlpha(fade ? profile_.fadedAlpha : profile_.normalAlpha);
    fadeLine = fade;
}

void AutomaticGun::_StartMuzzleFlash(std::uint8_t toggle) {
    // Stopping is open to every client, starting is the owner's alone.
    if (toggle == kStart && Sender() != OwnerActor()) {
        return log::Warning("Ignored a start of firing of {} from player {}, who does not own it",
                            GetObject().Path(), Sender());
    }
    StopRoutine(kFireRoutine);
    StopRoutine(kSyncFireRoutine);
    if (toggle != kStart) {
        Stop(muzzleFlash);
        Stop(muzzleFlashUltimate);
        syncFire = false;
        ShowAimLine(false);
        if (AudioManager::instance) AudioManager::instance->Stop3DSound(shootLayer);
        return;
    }
    Play(Ultimate() ? muzzleFlashUltimate : muzzleFlash);
    syncFire = true;
    if (IsMine()) {
        StartRoutine(kFireRoutine, _Fire());
    } else {
        StartRoutine(kSyncFireRoutine, _SyncFire());
    }
    ShowAimLine(true);
    if (AudioManager::instance) AudioManager::instance->Play3DSound(shootLayer, GetObject());
}

void AutomaticGun::_SwitchMuzzle(std::uint8_t muzzletype) {
    if (muzzletype == kUltimateMuzzle) {
        Stop(muzzleFlash);
        Play(muzzleFlashUltimate);
    } else if (muzzletype == kNormalMuzzle) {
        Play(muzzleFlash);
        Stop(muzzleFlashUltimate);
    }
}

Routine AutomaticGun::_Fire() {
    const float interval = profile_.interval;
    while (true) {
        FireOnce();
        co_await Seconds(interval);
    }
}

Routine AutomaticGun::_SyncFire() {
    const float interval = profile_.replayInterval;
    while (true) {
        if (const std::optional<CastHit> hit = CastShot(profile_.replayRange))
            PlaceImpact(hit->GetObject().tag == tags::kPlayer, hit->point);
        co_await Seconds(interval);
    }
}

void AutomaticGun::FireOnce() {
    SwitchMuzzleIfNeeded();
    if (playerAmmo) playerAmmo->DecreaseAmmo();
    dmg = Ultimate() ? RandomRange(minDmgUltimate, maxDmgUltimate) : RandomRange(minDmg, maxDmg);
    ProcessHit(CastShot(profile_.range));

    const bool hit = std::exchange(dealtDamage, false);
    if (hit && LocalPlayerData::instance) LocalPlayerData::instance->AddDamageDealt(dmg);
    if (WeaponStatsManager::instance) {
        WeaponStatsManager::instance->UpdateWeaponStats(
            profile_.statName, hit ? WeaponStatsManager::kHit : WeaponStatsManager::kMiss, 1);
    }
    if (VibrationsManager::instance) VibrationsManager::instance->Rigid();
}

void AutomaticGun::SwitchMuzzleIfNeeded() {
    if (Ultimate() == ultimateMuzzle) return;
    ultimateMuzzle = Ultimate();
    Call<&AutomaticGun::_SwitchMuzzle>(Target::All, ultimateMuzzle ? kUltimateMuzzle : kNormalMuzzle);
}

std::optional<CastHit> AutomaticGun::CastShot(float reach) const {
    return GetRuntime().Use<Physics>().Raycast(firePointOffset(), firePointOffsetForward(), reach,
                                               QueryFilter(kShotMask, Triggers::Ignore));
}

void AutomaticGun::ProcessHit(const std::optional<CastHit>& hit) {
    if (!hit) return;
    const Object& struck = hit->GetObject();
    UIAudioManager* sounds = UIAudioManager::instance.Get();
    GameManager* game = GameManager::instance.Get();

    if (struck.tag == tags::kPlayer) {
        const bool opponent = game && struck.layer == layers::OfTeam(game->GetOpponentTeamName());
        if (!opponent) {
            PlaceImpact(true, hit->point);
            if (sounds) sounds->PlayShieldDamage();
            return;
        }
        if (const Ref<PlayerHealth> victim = OpposingPlayer(struck)) {
            victim->TakeDamage(DamageToPlayer(*hit), profile_.weaponByte, GetObject().Position(), hit->point,
                               Ultimate(), false);
            if (sounds) sounds->PlayDamage();
            dealtDamage = true;
            game->ActivateHitmarker();
        }
        PlaceImpact(true, hit->point);
        return;
    }
    if (struck.tag == tags::kDestroyable) {
        if (const Ref<Health> target = OpposingHealth(struck)) {
            target->AddDamage(ToByte(dmg), profile_.weaponByte);
            if (sounds) sounds->PlayDamage();
            dealtDamage = true;
            if (game) game->ActivateHitmarker();
        }
    }
    PlaceImpact(false, hit->point);
}

Object& AutomaticGun::GetCollisionParticle(bool player) {
    ParticlePool& pool = *ParticlePool::instance;
    if (Ultimate()) return pool.GetProjectileUltimateCollision();
    return player ? pool.GetPlayerProjectileCollision() : pool.GetProjectileCollision();
}

void AutomaticGun::PlaceImpact(bool player, Vec3 point) {
    if (!ParticlePool::instance) return;
    Object& impact = GetCollisionParticle(player);
    impact.SetPosition(point);
    impact.SetActive(true);
}

Vec3 AutomaticGun::firePointOffset() const {
    if (!firePoint) return GetObject().Position();
    return firePoint->Children().empty() ? firePoint->Position() : firePoint->Children().front()->Position();
}

Vec3 AutomaticGun::firePointOffsetForward() const {
    if (!firePoint) return GetObject().Forward();
    return firePoint->Children().empty() ? firePoint->Forward() : firePoint->Children().front()->Forward();
}

void AutomaticGun::MoveAimLine() {
    LRhit = CastShot(profile_.range);
    if (!lineRenderer) return;
    lineRenderer->points.resize(2);
    lineRenderer->points[0] = firePoint ? firePoint->Position() : firePointOffset();
    lineRenderer->points[1] =
        LRhit ? LRhit->point : firePointOffset() + profile_.range * firePointOffsetForward();
}

void AutomaticGun::ShowAimLine(bool shown) {
    if (lineRenderer) lineRenderer->SetEnabled(shown);
}

void AutomaticGun::SetLineAlpha(float alpha) {
    if (!lineRenderer) return;
    lineRenderer->startColour = kWhite.WithAlpha(alpha);
    lineRenderer->endColour = kWhite.WithAlpha(alpha);
}

bool AutomaticGun::Ultimate() const {
    return playerManager && playerManager->ultimateMode;
}

}  // namespace railhead
