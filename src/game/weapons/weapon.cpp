/*
 * Drives the steps all weapons share in each frame. Update compares the aim input with aimStarted
 * to find the start and end of a press, shows or hides the warning at those moments, and then
 * hands over to OnShieldRaised or CheckIsAiming. NoAmmo and StopNoAmmo keep the two flags that
 * tell Update which warning is up.
 */
#include "game/weapons/weapon.h"

#include <string>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/frontend/localization/localization_manager.h"
#include "game/match/audio/audio_manager.h"
#include "game/match/game_manager.h"
#include "game/match/player/player_ammo.h"
#include "game/match/player/player_health.h"
#include "game/match/player/player_move.h"
#include "game/match/player/player_shield.h"

namespace railhead {
namespace {

/// Below this squared length a direction counts as none.
constexpr float kNoDirection = 1e-10f;

// Without a LocalizationManager the key itself is shown, such as "shield_down".
std::string Localized(std::string_view key) {
    return LocalizationManager::instance ? LocalizationManager::instance->GetLocalizedValue(key)
                                         : std::string(key);
}

}  // namespace

void Weapon::Start() {
    if (reloadProgress) reloadProgress->GetObject().SetActive(false);
    if (!playerShield) playerShield = GetObject().Get<PlayerShield>();
    if (!playerHealth) playerHealth = GetObject().Get<PlayerHealth>();
    // Comes last, so a derived weapon finds the shield and health references already looked up.
    StartWeapon();
}

bool Weapon::ShieldRaised() const {
    return playerMove && playerMove->shieldActive;
}

void Weapon::Update() {
    // A missing playerAmmo counts as no ammunition.
    const float ammo = playerAmmo ? playerAmmo->currentAmmo : 0;
    // Say a press at 0 ammunition raised the warning: the first frame with more than 0 hides it,
    // though the stick is still held. A broken shield's warning stays, because ShowsNoAmmo is
    // false for it.
    if (ammo > 0 && ShowsNoAmmo() && aimStarted) StopNoAmmo();

    const bool aim = playerMove && playerMove->aim;
    if (aim && !aimStarted) {
        // Checked only when a press begins. A raised shield with health left gives no warning,
        // even at 0 ammunition.
        if (ammo <= 0 && !ShieldRaised()) {
            NoAmmo(kNoAmmo);
        } else if (ShieldRaised() && playerShield && playerShield->health <= 0) {
            NoAmmo(Localized(kShieldDown));
        }
        if (AudioManager::instance)
            AudioManager::instance->Play3DSound(soundLayer2, GetObject(),
                                                AudioManager::instance->weaponFoley4);
        aimStarted = true;
    } else if (!aim && aimStarted) {
        StopNoAmmo();
        aimStarted = false;
    }

    // Placed after the press handling, so letting go still hides the warning while the shield is
    // up. Copies that are not this client's go on to CheckIsAiming.
    if (IsMine() && ShieldRaised()) {
        OnShieldRaised();
        return;
    }
    CheckIsAiming();
}

void Weapon::NoAmmo(std::string_view txt) {
    const GameManager* game = GameManager::instance.Get();
    // Looked up on first need and then kept. The check for children must come before front(),
    // which has no meaning on an empty list.
    if (!noAmmoText && game && game->noAmmo && !game->noAmmo->Children().empty())
        noAmmoText = game->noAmmo->Children().front()->Get<ui::Text>();
    // Compares the characters, not the pointers. The ammunition warning arrives as a key, the
    // shield's as text already localized.
    showingNoAmmo_ = txt == kNoAmmo;
    if (noAmmoText) {
        const std::string shown =
            showingNoAmmo_ ? Localized(kNoAmmo) + "\n<size=18>" + Localized(kNoAmmoInfo) + " </size>"
                           : std::string(txt);
        noAmmoText->SetText(shown);
    }
    if (game && game->noAmmo) game->noAmmo->SetActive(true);
    if (AudioManager::instance)
        AudioManager::instance->Play3DSound(soundLayer, GetObject(), AudioManager::instance->NoAmmo, true);
    stopNoAmmo = false;
}

void Weapon::StopNoAmmo() {
    const GameManager* game = GameManager::instance.Get();
    if (game && game->noAmmo) game->noAmmo->SetActive(false);
    // Stops the warning's loop only; the aim sound plays on soundLayer2 and goes on.
    if (AudioManager::instance) AudioManager::instance->Stop3DSound(soundLayer);
    stopNoAmmo = true;
    showingNoAmmo_ = false;
}

void Weapon::CheckRotation() {
    // Without playerMove the last direction stays and is judged again.
    if (playerMove) r_moveDirection = playerMove->r_moveDirection;
    // The dot product is the squared length, which spares a root: (0.3, 0, 0.4) gives 0.25 and
    // counts as aiming, while a zero stick gives 0 and does not.
    isAiming = glm::dot(r_moveDirection, r_moveDirection) >= kNoDirection;
}

}  // namespace railhead
