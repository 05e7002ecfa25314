/*
 * Turns the aim state that `playerMove` holds into arrows and an aim line. `CheckIsAiming` picks
 * the single-shot or the automatic path from the profile, and both end in `Fire`, which sends
 * `_FireArrow` to every client; there each copy takes an arrow from its own pool and launches it.
 * Three flags tie the frames together: `readyToFire` arms a shot, `cancel` marks a release already
 * handled, and `fire` marks the automatic routine as running. `StartWeapon` has to read the damage
 * from the title data before the first arrow leaves, since each copy stamps its own figures on it.
 */
#include "game/weapons/bows/archer.h"

#include "base/log.h"
#include "engine/core/routine.h"
#include "engine/core/runtime.h"
#include "engine/effects/ribbon.h"
#include "engine/ui/image.h"
#include "game/backend/gateway/title_data.h"
#include "game/common/layers.h"
#include "game/frontend/settings/settings_manager.h"
#include "game/match/audio/audio_manager.h"
#include "game/match/audio/vibrations_manager.h"
#include "game/match/player/player_ammo.h"
#include "game/match/player/player_manager.h"
#include "game/match/player/player_move.h"
#include "game/match/projectile_pool.h"
#include "game/weapons/bows/archer_references.h"
#include "game/weapons/projectiles/arrow.h"
#include "online/rooms/rooms_client.h"

