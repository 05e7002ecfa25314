/*
 * Handles the match's menu requests by passing them to the manager that owns the panel, and shows
 * or hides the chat, the scoreboard and the two canvases itself. Other managers are reached
 * through their instances, which are tested first, so a request whose manager is absent is
 * dropped. In the waiting area, the weapon picker also moves the search dialog.
 */
#include "game/match/game_menu_manager.h"

#include "engine/ui/canvas.h"
#include "game/frontend/menu/persistent_menu_manager.h"
#include "game/frontend/menu/visibility.h"
#include "game/frontend/pickers/tactical_selection_manager.h"
#include "game/frontend/pickers/weapon_selection_manager.h"
#include "game/match/audio/ui_audio_manager.h"
#include "game/match/audio/vibrations_manager.h"
#include "game/match/game_manager.h"
#include "game/matchmaking/match_making.h"
#include "game/modes/training/shoot_tutorial.h"

namespace railhead {
namespace {

void Acknowledge() {
    if (UIAudioManager::instance) UIAudioManager::instance->PlayClick1();
    if (VibrationsManager::instance) VibrationsManager::instance->Selection();
}

// A true result also vouches for MatchMaking::instance, which ToggleWeaponSelection then uses
// without a test of its own.
bool InPrematchArea() {
    return GameManager::instance && GameManager::instance->prematch && MatchMaking::instance;
}

}  // namespace

void GameMenuManager::ToggleWeaponSelection(bool toggle, bool back) {
    if (WeaponSelectionManager::instance)
        WeaponSelectionManager::instance->ToggleWeaponSelection(toggle, back);
    if (!InPrematchArea()) return;
    // In the waiting area the picker takes turns with the search dialog.
    if (toggle) {
        MatchMaking::instance->DeactivateSearchPanel();
    } else {
        MatchMaking::instance->ActivateSearchPanel(MatchMaking::SearchState::unchanged);
    }
}

void GameMenuManager::OpenWeaponSelection() {
    ToggleWeaponSelection(true, true);
    Acknowledge();
}

void GameMenuManager::CloseWeaponSelection() {
    ToggleWeaponSelection(false, true);
    Acknowledge();
}

void GameMenuManager::OpenSecondarySelection() {
    if (TacticalSelectionManager::instance)
        TacticalSelectionManager::instance->ToggleSecondarySelection(true);
    Acknowledge();
}

void GameMenuManager::ToggleGameCanvas(bool toggle) {
    Show(touchCanvas, toggle);
    // The tutorial's controls screen keeps the match canvas hidden.
    const ShootTutorial* tutorial = ShootTutorial::instance.Get();
    const bool explaining = tutorial && IsShown(tutorial->ControlsUI);
    // The touch canvas follows the toggle alone. With toggle true and the tutorial's screen up,
    // that one shows and this one stays hidden.
    if (mainCanvas) mainCanvas->SetVisible(toggle && !explaining);
}

void GameMenuManager::ToggleSettings() {
    // Passes true each time, so a second call asks for open again and not for closed.
    if (PersistentMenuManager::instance) PersistentMenuManager::instance->OpenSettingsPanel(true);
}

void GameMenuManager::ToggleDeveloperSettings() {
    if (PersistentMenuManager::instance) PersistentMenuManager::instance->OpenDeveloperPanel(true);
}

// With the chat open, a call for the scoreboard hides the chat and shows the scoreboard; a second
// call finds it shown, hides it and returns.
void GameMenuManager::TogglePanel(const Ref<Object>& panel) {
    if (IsShown(panel)) {
        Show(panel, false);
        return;
    }
    Show(chatPanel, false);
    Show(scoreboardPanel, false);
    Show(panel, true);
}

void GameMenuManager::ToggleChat() {
    TogglePanel(chatPanel);
}

void GameMenuManager::ToggleScoreboard() {
    TogglePanel(scoreboardPanel);
    Acknowledge();
}

void GameMenuManager::CloseScoreboard() {
    Show(scoreboardPanel, false);
}

}  // namespace railhead
