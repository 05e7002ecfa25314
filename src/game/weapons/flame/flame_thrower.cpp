/*
 * Keeps a held flame in step on all clients. On the owner's copy `CheckIsAiming` compares the
 * stick, the ammunition and the ultimate mode with what was last announced, and sends a start,
 * stop or switch call only when something changes. Those calls play or stop the particle effects
 * on every copy. `fire` and `ultimateFlame` are the owner's record of its announcements, and
 * `cancel` shows that the current release has been dealt with. `SetWeaponReferences` has to supply
 * the effects first, as the flame methods skip whichever is unset.
 */
#include "game/weapons/flame/flame_thrower.h"

#include "base/log.h"
#include "engine/effects/particle_effect.h"
#include "engine/ui/text.h"
#include "game/frontend/settings/settings_manager.h"
#include "game/match/audio/audio_manager.h"
#include "game/match/game_manager.h"
#include "game/match/player/player_ammo.h"
#include "game/match/player/player_manager.h"
#include "game/match/player/player_move.h"
#include "game/weapons/flame/flame_thrower_references.h"
#include "game/weapons/flame/flamethrower_fire.h"
#include "game/weapons/flame/flamethrower_particle_collisions.h"

namespace railhead {

void FlameThrower::DeclareCalls(CallTable& calls) const {
    calls.Add<&FlameThrower::_StartFire>("_StartFire", From::Owner);
    calls.Add<&FlameThrower::_StopFire>("_StopFire", From::Owner);
    calls.Add<&FlameThrower::_SwitchFire>("_SwitchFire", From::Owner);
}

void FlameThrower::StartWeapon() {
    if (playerMove) {
        if (SettingsManager::instance && SettingsManager::instance->data.aimAssist == 0)
            playerMove->aimAssist = false;
        playerMove->aimAssistDistance = kAimAssistDistance;
    }
}

void FlameThrower::Update() {
    Weapon::Update();
    if (IsMine()) CheckRotation();
}

void FlameThrower::SetWeaponReferences(Object& weapon) {
    const Ref<FlameThrowerReferences> references = weapon.GetInChildren<FlameThrowerReferences>();
    // Without the references both flames stay as they were; while they are unset, `FlameActive` is
    // false and no stop call is sent.
    if (!references) {
        return log::Error("Could not find FlameThrower reference script attached to this gameobject: {}",
                          GetObject().name);
    }
    flameThrower = references->flameThrower;
    flameThrowerUltimate = references->flameThrowerUltimate;
    // The damage dealers sit on the model, so they are handed the wielder's `playerManager` here.
    if (references->flameCollider) {
        if (const Ref<FlamethrowerFire> sweep = references->flameCollider->Get<FlamethrowerFire>())
            sweep->playerManager = playerManager;
    }
    for (const Ref<ParticleEffect>& damage :
         {references->damageParticles, references->damageParticlesUltimate}) {
        if (!damage) continue;
        if (const Ref<FlamethrowerParticleCollisions> dealer =
                damage->GetObject().Get<FlamethrowerParticleCollisions>())
            dealer->playerManager = playerManager;
        // Only the owner's copy collects hits and deals damage.
        if (!IsMine()) damage->GetObject().SetActive(false);
    }
}

void FlameThrower::CheckIsAiming() {
    if (!IsMine() || !playerMove) return;
    if (!playerMove->aim) return Release();
    const float ammo = playerAmmo ? playerAmmo->currentAmmo : 0;
    // Runs once when the ammunition is used up, since `fire` is then false. `readyToFire` stays
    // set, so the flame lights again if ammunition returns while the stick is still held.
    if (ammo <= 0 && fire) {
        StopFlame();
        fire = false;
        NoAmmo(kNoAmmo);
    } else if (ammo > 0 && !fire && playerMove->readyToFire) {
        StartFlame();
        fire = true;
    }
    cancel = false;
    // Holding drains, whether the flame has lit yet or not.
    if (playerAmmo) playerAmmo->DecreaseAmmo(rate);
    // A change of mode is announced only to a running flame: one lit later starts in the right mode, and a
    // switch sent without one would light a flame that no release puts out.
    if (!fire) return;
    // If the ultimate begins during a flame, one call with true goes out and `ultimateFlame` then
    // matches the mode, so nothing more is sent until the ultimate ends.
    if (Ultimate() && !ultimateFlame) {
        Call<&FlameThrower::_SwitchFire>(Target::All, true);
        ultimateFlame = true;
    } else if (!Ultimate() && ultimateFlame) {
        Call<&FlameThrower::_SwitchFire>(Target::All, false);
        ultimateFlame = false;
    }
}

void FlameThrower::OnShieldRaised() {
    // Raising the shield ends the flame as a release would.
    Release();
}

// Acts once per release, as `cancel` blocks repeats until the stick is held again. Clearing
// `readyToFire` matters when a raised shield ends the flame with the stick still held: without it
// the next `CheckIsAiming` would light the flame again.
void FlameThrower::Release() {
    if (cancel) return;
    if (fire) StopFlame();
    if (playerMove) playerMove->readyToFire = false;
    cancel = true;
    fire = false;
}

void FlameThrower::StartFlame() {
    // Recorded before the call, so that `CheckIsAiming` does not follow the start with a needless
    // switch.
    ultimateFlame = Ultimate();
    const Ref<ParticleEffect>& flame = ultimateFlame ? flameThrowerUltimate : flameThrower;
    if (flame) flame->Play();
    Call<&FlameThrower::_StartFire>(Target::All, static_cast<std::uint8_t>(ultimateFlame ? 1 : 0));
    if (AudioManager::instance)
        AudioManager::instance->Play3DSound(flameSound, GetObject(), flameSound.clip, true);
}

void FlameThrower::StopFlame() {
    if (FlameActive()) Call<&FlameThrower::_StopFire>(Target::All);
}

// Looks at whether the effect objects are active, not whether they are playing. A flame that has
// stopped but whose object is still switched on therefore counts.
bool FlameThrower::FlameActive() const {
    return (flameThrower && flameThrower->GetObject().IsActive()) ||
           (flameThrowerUltimate && flameThrowerUltimate->GetObject().IsActive());
}

bool FlameThrower::Ultimate() const {
    return playerManager && playerManager->ultimateMode;
}

void FlameThrower::_StartFire(std::uint8_t ultimate) {
    const Ref<ParticleEffect>& flame = ultimate == 1 ? flameThrowerUltimate : flameThrower;
    if (flame) {
        // The object may be switched off, so it is activated before it is played.
        flame->GetObject().SetActive(true);
        flame->Play();
    }
    if (AudioManager::instance) AudioManager::instance->Play3DSound(aimSound, GetObject());
}

void FlameThrower::_StopFire() {
    if (!FlameActive()) return;
    // Both flames are stopped, so the call need not say which mode was running.
    if (flameThrower) flameThrower->Stop();
    if (flameThrowerUltimate) flameThrowerUltimate->Stop();
    if (AudioManager::instance) AudioManager::instance->Stop3DSound(flameSound);
}

// The outgoing flame is stopped but its object stays active, while the incoming one is activated
// first and then played.
void FlameThrower::_SwitchFire(bool ultimate) {
    const Ref<ParticleEffect>& on = ultimate ? flameThrowerUltimate : flameThrower;
    const Ref<ParticleEffect>& off = ultimate ? flameThrower : flameThrowerUltimate;
    if (on) on->GetObject().SetActive(true);
    if (off) off->Stop();
    if (on) on->Play();
}

// The counter's parent is hidden, which takes everything else under that panel with it. Copies
// that are not the owner's leave the local HUD alone.
void FlameThrower::DisableOperatorUI() {
    const GameManager* game = GameManager::instance.Get();
    if (!IsMine() || !game || !game->ammoText) return;
    if (Object* panel = game->ammoText->GetObject().Parent()) panel->SetActive(false);
}

}  // namespace railhead
