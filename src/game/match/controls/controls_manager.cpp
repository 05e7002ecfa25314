/*
 * Carries out the presses of the HUD's action buttons on the local player's avatar. Each action
 * looks the avatar up afresh through the game manager, so nothing is kept from one avatar to the
 * next. The secondary button depends on the item chosen in the secondary manager, and the voice
 * button goes through SetMuted, which keeps the flag, the voice client and the icon in step.
 */
#include "game/match/controls/controls_manager.h"

#include "engine/core/runtime.h"
#include "engine/ui/image.h"
#include "game/match/audio/ui_audio_manager.h"
#include "game/match/audio/vibrations_manager.h"
#include "game/match/game_manager.h"
#include "game/match/player/player_manager.h"
#include "game/match/player/player_move.h"
#include "game/match/player/player_shield.h"
#include "game/match/secondary_manager.h"
#include "game/weapons/sentries/sentry_gun_manager.h"
#include "game/weapons/stations/mini_replenisher_manager.h"
#include "game/weapons/weapon.h"
#include "online/voice/voice_client.h"

namespace railhead {
namespace {

constexpr Colour kMicOnColour{0, 1, 1, 1};
constexpr Colour kMicOffColour{1, 1, 1, 0.5f};

// Null covers three cases: no game manager, no local player yet, or an avatar without this
// component. Callers need just one check.
PlayerManager* LocalPlayerManager() {
    GameManager* game = GameManager::instance.Get();
    if (!game || !game->localPlayer) return nullptr;
    return game->localPlayer->Get<PlayerManager>().Get();
}

PlayerMove* LocalPlayerMove() {
    GameManager* game = GameManager::instance.Get();
    if (!game || !game->localPlayer) return nullptr;
    return game->localPlayer->Get<PlayerMove>().Get();
}

}  // namespace

// The rooms' voice service is always at hand, so every match starts with the microphone muted.
void ControlsManager::Start() {
    SetMuted(true);
}

void ControlsManager::SetMuted(bool muted) {
    mute = muted;
    // Comes before the icon check, so muting works even on a HUD that has no voice icon.
    Use<VoiceClient>().muted = muted;
    if (!voiceChatIcon) return;
    voiceChatIcon->picture = muted ? micOff : micOn;
    voiceChatIcon->tint = muted ? kMicOffColour : kMicOnColour;
}

void ControlsManager::ActivateShield(bool active) {
    PlayerMove* move = LocalPlayerMove();
    GameManager* game = GameManager::instance.Get();
    if (!move || !game || !game->localPlayer) return;
    if (active) {
        if (const Ref<PlayerShield> shield = game->localPlayer->Get<PlayerShield>())
            shield->ActivateShield(true);
        if (VibrationsManager::instance) VibrationsManager::instance->LightImpact();
        move->shieldJoystickActivated = true;
        return;
    }
    // Letting go of the control while the player is aiming leaves the shield flag set. The
    // joystick flag below is cleared either way.
    if (!move->aim) move->shieldActive = false;
    move->shieldJoystickActivated = false;
}

void ControlsManager::ActivateSpecial() {
    const GameManager* game = GameManager::instance.Get();
    if (!game || !game->localPlayer) return;
    if (const Ref<Weapon> weapon = game->localPlayer->Get<Weapon>()) weapon->ActivateSpecial();
}

void ControlsManager::ActivateSecondary() {
    // Without a secondary manager the item counts as the tactical shield, which matches none of
    // the actions below, so the press only hides the two placing buttons.
    const SecondaryWeapon item = SecondaryManager::instance ? SecondaryManager::instance->secondaryWeapon
                                                            : SecondaryWeapon::TacticalShield;
    if (item == SecondaryWeapon::Melee) Melee();
    if (item == SecondaryWeapon::SentryGun && SecondaryManager::instance &&
        SecondaryManager::instance->sentryGunManager)
        SecondaryManager::instance->sentryGunManager->SpawnSentryBlueprint();
    if (item == SecondaryWeapon::MiniReplenisher && SecondaryManager::instance &&
        SecondaryManager::instance->miniReplenisherManager)
        SecondaryManager::instance->miniReplenisherManager->SpawnReplenisherBlueprint();
    // Each placing button is hidden unless its own item is the current one. With the sentry gun
    // chosen, for example, the replenisher's button goes and the sentry's is left as it is.
    if (item != SecondaryWeapon::SentryGun && PlaceSentryButton) PlaceSentryButton->SetActive(false);
    if (item != SecondaryWeapon::MiniReplenisher && PlaceReplenisherButton)
        PlaceReplenisherButton->SetActive(false);
}

void ControlsManager::Melee() {
    PlayerManager* manager = LocalPlayerManager();
    PlayerMove* move = LocalPlayerMove();
    // While the avatar's melee flag is set, a further press is ignored rather than starting a
    // second swing.
    if (!manager || !move || move->melee) return;
    manager->Melee();
}

void ControlsManager::ToggleVoice() {
    SetMuted(!mute);
    // Feedback is given here and not in SetMuted, so the muting at the start of a match and
    // DisableVoice stay silent.
    if (VibrationsManager::instance) VibrationsManager::instance->Selection();
    if (UIAudioManager::instance) UIAudioManager::instance->PlayClick1();
}

void ControlsManager::EnableVoiceButton(bool active) {
    if (voiceChatButton) voiceChatButton->SetActive(active);
}

}  // namespace railhead