namespace railhead {
namespace {

constexpr char kReloadRoutine[] = "_Reload";
constexpr char kAutoFireRoutine[] = "_AutoFire";
constexpr LayerMask kAimMask{layers::kDefault, layers::kRed, layers::kBlue, layers::kDestroyable};

}  // namespace

void Archer::DeclareCalls(CallTable& calls) const {
    calls.Add<&Archer::_FireArrow>("_FireArrow", From::Owner);
}

void Archer::StartWeapon() {
    reloadTime = profile_.reloadTime;
    // The line gets its two ends here and stays hidden until an aim begins.
    if (lineRenderer) {
        lineRenderer->points.resize(2, GetObject().Position());
        lineRenderer->SetEnabled(false);
    }
    const std::optional<int> normal = title::Integer(profile_.damageKey);
    const std::optional<int> ultimate = title::Integer(profile_.ultimateDamageKey);
    // Both integers are needed: if either is missing, neither is taken and both damages keep their
    // earlier value, 0 by default.
    if (!normal || !ultimate) {
        log::Error("{} has no damage: the title data needs the integers \"{}\" and \"{}\"",
                   GetObject().Path(), profile_.damageKey, profile_.ultimateDamageKey);
    } else {
        damage = *normal;
        damageUltimate = *ultimate;
    }
    if (playerMove) {
        if (SettingsManager::instance && SettingsManager::instance->data.aimAssist == 0)
            playerMove->aimAssist = true;
        playerMove->aimAssistDistance = kAimAssistDistance;
    }
}

void Archer::Update() {
    Weapon::Update();
    if (IsMine()) CheckRotation();
}

// Without the references `firePoint` stays as it was; while it is unset, shots and the aim line
// start from the weapon's own object.
void Archer::SetWeaponReferences(Object& weapon) {
    if (profile_.referencesNote) log::Info("{}", profile_.referencesNote);
    const Ref<ArcherReferences> references = weapon.GetInChildren<ArcherReferences>();
    if (!references) {
        return log::Error("Could not find Archer reference script attached to this gameobject: {}",
                          GetObject().name);
    }
    firePoint = references->firePoint;
}

void Archer::CheckIsAiming() {
    if (!playerMove) return;
    if (profile_.automatic) return CheckAutobow();
    CheckBow();
}

// Called repeatedly, it finds the moment of release by state: no longer held, but `readyToFire`
// still set. The last branch covers an aim that ends with `readyToFire` already cleared, and hides
// the line once.
void Archer::CheckBow() {
    const bool held = playerMove->aim && !playerMove->disable;
    if (held) {
        if (lineRenderer && !lineRenderer->IsEnabled() && playerMove->readyToFire) {
            ShowLine(true);
            cancel = false;
            // The fade may be out of date, because `CheckFade` does nothing while the stick is not
            // held.
            CheckFade();
        }
        UpdateLine();
    } else if (playerMove->readyToFire) {
        if (reloadTimer <= 0 && IsMine()) Fire();
        // Cleared whether or not an arrow left, so one release gives one shot at most. A release
        // with 0.2 s of reload to go is used up, not saved for later.
        playerMove->readyToFire = false;
        ShowLine(false);
    } else if (!cancel) {
        ShowLine(false);
        cancel = true;
    }
}

void Archer::CheckAutobow() {
    if (!IsMine()) return;
    if (!playerMove->aim) {
        if (cancel) return;
        playerMove->readyToFire = false;
        cancel = true;
        StopAutoFire();
        return;
    }
    const float ammo = playerAmmo ? playerAmmo->currentAmmo : 0;
    // Testing `fire` makes this run once when the ammunition runs out, not on each call while it
    // stays empty. `readyToFire` is left set, so the fire starts again if ammunition comes back
    // during the same hold.
    if (ammo <= 0 && fire) {
        StopAutoFire();
        NoAmmo(kNoAmmo);
        CheckFade();
    } else if (ammo > 0 && !fire && playerMove->readyToFire) {
        // The line is enabled before `UpdateLine` below, which ignores a hidden line; its ends are
        // thus set in the same call.
        ShowLine(true);
        StartRoutine(kAutoFireRoutine, _AutoFire());
        fire = true;
        CheckFade();
    }
    UpdateLine();
    cancel = false;
}

void Archer::OnShieldRaised() {
    // Raising the shield mid-burst ends the automatic fire as a release would; the bow's single shot waits
    // for a release and needs nothing here.
    if (!profile_.automatic || !playerMove || cancel) return;
    playerMove->readyToFire = false;
    cancel = true;
    StopAutoFire();
}

// Must stop the routine under the name it was started with. The line is hidden even when no fire
// was running.
void Archer::StopAutoFire() {
    ShowLine(false);
    if (!fire) return;
    StopRoutine(kAutoFireRoutine);
    fire = false;
}

// Has no end of its own and runs until `StopAutoFire`. With a first shot of 0.3 s and an interval
// of 0.6 s, arrows leave at 0.3, 0.9 and 1.5 s.
Routine Archer::_AutoFire() {
    co_await Seconds(profile_.firstShot);
    while (true) {
        Fire();
        co_await Seconds(profile_.interval);
    }
}

void Archer::Fire() {
    if (!playerAmmo || playerAmmo->IsAmmoEmpty()) return;
    if (AudioManager::instance) AudioManager::instance->Play3DSound(shootSound, GetObject());
    if (VibrationsManager::instance) VibrationsManager::instance->SoftImpact();
    // The automatic bow has no reload; its interval alone spaces the arrows.
    if (!profile_.automatic) StartRoutine(kReloadRoutine, _Reload());
    const Object& nock = firePoint ? *firePoint : GetObject();
    const bool ultimate = playerManager && playerManager->ultimateMode;
    // The nock's position and rotation travel with the call, so every client launches from the
    // shooter's values and not from its own copy's pose. The owner's actor number and the ultimate
    // flag are each sent as one byte.
    Call<&Archer::_FireArrow>(Target::All, nock.Position(), nock.Rotation(),
                              static_cast<std::uint8_t>(Rooms().LocalPlayer().Actor()),
                              static_cast<std::uint8_t>(ultimate));
}

Routine Archer::_Reload() {
    reloadTimer = reloadTime;
    if (reloadProgress) reloadProgress->GetObject().SetActive(true);
    // `CheckBow` refuses to fire while the timer is above 0. With a reload of 0.5 s and 0.125 s
    // left, the progress image is filled to 0.75.
    while (reloadTimer >= 0) {
        reloadTimer -= DeltaTime();
        if (reloadProgress) reloadProgress->fillAmount = 1 - reloadTimer / reloadTime;
        co_await NextFrame();
    }
    // Comes after the loop, when the timer is below 0, so that a line still being aimed gets its
    // normal alpha back.
    CheckFade();
    if (reloadProgress) reloadProgress->GetObject().SetActive(false);
}

void Archer::_FireArrow(Vec3 position, Quat rotation, std::uint8_t owner, std::uint8_t ultimate) {
    ProjectilePool* pool = ProjectilePool::instance.Get();
    if (!pool) return log::Error("{} has no projectile pool to shoot from", GetObject().Path());
    const PooledArrow taken = ultimate != 0 ? pool->RetrieveUltimateArrow() : pool->RetrieveArrow();
    if (!taken.projectile || !taken.Arrow) return;
    Arrow& arrow = *taken.Arrow;
    arrow.damage = static_cast<float>(ultimate != 0 ? damageUltimate : damage);
    arrow.ownerPosition = GetObject().Position();
    arrow.owner = owner;
    arrow.weapon = profile_.weaponByte;
    const Team shooter = playerManager ? playerManager->playerTeam : Team::None;
    arrow.Launch(position, rotation, IsMine(), std::string(TeamName(shooter)));
    if (AudioManager::instance) AudioManager::instance->Play3DSound(shootSound, GetObject());
    // Every client runs this method, but the ammunition is taken on the owner's copy alone, once
    // for each arrow launched.
    if (IsMine() && playerAmmo) playerAmmo->DecreaseAmmo();
}

void Archer::StopNoAmmo() {
    Weapon::StopNoAmmo();
    CheckFade();
}

void Archer::UpdateLine() {
    if (!lineRenderer || !lineRenderer->IsEnabled()) return;
    const Object& nock = firePoint ? *firePoint : GetObject();
    const Vec3 from = nock.Position();
    // The ray and the drawn line share one length, so the line ends at the first hit on the masked
    // layers or, with no hit, 5 units ahead.
    LRhit = GetRuntime().Use<Physics>().Raycast(from, nock.Forward(), kLineLength, kAimMask);
    lineRenderer->points = {from, LRhit ? LRhit->point : from + kLineLength * nock.Forward()};
}

void Archer::ShowLine(bool shown) {
    if (lineRenderer) lineRenderer->SetEnabled(shown);
}

// The line is faint when a shot is not possible: no ammunition or, for the single-shot bow, a
// reload in progress. The colour is written only when that answer changes.
void Archer::CheckFade() {
    if (!playerMove || !playerMove->aim || !lineRenderer) return;
    const bool empty = !playerAmmo || playerAmmo->currentAmmo <= 0;
    const bool faded = empty || (!profile_.automatic && reloadTimer > 0);
    if (faded == fadeLine) return;
    fadeLine = faded;
    lineRenderer->startColour = kWhite.WithAlpha(faded ? kFadedAlpha : kNormalAlpha);
}

}  // namespace railhead
