/*
 * Keeps an avatar's shield in step between the clients of a room. The owner's copy watches
 * PlayerMove's aim and shieldActive on each update and tells everyone when the shield goes up or
 * down. Hits are sent by whoever dealt them and taken off by each copy for itself, while refills
 * send the resulting health, which brings copies that differ back in line. Each change of health
 * passes through SetHealth, which also redraws the bars.
 */
#include "game/match/player/player_shield.h"

#include <algorithm>

#include "base/log.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "game/frontend/localization/localization_manager.h"
#include "game/match/audio/audio_manager.h"
#include "game/match/audio/ui_audio_manager.h"
#include "game/match/controls/controls_manager.h"
#include "game/match/local_player_data.h"
#include "game/match/player/player_manager.h"
#include "game/match/player/player_move.h"
#include "game/weapons/weapon.h"
#include "online/rooms/rooms_client.h"

namespace railhead {
namespace {

// Without a localization manager the key itself is shown.
std::string ShieldDownText() {
    return LocalizationManager::instance
               ? LocalizationManager::instance->GetLocalizedValue(Weapon::kShieldDown)
               : std::string(Weapon::kShieldDown);
}

void ShowObject(const Ref<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void PlayerShield::OnCreate() {
    if (reloadProgress) reloadProgress->GetObject().SetActive(false);
    // The colliders stand for the shield wherever a dealer looks them up.
    if (shieldMesh) {
        if (const Ref<MultiDamageCollider> front = shieldMesh->Get<MultiDamageCollider>())
            front->health = this;
        if (!shieldMesh->Children().empty()) {
            // Just the first child is looked at, so the edge collider has to be that one.
            if (const Ref<MultiDamageCollider> edge =
                    shieldMesh->Children().front()->Get<MultiDamageCollider>())
                edge->health = this;
        }
    }
    if (!playerMove) playerMove = GetObject().Get<PlayerMove>();
}

void PlayerShield::DeclareCalls(CallTable& calls) const {
    // Any client may report a hit on the shield, and the end of it; only the owner raises it and tells its
    // health.
    calls.Add<&PlayerShield::_AddDamage>("_AddDamage", From::Anyone);
    calls.Add<&PlayerShield::_UpdateShieldHealth>("_UpdateShieldHealth", From::Owner);
    calls.Add<&PlayerShield::_ActivateShield>("_ActivateShield", From::Owner);
    calls.Add<&PlayerShield::_DeactivateShield>("_DeactivateShield", From::Anyone);
}

// The side is the owner's, which the room knows once the avatar's owner has joined a team; it is read when
// needed, so that a copy made before the team was known still takes the right one.
Team PlayerShield::OwnerSide() {
    if (playerManager && playerManager->playerTeam != Team::None) return playerManager->playerTeam;
    const Ref<RoomPlayer> owner = Owner();
    return owner ? owner->GetTeam() : Team::None;
}

// Raising just sets the flag, and the next CustomUpdate does the rest if the weapon is aimed.
// Lowering is sent at once, and leaves shieldActive for PlayerMove to clear.
void PlayerShield::ActivateShield(bool active) {
    if (!playerMove) playerMove = GetObject().Get<PlayerMove>();
    if (!playerMove) return;
    if (active) {
        playerMove->shieldActive = true;
    } else if (playerMove->shieldActive) {
        DeactivateShield();
    }
}

void PlayerShield::ActivateShieldTimer() {
    // Marks the raise as already sent, which keeps Raise from sending it again in each update.
    startShield = true;
    Call<&PlayerShield::_ActivateShield>(Target::All);
}

void PlayerShield::DeactivateShield() {
    Call<&PlayerShield::_DeactivateShield>(Target::All);
}

void PlayerShield::CustomUpdate() {
    team = OwnerSide();
    AnswerAimEdges();
    if (!IsMine() || !playerMove) return;
    if (playerMove->aim && playerMove->shieldActive) {
        // Both flags must hold, so letting go of the aim is enough to lower the shield.
        Raise();
    } else if (startShield) {
        // Sent once, since clearing startShield keeps later updates quiet.
        DeactivateShield();
        startShield = false;
    }
}

void PlayerShield::AnswerAimEdges() {
    const bool aim = playerMove && playerMove->aim;
    // aimStarted holds the last aim seen, so the sound and the warning come once per raise.
    if (aim && !aimStarted) {
        if (health <= 0 && playerMove->shieldActive) NoAmmo(ShieldDownText());
        if (AudioManager* audio = AudioManager::instance.Get()) Play(audio->weaponFoley4);
        aimStarted = true;
    } else if (!aim && aimStarted) {
        StopNoAmmo();
        aimStarted = false;
    }
}

void PlayerShield::Raise() {
    if (!playerMove->shieldActive) return;
    if (health <= 0) {
        // shieldOn is still set just after the shield breaks, so the warning and the lowering
        // happen once. With 5 health, a hit of 8 leaves 0; the next update lowers the shield, and
        // later ones stop here.
        if (!shieldOn) return;
        NoAmmo(ShieldDownText());
        ActivateShield(false);
        // Lets the shield rise again by itself if a refill comes while it is still being held, and
        // keeps CustomUpdate from lowering it a second time.
        startShield = false;
        shieldOn = false;
        return;
    }
    if (startShield) return;
    ActivateShieldTimer();
    shieldOn = true;
    StopNoAmmo();
}

void PlayerShield::_ActivateShield() {
    Show(true);
    if (AudioManager* audio = AudioManager::instance.Get()) Play(audio->shieldActivated);
}

void PlayerShield::_DeactivateShield() {
    Show(false);
    if (AudioManager* audio = AudioManager::instance.Get()) Play(audio->shieldDeactivated);
}

void PlayerShield::Show(bool raised) {
    // The weapon and the shield's own weapon take turns, so one is hidden whenever the other is
    // shown.
    if (playerManager) ShowObject(playerManager->currentWeapon, !raised);
    ShowObject(shieldWeapon, raised);
    // The mesh's parent is switched, and a mesh without one is left as it is.
    if (Object* body = shieldMesh ? shieldMesh->Parent() : nullptr) body->SetActive(raised);
}

void PlayerShield::AddDamage(std::uint8_t amount, std::uint8_t weapon) {
    if (health <= 0) return;
    // Health is not touched here: the call comes back to the sender as well, and taking the damage
    // off twice would count the hit double.
    Call<&PlayerShield::_AddDamage>(Target::All, amount, Rooms().LocalPlayer().Actor(), weapon);
}

void PlayerShield::_AddDamage(std::uint8_t amount, int attacker, std::uint8_t /*weapon*/) {
    // A hit counts only from the client that dealt it.
    if (attacker != Sender()) {
        return log::Warning("Ignored a hit on the shield of {} that player {} reported for player {}",
                            GetObject().Path(), Sender(), attacker);
    }
    // Tested again on arrival, because two hits may be under way when the first empties the
    // shield. The second is dropped, and the breaking sound plays once.
    if (health <= 0) return;
    // The amount is widened to int before the subtraction, so 10 less 25 gives -15 and is raised
    // to 0, with no wrap.
    SetHealth(std::max(0, health - amount));
    AudioManager* audio = AudioManager::instance.Get();
    if (IsMine()) {
        if (LocalPlayerData::instance) LocalPlayerData::instance->AddDamamgedBlocked(amount);
        if (UIAudioManager::instance) UIAudioManager::instance->PlayShieldDamageReceived();
    } else if (audio) {
        Play(audio->shieldDamageReceived);
    }
    // Everyone hears it give way; the owner's next raise step lowers it.
    if (health == 0 && audio) audio->Play3DSound(breakLayer, GetObject(), audio->shieldBroken);
}

void PlayerShield::ReplenishShieldHealth(int amount) {
    // Done before the call, which sends the new health and not the amount: with a maximum of 100,
    // 96 and 15 more are sent as 100.
    SetHealth(std::clamp(health + amount, 0, maxHealth));
    Call<&PlayerShield::_UpdateShieldHealth>(Target::Others, health);
}

void PlayerShield::_UpdateShieldHealth(int value) {
    // Held to this copy's own maximum.
    SetHealth(std::clamp(value, 0, maxHealth));
}

void PlayerShield::SetHealth(int value) {
    health = value;
    // The casts keep the fraction: 30 of 120 gives 0.25, where whole numbers would give 0. A
    // maximum of 0 counts as empty.
    const float share = maxHealth > 0 ? static_cast<float>(health) / static_cast<float>(maxHealth) : 0;
    if (ShieldHealthBar) {
        const Vec3 scale = ShieldHealthBar->LocalScale();
        // Only the height follows the health; the other two scales are kept.
        ShieldHealthBar->SetLocalScale({scale.x, share, scale.z});
    }
    // The owner's tactical control shows what is left.
    if (IsMine() && ControlsManager::instance && ControlsManager::instance->JoystickButtonProgress)
        ControlsManager::instance->JoystickButtonProgress->fillAmount = share;
}

void PlayerShield::Play(const AudioClip* clip) {
    if (AudioManager* audio = AudioManager::instance.Get()) audio->Play3DSound(soundLayer, GetObject(), clip);
}

// The warning is the weapon's, which shows it over the HUD with its loop.
void PlayerShield::NoAmmo(std::string_view txt) {
    // The weapon has to sit on the same object, and copies of other players show no warning.
    if (const Ref<Weapon> weapon = GetObject().Get<Weapon>(); weapon && IsMine()) weapon->NoAmmo(txt);
}

void PlayerShield::StopNoAmmo() {
    if (const Ref<Weapon> weapon = GetObject().Get<Weapon>(); weapon && IsMine()) weapon->StopNoAmmo();
}

}  // namespace railhead
