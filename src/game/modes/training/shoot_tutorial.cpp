/*
 * Leads a shooting lesson from its controls page to the next scene or back to the menu. Dummy
 * reports each death by number, and once all three flags are set ObjectiveDone swaps the panels
 * and starts the countdown, which ends in GoOn. CountdownToNextScene enters the same path without
 * looking at the flags.
 */
#include "game/modes/training/shoot_tutorial.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/backend/gateway/play_fab_manager.h"
#include "game/frontend/menu/persistent_menu_manager.h"
#include "game/frontend/menu/visibility.h"
#include "game/frontend/pickers/weapon_selection_manager.h"
#include "game/match/audio/ui_audio_manager.h"
#include "game/matchmaking/match_making.h"
#include "online/rooms/rooms_client.h"

namespace railhead {
namespace {

constexpr char kCountdownRoutine[] = "Countdown";

void PlayClick() {
    if (UIAudioManager* sounds = UIAudioManager::instance.Get()) sounds->PlayDigitalClick();
}

}  // namespace

void ShootTutorial::OnCreate() {
    instance = this;
}

void ShootTutorial::Start() {
    instance = this;
    // With -1 the menu, the pickers and the panels stay untouched, and OnDestroy unlocks nothing;
    // kills are still counted.
    if (weapon == -1) return;
    if (PersistentMenuManager* menu = PersistentMenuManager::instance.Get()) menu->ToggleLeave(false);
    if (WeaponSelectionManager* picker = WeaponSelectionManager::instance.Get())
        picker->UnlockSpecificWeapon(weapon);
    LockPickers(true);
    if (ControlsUI) {
        Show(ControlsUI, true);
        Show(MatchUI, false);
        Show(TutorialObjective, false);
    }
}

void ShootTutorial::OnDestroy() {
    // The picker's buttons outlive the scene.
    if (weapon != -1) LockPickers(false);
}

void ShootTutorial::LockPickers(bool locked) {
    if (WeaponSelectionButton) WeaponSelectionButton->interactable = !locked;
    if (TacticalSelectionButton) TacticalSelectionButton->interactable = !locked;
}

void ShootTutorial::CloseControlsUI() {
    Show(MatchUI, true);
    Show(TutorialObjective, true);
    Show(ControlsUI, false);
}

// The flag stays set, so killing the first dummy three times does not complete the objective; each
// of the three has to fall once.
void ShootTutorial::Dummy1Killed() {
    dummy1 = true;
    CheckCompletion();
}

void ShootTutorial::Dummy2Killed() {
    dummy2 = true;
    CheckCompletion();
}

void ShootTutorial::Dummy3Killed() {
    dummy3 = true;
    CheckCompletion();
}

void ShootTutorial::CheckCompletion() {
    if (dummy1 && dummy2 && dummy3) ObjectiveDone(kObjectiveDoneSeconds);
}

void ShootTutorial::CountdownToNextScene(float timer) {
    ObjectiveDone(timer);
}

void ShootTutorial::ObjectiveDone(float time) {
    Show(TutorialObjective, false);
    Show(TutorialObjectiveDone, true);
    // A later kill starts the count again.
    StopRoutine(kCountdownRoutine);
    StartRoutine(kCountdownRoutine, Countdown(time));
    PlayClick();
}

// With a time of 4, one second gives a fill of 0.25, and the last frame's overshoot is cut to 1. A
// time of 0 skips the loop, so nothing is divided by it.
Routine ShootTutorial::Countdown(float time) {
    PlayClick();
    float elapsed = 0;
    if (ObjectiveDoneProgress) ObjectiveDoneProgress->fillAmount = 0;
    while (elapsed < time) {
        elapsed += DeltaTime();
        if (ObjectiveDoneProgress) ObjectiveDoneProgress->fillAmount = std::min(elapsed / time, 1.0f);
        co_await NextFrame();
    }
    GoOn();
}

void ShootTutorial::GoOn() {
    // Going to another scene returns here, so the tutorial is marked complete only on the way back
    // to the menu.
    if (nextScene != kBackToMenu) return Rooms().LoadScene(nextScene);
    if (MatchMaking* lobby = MatchMaking::instance.Get()) {
        // Set before the leave is requested, so the flag already stands when leaving begins.
        lobby->returnToMatchMaking = true;
        lobby->ForceLeaveMatch();
    }
    if (PlayFabManager* gateway = PlayFabManager::instance.Get()) gateway->SetTutorialAsComplete();
}

}  // namespace railhead
