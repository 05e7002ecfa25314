/*
 * Fires one volley of rays when the aim stick is released, then blocks the next until a reload
 * timer runs out. CheckIsAiming shows the aim line during the hold and calls Fire on release,
 * which starts the reload and firing routines and spends ammunition. The firing routine casts the
 * pellets, hurts what they strike and then sends remote calls so that the other clients can show
 * the effects. The pellets report back through dealtDamage, which the routine turns into a single
 * hit or miss.
 */
#include "game/weapons/guns/shotgun.h"

#include <algorithm>

#include "base/log.h"
#include "base/numbers.h"
#include "engine/core/routine.h"
#include "engine/core/runtime.h"
#include "engine/effects/ribbon.h"
#include "engine/ui/image.h"
#include "game/backend/progress/weapon_stats_manager.h"
#include "game/common/index_manager.h"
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
#include "game/weapons/guns/shotgun_references.h"

namespace railhead {
namespace {

constexpr char kFireRoutine[] = "_Fire";
constexpr char kReloadRoutine[] = "_Reload";
constexpr char kTrue[] = "true";
/// Nearer than this a pellet deals its whole roll, and farther it deals a twentieth.
constexpr float kNearest = 1;
constexpr float kFarthest = 20;

}  // namespace

// Neither handler deals damage, so a client that receives these calls only shows effects and plays
// sound.
void Shotgun::DeclareCalls(CallTable& calls) const {
    calls.Add<&Shotgun::_FireShotgun>("_FireShotgun", From::Owner);
    calls.Add<&Shotgun::_ShotgunHitParticle>("_ShotgunHitParticle", From::Owner);
}

void Shotgun::StartWeapon() {
    if (lineRenderer) lineRenderer->points.resize(2, GetObject().Position());

    const std::optional<std::string> extra = title::Text(title::kShotgunExtraBullet);
    const std::optional<DamageConfig> normal = title::Range(kShotgun.damageKey);
    const std::optional<DamageConfig> ultimate = title::Range(kShotgun.ultimateDamageKey);
    // All or nothing: one missing value keeps every default, so the pellets never mix tuned and
    // built-in numbers.
    if (!extra || !normal || !ultimate) {
        log::Error("{} keeps its default pellets: the title data needs \"{}\", \"{}\" and \"{}\"",
                   GetObject().Path(), title::kShotgunExtraBullet, kShotgun.damageKey,
                   kShotgun.ultimateDamageKey);
    } else {
        // Only the exact text "true" adds the fifth pellet.
        extraBullet = *extra == kTrue;
        minDmg = static_cast<float>(normal->min);
        maxDmg = static_cast<float>(normal->max);
        minDmgUltimate = static_cast<float>(ultimate->min);
        maxDmgUltimate = static_cast<float>(ultimate->max);
    }

    if (playerMove) {
        // A setting of 0 means that aim assist is on; another value leaves the flag as it was
        // rather than clearing it.
        if (SettingsManager::instance && SettingsManager::instance->data.aimAssist == 0)
            playerMove->aimAssist = true;
        playerMove->aimAssistDistance = kShotgun.aimAssistDistance;
    }
}

void Shotgun::Update() {
    Weapon::Update();
    if (IsMine()) CheckRotation();
}

// ReadState must read the same values in the same order.
void Shotgun::WriteState(StateWriter& state) {
    state.Write(isAiming);
}

void Shotgun::ReadState(StateReader& state) {
    isAiming = state.ReadBool();
}

// Without the references firePoint keeps its earlier value. While it is null, the pellets and the
// line start from the avatar itself.
void Shotgun::SetWeaponReferences(Object& model) {
    const Ref<ShotgunReferences> references = model.GetInChildren<ShotgunReferences>();
    if (!references) {
        return log::Error("{} found no ShotgunReferences on its weapon model {}", GetObject().Path(),
                          model.Path());
    }
    firePoint = references->firePoint;
}

// Works from two flags. Aiming and ready draws the line, ready without aiming is a release and
// fires, and neither is an abandoned aim that is tidied up once. Aiming without being ready
// changes nothing.
void Shotgun::CheckIsAiming() {
    if (!playerMove) return;
    const bool aim = playerMove->aim;
    const bool ready = playerMove->readyToFire;
    if (aim && ready) {
        if (!playonce) {
            cancel = false;
            playonce = true;
            if (lineRenderer) lineRenderer->SetEnabled(true);
            // Refreshed once as the hold begins; during the hold, _Reload and StopNoAmmo call it
            // again when the answer may have changed.
            CheckIfCanShoot();
        }
        if (lineRenderer) {
            lineRenderer->points.resize(2);
            lineRenderer->points[0] = firePoint ? firePoint->Position() : firePointOffset();
            // The line starts at the muzzle but ends `range` units ahead of the pellets' own
            // origin, along the middle of the volley.
            lineRenderer->points[1] = firePointOffset() + range * firePointOffsetForward();
        }
    } else if (!aim && ready) {
        // A release during the reload is dropped, not queued, because the call below clears
        // readyToFire either way.
        if (reloadTimer <= 0 && IsMine()) Fire();
        HideAimLine();
    } else if (!aim && !cancel) {
        HideAimLine();
        cancel = true;
    }
}

// Clearing readyToFire keeps one release from firing again at the next check, and clearing
// playonce lets the next hold show the line.
void Shotgun::HideAimLine() {
    if (lineRenderer) lineRenderer->SetEnabled(false);
    if (playerMove) playerMove->readyToFire = false;
    playonce = false;
}

void Shotgun::StopNoAmmo() {
    Weapon::StopNoAmmo();
    CheckIfCanShoot();
}

// fadeLine remembers the look last applied, so the colours are touched only when it flips: a
// reload that ends during a hold takes alpha from 0.1 to 0.7. Outside a hold nothing is updated,
// and the next hold catches up.
void Shotgun::CheckIfCanShoot() {
    if (!playerMove || !playerMove->aim) return;
    const bool ready = reloadTimer <= 0 && playerAmmo && playerAmmo->currentAmmo > 0;
    const bool fade = !ready;
    if (fade == fadeLine) return;
    fadeLine = fade;
    if (lineRenderer) {
        const float alpha = fade ? kShotgun.fadedAlpha : kShotgun.normalAlpha;
        lineRenderer->startColour = kWhite.WithAlpha(alpha);
        lineRenderer->endColour = kWhite.WithAlpha(alpha);
    }
}

void Shotgun::Fire() {
    // Checked before the reload starts, so a release without ammunition costs no waiting time.
    if (!playerAmmo || playerAmmo->IsAmmoEmpty()) return;
    StartRoutine(kReloadRoutine, _Reload());
    StartRoutine(kFireRoutine, _Fire());
    playerAmmo->DecreaseAmmo();
}

// The timer is tested before it is lowered, so the indicator goes away a frame after the timer
// passes zero. With a reloadTime of 0.5, a timer at 0.2 shows the indicator 0.6 full.
Routine Shotgun::_Reload() {
    reloadTimer = reloadTime;
    ShowReload(true);
    while (true) {
        if (reloadTimer < 0) {
            CheckIfCanShoot();
            ShowReload(false);
            co_return;
        }
        reloadTimer -= DeltaTime();
        if (reloadProgress) reloadProgress->fillAmount = 1 - reloadTimer / reloadTime;
        co_await NextFrame();
    }
}

void Shotgun::ShowReload(bool shown) {
    if (reloadProgress) reloadProgress->GetObject().SetActive(shown);
}

// The whole volley is cast before the routine first yields; the remote call and the hit count
// follow a frame later.
Routine Shotgun::_Fire() {
    if (ParticlePool::instance && firePoint)
        ParticlePool::instance->ShowShotgunBlast(firePoint->Position(), firePoint->Rotation(), Ultimate());
    if (AudioManager::instance)
        AudioManager::instance->Play3DSoundRandom(shootSound, GetObject(), AudioManager::instance->shotgun);

    const float s = spreadAngle;
    SpreadRaycast(firePoint ? firePoint->Forward() : GetObject().Forward());
    // The four side pellets form a cross around the middle one: up, the optional down, right and
    // left.
    SpreadRaycast(InWorld({0, s, 1}));
    if (extraBullet) SpreadRaycast(InWorld({0, -s, 1}));
    SpreadRaycast(InWorld({s, 0, 1}));
    SpreadRaycast(InWorld({-s, 0, 1}));

    co_await NextFrame();

    if (playerMove) playerMove->readyToFire = false;
    const Object& muzzle = firePoint ? *firePoint : GetObject();
    // Sent to the others only, since the owner has already shown and played this blast above.
    Call<&Shotgun::_FireShotgun>(Target::Others, muzzle.Position(), muzzle.Rotation());

    // Read and cleared in one step, so the next volley starts from false. However many pellets
    // struck, the volley counts as one hit.
    const bool hit = std::exchange(dealtDamage, false);
    if (WeaponStatsManager::instance) {
        WeaponStatsManager::instance->UpdateWeaponStats(
            IndexManager::GetWeaponName(weapon), hit ? WeaponStatsManager::kHit : WeaponStatsManager::kMiss,
            1);
    }
    if (hit) {
        if (UIAudioManager::instance) UIAudioManager::instance->PlayDamage();
        if (GameManager::instance) GameManager::instance->ActivateHitmarker();
    }
    if (VibrationsManager::instance) VibrationsManager::instance->HeavyImpact();
}

// Handles one pellet on the owner. An opposing player is tried first and ends the method; a
// deployable or anything else falls through to an impact that is drawn on this client alone.
void Shotgun::SpreadRaycast(Vec3 forward) {
    const std::optional<CastHit> hit = GetRuntime().Use<Physics>().Raycast(
        firePointOffset(), forward, range, QueryFilter(kShotMask, Triggers::Ignore));
    if (!hit) return;
    const Object& struck = hit->GetObject();
    const float factor = DistanceFactor(*hit);

    if (const Ref<PlayerHealth> victim = OpposingPlayer(struck)) {
        // Rolled anew for each pellet, so two pellets of one volley can deal different damage at
        // the same distance.
        const float roll =
            Ultimate() ? RandomRange(minDmgUltimate, maxDmgUltimate) : RandomRange(minDmg, maxDmg);
        const float amount = roll / factor;
        victim->TakeDamage(amount, weapon, GetObject().Position(), hit->point, Ultimate(), false);
        dealtDamage = true;
        if (LocalPlayerData::instance) LocalPlayerData::instance->AddDamageDealt(amount);
        if (ParticlePool::instance) PlaceImpact(GetCollisionParticle(), hit->point);
        Call<&Shotgun::_ShotgunHitParticle>(Target::Others, hit->point);
        return;
    }
    if (struck.tag == tags::kDestroyable) {
        if (const Ref<Health> target = OpposingHealth(struck)) {
            // Deployables take the fixed damage instead of a roll: 5 at a distance of 4 is 1.25
            // before the conversion to a byte. It is not added to the match's damage record.
            target->AddDamage(ToByte((Ultimate() ? ultimateDamage : damage) / factor), weapon);
            dealtDamage = true;
        }
    }
    if (ParticlePool::instance) PlaceImpact(GetCollisionParticle(), hit->point);
}

// Measured to the struck object's origin, so where on the body a pellet lands makes no difference.
// A roll of 12 deals 12 within 1 unit, 3 at 4 units and 0.6 from 20 units on. The lower bound also
// keeps a very close hit from multiplying the damage.
float Shotgun::DistanceFactor(const CastHit& hit) const {
    const Vec3 from = firePoint ? firePoint->Position() : GetObject().Position();
    return std::clamp(glm::distance(from, hit.GetObject().Position()), kNearest, kFarthest);
}

// The fire point's scale shapes the spread: with a scale of (0.01, 0.01, 1), the offset (0, 10, 1)
// becomes (0, 0.1, 1) before it is rotated. Without a fire point no scale is applied.
Vec3 Shotgun::InWorld(Vec3 local) const {
    if (!firePoint) return GetObject().Rotation() * local;
    return firePoint->Rotation() * (local * firePoint->Scale());
}

void Shotgun::_FireShotgun(Vec3 position, Quat rotation) {
    if (ParticlePool::instance) ParticlePool::instance->ShowShotgunBlast(position, rotation);
    if (AudioManager::instance)
        AudioManager::instance->Play3DSoundRandom(shootSound, GetObject(), AudioManager::instance->shotgun);
}

void Shotgun::_ShotgunHitParticle(Vec3 position) {
    if (ParticlePool::instance) PlaceImpact(ParticlePool::instance->GetProjectileCollision(), position);
}

// Needs a live ParticlePool, which both callers check first.
Object& Shotgun::GetCollisionParticle() {
    ParticlePool& pool = *ParticlePool::instance;
    return Ultimate() ? pool.GetProjectileUltimateCollision() : pool.GetProjectileCollision();
}

void Shotgun::PlaceImpact(Object& impact, Vec3 point) {
    impact.SetPosition(point);
    impact.SetActive(true);
}

// Falls back from the muzzle's first child to the muzzle, and then to the avatar.
Vec3 Shotgun::firePointOffset() const {
    if (!firePoint) return GetObject().Position();
    return firePoint->Children().empty() ? firePoint->Position() : firePoint->Children().front()->Position();
}

Vec3 Shotgun::firePointOffsetForward() const {
    if (!firePoint) return GetObject().Forward();
    return firePoint->Children().empty() ? firePoint->Forward() : firePoint->Children().front()->Forward();
}

bool Shotgun::Ultimate() const {
    return playerManager && playerManager->ultimateMode;
}

}  // namespace railhead
