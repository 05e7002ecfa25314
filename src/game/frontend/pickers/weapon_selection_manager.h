#pragma once

#include <string>

#include "engine/core/instance.h"
#include "game/frontend/pickers/picker.h"

namespace railhead {

namespace ui {
class Button;
}

/// One operator's tile in the operator picker.
class WeaponSelectionUI : public PickerTile {
public:
    /// The operator's name, as `GameManager::SelectOperator` takes it.
    std::string weaponName;
    Ref<ui::Text> displayName;

    /// The tile's click: in the lobby it makes the operator the one for the next match, in a match it swaps
    /// the avatar at once.
    void WeaponSelection();
    void Unlock() override;
    /// The tile stays clickable, so that a click can say what it takes.
    void Lock() override;
    /// Greys it out and makes it unclickable, whatever the level.
    void DisableWeapon();

private:
    void Start() override;
    void SetInteractable(bool interactable);
};

/// The operator picker.
class WeaponSelectionManager : public Picker {
public:
    static constexpr Instance<WeaponSelectionManager> instance{};
    /// The key of the device's preferences under which the last chosen operator is kept.
    static constexpr char kStoredChoice[] = "OperatorSelection";

    /// The panel, and its back button.
    Ref<Object> weaponSelection;
    Ref<Object> backButton;
    /// Placed on the current operator's tile.
    Ref<Object> currentSelection;

    /// Marks the operator of this name as the one in play; a name without a tile changes nothing.
    void CurrentSelection(const std::string& weapon);
    /// In a match, the match's own screen gives way while it is open.
    void ToggleWeaponSelection(bool toggle, bool back);
    void CloseWeaponSelection();
    /// For the tutorial: every tile but the one at `id` is greyed out and unclickable.
    void UnlockSpecificWeapon(int id);

    /// The operator last chosen on this device while its tile is open, else empty.
    std::string RememberedOperator() const;

private:
    void OnCreate() override;
    bool UnlocksAll() const override;
    void OnSceneLoaded(Scene& scene) override;
};

}  // namespace railhead
