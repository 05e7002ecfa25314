/*
 * Handles a click on a tactical item's tile and keeps the picker's marker on the named item. A
 * click on an unlocked tile goes to the match's SecondaryManager if there is one, then to the
 * picker behind `instance`, which moves its marker and closes, and last into the device's
 * preferences. OnCreate must have claimed `instance` before a tile can reach the picker.
 */
#include "game/frontend/pickers/tactical_selection_manager.h"

#include <fmt/core.h>

#include "base/log.h"
#include "engine/core/object.h"
#include "engine/core/preferences.h"
#include "engine/core/runtime.h"
#include "engine/ui/text.h"
#include "game/backend/progress/level_manager.h"
#include "game/frontend/menu/visibility.h"
#include "game/match/audio/ui_audio_manager.h"
#include "game/match/audio/vibrations_manager.h"
#include "game/match/secondary_manager.h"

namespace railhead {
namespace {

constexpr char kShield[] = "TacticalShield";

}  // namespace

void TacticalSelectionUI::Start() {
    if (lockText) lockText->SetText(fmt::format("(Unlock at level {})", unlockLevel));
}

void TacticalSelectionUI::TacticalSelection(const std::string& secondary) {
    // A locked tile stops here, so neither the match, the marker nor the stored choice changes.
    if (!isUnlocked) return RefuseLocked(" ");
    // The item itself exists only in a match; the menu only remembers the choice.
    if (SecondaryManager::instance) SecondaryManager::instance->SelectSecondary(secondary);
    if (TacticalSelectionManager* picker = TacticalSelectionManager::instance.Get()) {
        picker->CurrentSelection(secondary);
        picker->ToggleSecondarySelection(false);
    }
    if (VibrationsManager::instance) VibrationsManager::instance->Selection();
    if (UIAudioManager::instance) UIAudioManager::instance->PlayClick1();
    GetRuntime().GetPreferences().SetString(SecondaryManager::kStoredChoice, secondary);
}

void TacticalSelectionManager::OnCreate() {
    // The first picker keeps the instance; a later one returns before it calls Listen.
    if (instance) return;
    instance = this;
    Listen();
}

void TacticalSelectionManager::Start() {
    if (instance == this && LevelManager::instance) UpdateSelections(false);
}

void TacticalSelectionManager::OnSceneLoaded(Scene& scene) {
    CurrentSelection(kShield);
    Picker::OnSceneLoaded(scene);
}

void TacticalSelectionManager::CurrentSelection(const std::string& weapon) {
    const Ref<Object> tile = selections ? selections->FindChild(weapon) : Ref<Object>();
    const TacticalSelectionUI* item = tile ? tile->Get<TacticalSelectionUI>().Get() : nullptr;
    // Placing needs the named tile, its description object and the marker itself; if one is
    // absent, the marker stays where it is.
    if (!item || !item->tacticalDescription || !currentSelection) {
        log::Warning("The tactical picker has no tile {}", weapon);
        return;
    }
    PlaceMarker(*currentSelection, *item->tacticalDescription);
}

void TacticalSelectionManager::ToggleSecondarySelection(bool toggle) {
    Show(GUI, toggle);
}

}  // namespace railhead
