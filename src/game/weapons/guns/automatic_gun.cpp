/*
 * Runs a hit-scan gun on all clients from one start and stop call. On the owner, the aim check
 * watches stick and ammunition and announces each change; the call sets syncFire on every copy.
 * The owner's routine then spends ammunition, rolls damage, casts the ray and applies the hit,
 * while the other copies' routine only casts rays to place impacts. Guns with a continuous profile
 * start their routine once in StartWeapon and let it poll a flag, whereas the others start it
 * afresh with every start call.
 */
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
    // Registered for anyone because stopping is open to all; the handler itself turns down a start
    // that does not come from the owner.
    calls.Add<&AutomaticGun::_StartMuzzleFlash>(profile_.startCall, From::Anyone);
    calls.Add<&AutomaticGun::_SwitchMuzzle>("_SwitchMuzzle", From::Owner);
}

void AutomaticGun::SetDamage(float min, float max) {
    minDmg = minDmgUltimate = min;
    maxDmg = maxDmgUltimate = max;
}

void AutomaticGun::StartWeapon() {
    // These routines run from here on and idle until their flag is set: _Fire watches fire,
    // _SyncFire watches syncFire.
    if (profile_.continuous) {
        if (IsMine()) {
            StartRoutine(kFireRoutine, _Fire());
        } else {
            StartRoutine(kSyncFireRoutine, _SyncFire());
        }
    }
    if (IsMine()) {
        // Replaces the ranges given through SetDamage. Only the owner needs them, since the
        // replaying copies never roll damage.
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
    // ReadState must take the two flags in this same order, as nothing in the stream tells them
    // apart.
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
        // An empty referencesError selects the general message below. The pointer is dereferenced
        // here, so a profile must not leave it null.
        if (*profile_.referencesError) return log::Error("{}{}", profile_.referencesError, GetObject().name);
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
    // Testing syncFire keeps the stop from being announced again on later checks, once it has
    // taken effect on this copy.
    if (!IsMine() || !playerMove) return;
    // The dead keep the stick where it was, so the death ends the firing; the next deflection starts it anew.
    if (profile_.firesOnDeflection && syncFire && Dead()) StartMuzzleFlash(kStop);
    if (!(profile_.firesOnDeflection ? isAiming : playerMove->aim)) return Release();

    const float ammo = playerAmmo ? playerAmmo->currentAmmo : 0;
    // fire remembers what was last announced, so a call goes out only on a change and not on every
    // check. With the stick held, running dry takes this branch once; when ammunition returns, the
    // next one starts the firing again, provided readyToFire is set.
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
    // cancel lets the release run once. It stays set until CheckIsAiming next gets past its aim
    // test, so repeated checks with the stick at rest return here.
    if (cancel || !playerMove) return;
    playerMove->readyToFire = false;
    cancel = true;
    ShowAimLine(false);
    // An aim that never led to firing has only its line to hide, and needs no stop call to the
    // other clients.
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
    if (!playerMove || !playerMove->aim || profile_.fade == GunProfile::Fade::None) return;
    const bool fade = !playerAmmo || playerAmmo->currentAmmo <= 0;
    // The colour is written only when the state flips. As fadeLine begins false, a line with
    // ammunition keeps the colours it came with until it has faded once.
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
    // The guns that fire all along only watch `syncFire`, and leave their aim line to the aim check.
    const bool followed = !profile_.continuous;
    if (followed) {
        // Both are stopped before a start as well, so a repeated start call replaces the running
        // routine and does not double the rate of fire.
        StopRoutine(kFireRoutine);
        StopRoutine(kSyncFireRoutine);
    }
    if (toggle != kStart) {
        Stop(muzzleFlash);
        Stop(muzzleFlashUltimate);
        syncFire = false;
        if (followed) ShowAimLine(false);
        if (AudioManager::instance) AudioManager::instance->Stop3DSound(shootLayer);
        return;
    }
    // Each copy picks the flash from its own view of the ultimate mode; changes during the firing
    // arrive through _SwitchMuzzle.
    if (!profile_.blasts) Play(Ultimate() ? muzzleFlashUltimate : muzzleFlash);
    syncFire = true;
    if (followed) {
        if (IsMine()) {
            StartRoutine(kFireRoutine, _Fire());
        } else {
            StartRoutine(kSyncFireRoutine, _SyncFire());
        }
        ShowAimLine(true);
    }
    // A blasting gun's sound comes with each blast.
    if (AudioManager::instance && !profile_.blasts)
        AudioManager::instance->Play3DSound(shootLayer, GetObject());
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
    // Waited once per run of the routine. Guns that restart it with each start call therefore have
    // the delay before every burst, the continuous ones only once after StartWeapon.
    if (profile_.firstShotDelay > 0) co_await Seconds(profile_.firstShotDelay);
    while (true) {
        // A gun that fires all along shoots on its own clock, so a short tap may come between two shots.
        if (fire || !profile_.continuous) FireOnce();
        co_await Seconds(interval);
    }
}

Routine AutomaticGun::_SyncFire() {
    const float interval = profile_.replayInterval;
    while (true) {
        // A continuous gun's replay waits here between bursts. It looks at syncFire once per
        // round, so a stop that comes during the interval below prevents the next replay.
        if (profile_.continuous) {
            while (!syncFire) co_await NextFrame();
        }
        ReplayOnce();
        co_await Seconds(interval);
        // This frame adds to the interval: kAk47 replays every 0.13 s plus a frame, which is close
        // to the owner's 0.14 s.
        if (profile_.continuous) co_await NextFrame();
    }
}

void AutomaticGun::ReplayOnce() {
    if (profile_.blasts) Blast();
    // The stray is drawn separately on each copy, so with a spreading gun this impact need not
    // land where the owner's shot did.
    if (const std::optional<CastHit> hit = CastShot(profile_.replayRange, profile_.replaySpread))
        PlaceImpact(hit->GetObject().tag == tags::kPlayer, hit->point);
}

void AutomaticGun::FireOnce() {
    if (profile_.blasts) {
        Blast();
    } else {
        SwitchMuzzleIfNeeded();
    }
    // Ammunition is not tested here; CheckIsAiming ends the firing once it has run out.
    if (playerAmmo) playerAmmo->DecreaseAmmo();
    // Rolled before ProcessHit, because DamageAt returns dmg unless a gun overrides it.
    dmg = Ultimate() ? RandomRange(minDmgUltimate, maxDmgUltimate) : RandomRange(minDmg, maxDmg);
    ProcessHit(CastShot(profile_.range, profile_.spread));

    // ProcessHit raises the flag only for an opponent's player or destroyable. Taking and clearing
    // it in one step keeps a hit from being counted again for the next shot.
    const bool hit = std::exchange(dealtDamage, false);
    if (hit && LocalPlayerData::instance) LocalPlayerData::instance->AddDamageDealt(dmg);
    if (WeaponStatsManager::instance) {
        WeaponStatsManager::instance->UpdateWeaponStats(
            profile_.statName, hit ? WeaponStatsManager::kHit : WeaponStatsManager::kMiss, 1);
    }
    if (VibrationsManager* haptics = VibrationsManager::instance.Get()) {
        if (profile_.blasts) {
            haptics->Selection();
        } else {
            haptics->Rigid();
        }
    }
}

void AutomaticGun::Blast() {
    if (ParticlePool::instance && firePoint)
        ParticlePool::instance->ShowShotgunBlast(firePoint->Position(), firePoint->Rotation(), Ultimate());
    if (AudioManager::instance)
        AudioManager::instance->Play3DSoundRandom(shootLayer, GetObject(), AudioManager::instance->shotgun2);
}

void AutomaticGun::SwitchMuzzleIfNeeded() {
    // Compares with the flash last announced, so entering ultimate mode sends one call with 2 at
    // the next shot, leaving it sends one with 1, and the shots between send none.
    if (Ultimate() == ultimateMuzzle) return;
    ultimateMuzzle = Ultimate();
    Call<&AutomaticGun::_SwitchMuzzle>(Target::All, ultimateMuzzle ? kUltimateMuzzle : kNormalMuzzle);
}

std::optional<CastHit> AutomaticGun::CastShot(float reach, Vec2 spread) const {
    Vec3 direction = firePointOffsetForward();
    // The offsets apply at a depth of 1, so they act as slopes. At unit scale a spread.y of 0.08
    // tilts the ray up or down by at most atan(0.08), about 4.6 degrees.
    if (spread != Vec2(0)) {
        // The stray is drawn in the fire point's own axes, its scale included.
        const Vec3 local{RandomRange(-spread.x, spread.x), RandomRange(-spread.y, spread.y), 1};
        direction =
            firePoint ? firePoint->Rotation() * (local * firePoint->Scale()) : GetObject().Rotation() * local;
    }
    return GetRuntime().Use<Physics>().Raycast(firePointOffset(), direction, reach,
                                               QueryFilter(kShotMask, Triggers::Ignore));
}

void AutomaticGun::ProcessHit(const std::optional<CastHit>& hit) {
    if (!hit) return;
    const Object& struck = hit->GetObject();
    UIAudioManager* sounds = UIAudioManager::instance.Get();
    GameManager* game = GameManager::instance.Get();

    if (struck.tag == tags::kPlayer) {
        const bool opponent = game && struck.layer == layers::OfTeam(game->GetOpponentTeamName());
        // A player who is not an opponent stops the shot unhurt. dealtDamage stays false, so the
        // shot is recorded as a miss.
        if (!opponent) {
            PlaceImpact(true, hit->point);
            if (sounds) sounds->PlayShieldDamage();
            return;
        }
        if (const Ref<PlayerHealth> victim = OpposingPlayer(struck)) {
            victim->TakeDamage(DamageAt(*hit), profile_.weaponByte, GetObject().Position(), hit->point,
                               Ultimate(), false);
            if (sounds) sounds->PlayDamage();
            dealtDamage = true;
            // game needs no test here: opponent can only be true when game is set.
            game->ActivateHitmarker();
        }
        PlaceImpact(true, hit->point);
        return;
    }
    if (struck.tag == tags::kDestroyable) {
        if (const Ref<Health> target = OpposingHealth(struck)) {
            target->AddDamage(ToByte(DamageAt(*hit)), profile_.weaponByte);
            if (sounds) sounds->PlayDamage();
            dealtDamage = true;
            if (game) game->ActivateHitmarker();
        }
    }
    // Shared by scenery and destroyables, whether or not the destroyable was an opponent's and
    // took damage.
    PlaceImpact(false, hit->point);
}

Object& AutomaticGun::GetCollisionParticle(bool player) {
    // The pool must exist, as it is not tested here. PlaceImpact checks first, and any other
    // caller has to do the same.
    ParticlePool& pool = *ParticlePool::instance;
    if (Ultimate()) return pool.GetProjectileUltimateCollision();
    return player && profile_.playerImpacts ? pool.GetPlayerProjectileCollision()
                                            : pool.GetProjectileCollision();
}

void AutomaticGun::PlaceImpact(bool player, Vec3 point) {
    if (!ParticlePool::instance) return;
    Object& impact = GetCollisionParticle(player);
    // Moved while still waiting to be activated, so the impact does not flash up where it was last
    // used.
    impact.SetPosition(point);
    impact.SetActive(true);
}

Vec3 AutomaticGun::firePointOffset() const {
    // Falls back from the first child to the fire point and then to the gun's own object, so rays
    // still have an origin before SetWeaponReferences has succeeded.
    if (!firePoint) return GetObject().Position();
    return firePoint->Children().empty() ? firePoint->Position() : firePoint->Children().front()->Position();
}

Vec3 AutomaticGun::firePointOffsetForward() const {
    if (!firePoint) return GetObject().Forward();
    return firePoint->Children().empty() ? firePoint->Forward() : firePoint->Children().front()->Forward();
}

void AutomaticGun::MoveAimLine() {
    const float length = profile_.aimLineLength;
    // Only guns without a fixed line length cast here, and they do so even with no line to draw,
    // which keeps LRhit current. With a fixed length, such as kAk47's 8.5, the line ignores
    // obstacles and LRhit is left alone.
    if (length <= 0) LRhit = CastShot(profile_.range);
    if (!lineRenderer) return;
    lineRenderer->points.resize(2);
    lineRenderer->points[0] = firePoint ? firePoint->Position() : firePointOffset();
    if (length > 0) {
        lineRenderer->points[1] = firePointOffset() + length * firePointOffsetForward();
    } else {
        lineRenderer->points[1] =
            LRhit ? LRhit->point : firePointOffset() + profile_.range * firePointOffsetForward();
    }
}

void AutomaticGun::ShowAimLine(bool shown) {
    if (lineRenderer) lineRenderer->SetEnabled(shown);
}

void AutomaticGun::SetLineAlpha(float alpha) {
    if (!lineRenderer) return;
    lineRenderer->startColour = kWhite.WithAlpha(alpha);
    // Otherwise just the muzzle end changes: kAk47, with Fade::Start, goes between alpha 1 and
    // 0.25 there and keeps its far end as it was.
    if (profile_.fade == GunProfile::Fade::BothEnds) lineRenderer->endColour = kWhite.WithAlpha(alpha);
}

bool AutomaticGun::Ultimate() const {
    return playerManager && playerManager->ultimateMode;
}

bool AutomaticGun::Dead() const {
    return playerHealth && playerHealth->dead;
}

}  // namespace railhead
