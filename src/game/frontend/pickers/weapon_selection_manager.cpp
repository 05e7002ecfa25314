/*
 * Turns a click on an operator's tile into a choice and runs the panel that holds the tiles.
 * WeaponSelection stores the name first, and the active scene then decides its path: the
 * matchmaking scene moves the marker and hands the name to the skin selection, while elsewhere the
 * GameManager, if present, swaps the operator. The tiles reach the picker through its `instance`,
 * which OnCreate claims. For the tutorial the picker overrides the tiles' state, and
 * RememberedOperator reads the stored name back.
 */
#include "game/frontend/pickers/weapon_selection_manager.h"

#include <fmt/core.h>

#include "base/log.h"
#include "engine/core/object.h"
#include "engine/core/preferences.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/common/scene_names.h"
#include "game/frontend/cosmetics/weapon_skin_selection_manager.h"
#include "game/frontend/developer/developer_settings.h"
#include "game/frontend/localization/languages.h"
#include "game/frontend/localization/localization_manager.h"
#include "game/frontend/menu/persistent_menu_manager.h"
#include "game/frontend/menu/visibility.h"
#include "game/match/audio/ui_audio_manager.h"
#include "game/match/audio/vibrations_manager.h"
#include "game/match/game_manager.h"
#include "game/match/game_menu_manager.h"
#include "game/match/player/player_manager.h"
#include "game/matchmaking/match_making.h"

namespace railhead {
namespace {

constexpr char kEnglish[] = "value-en-GB.json";

void Acknowledge() {
    if (VibrationsManager::instance) VibrationsManager::instance->Selection();
    if (UIAudioManager::instance) UIAudioManager::instance->PlayClick1();
}

bool InMatch() {
    return MatchMaking::instance && MatchMaking::instance->currentStatus == MatchMaking::Status::match;
}

}  // namespace

void WeaponSelectionUI::Start() {
    if (!lockText) return;
    const Preferences& preferences = GetRuntime().GetPreferences();
    const std::string language = preferences.GetString(kLanguagePreference);
    // The English text is used when no language is stored or the stored one is English; otherwise
    // the word comes from Localize. For level 5 that gives "(Unlock at level 5)" or the localized
    // word and 5 in brackets.
    lockText->SetText(preferences.Has(kLanguagePreference) && language != kEnglish
                          ? fmt::format("({} {})", Localize("level"), unlockLevel)
                          : fmt::format("(Unlock at level {})", unlockLevel));
}

void WeaponSelectionUI::WeaponSelection() {
    if (!isUnlocked) return RefuseLocked("");
    GetRuntime().GetPreferences().SetString(WeaponSelectionManager::kStoredChoice, weaponName);
    if (GetRuntime().GetScenes().Active().Name() == scenes::kMatchMaking) {
        if (WeaponSelectionManager::instance) WeaponSelectionManager::instance->CurrentSelection(weaponName);
        if (WeaponSkinSelectionManager* skins = WeaponSkinSelectionManager::instance.Get()) {
            // A tile without a name label passes weaponName twice.
            skins->SetWeaponSkinSelectionUI(weaponName, displayName ? displayName->GetText() : weaponName);
            if (PersistentMenuManager::instance) PersistentMenuManager::instance->ToggleCanvasCamera(true);
        }
    } else if (GameManager::instance) {
        GameManager::instance->SelectOperator(weaponName);
        const GameManager& game = *GameManager::instance;
        // The avatar is looked up after SelectOperator has run, so the cancel goes to the object
        // that localPlayer holds by then.
        if (PlayerManager* player = game.localPlayer ? game.localPlayer->Get<PlayerManager>().Get() : nullptr)
            player->CancelSentryBlueprint();
    }
    Acknowledge();
}

void WeaponSelectionUI::Unlock() {
    PickerTile::Unlock();
    SetInteractable(true);
}

void WeaponSelectionUI::Lock() {
    PickerTile::Lock();
    // After the tutorial's greying out, a locked tile must still answer a click.
    SetInteractable(true);
}

void WeaponSelectionUI::DisableWeapon() {
    ShowIcon(kLockedAlpha);
    SetInteractable(false);
}

void WeaponSelectionUI::SetInteractable(bool interactable) {
    // A tile without a button is passed over.
    if (const Ref<ui::Button> button = GetObject().Get<ui::Button>()) button->interactable = interactable;
}

void WeaponSelectionManager::OnCreate() {
    if (instance) return;
    instance = this;
    Listen();
}

bool WeaponSelectionManager::UnlocksAll() const {
    return DeveloperSettings::instance && DeveloperSettings::instance->isDeveloper;
}

void WeaponSelectionManager::OnSceneLoaded(Scene& scene) {
    Show(currentSelection, false);
    Picker::OnSceneLoaded(scene);
}

void WeaponSelectionManager::CurrentSelection(const std::string& weapon) {
    const Ref<Object> tile = selections ? selections->FindChild(weapon) : Ref<Object>();
    if (!tile || !currentSelection) {
        log::Warning("The operator picker has no tile {}", weapon);
        return;
    }
    PlaceMarker(*currentSelection, *tile);
}

void WeaponSelectionManager::ToggleWeaponSelection(bool toggle, bool back) {
    Show(weaponSelection, toggle);
    // The back button is set just on opening, so the value that CloseWeaponSelection passes for
    // `back` has no effect.
    if (toggle) Show(backButton, back);
    if (InMatch() && GameMenuManager::instance) GameMenuManager::instance->ToggleGameCanvas(!toggle);
}

void WeaponSelectionManager::CloseWeaponSelection() {
    ToggleWeaponSelection(false, true);
    Acknowledge();
}

void WeaponSelectionManager::UnlockSpecificWeapon(int id) {
    // Checked before anything changes, so a bad id leaves the tiles as they are; with 6 tiles, 0
    // to 5 pass.
    if (!selections || id < 0 || id >= static_cast<int>(selections->Children().size())) {
        log::Warning("The operator picker has no tile at {}", id);
        return;
    }
    // The order matters: the refresh comes first so that it cannot undo the greying out, and the
    // chosen tile is opened last because DisableWeapon has just made it unclickable too.
    UpdateSelections(true);
    for (Object* child : selections->Children()) {
        if (WeaponSelectionUI* tile = child->Get<WeaponSelectionUI>().Get()) tile->DisableWeapon();
    }
    if (WeaponSelectionUI* tile =
            selections->Children()[static_cast<std::size_t>(id)]->Get<WeaponSelectionUI>().Get())
        tile->Unlock();
}

std::string WeaponSelectionManager::RememberedOperator() const {
    const std::string name = GetRuntime().GetPreferences().GetString(kStoredChoice);
    // An empty name skips the lookup. The stored name alone is not enough: its tile must exist and
    // be unlocked now.
    const PickerTile* tile = name.empty() ? nullptr : Tile(name);
    return tile && tile->isUnlocked ? name : std::string();
}

}  // namespace railhead
