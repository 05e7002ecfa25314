#pragma once

#include <string>

#include "engine/core/instance.h"
#include "game/frontend/pickers/picker.h"

namespace railhead {

/// One tactical item's tile.
class TacticalSelectionUI : public PickerTile {
public:
    /// Where the marker goes on this tile.
    Ref<Object> tacticalDescription;

    /// The tile's click, with the item's name: equips it in a match and remembers it on the device.
    void TacticalSelection(const std::string& secondary);

private:
    void Start() override;
};

/// The tactical picker. It lasts until the logout.
class TacticalSelectionManager : public Picker {
public:
    static constexpr Instance<TacticalSelectionManager> instance{};

    Ref<Object> GUI;
    Ref<Object> currentSelection;

    /// Marks the item of this name; a name without a tile changes nothing.
    void CurrentSelection(const std::string& weapon);
    void ToggleSecondarySelection(bool toggle);

private:
    void OnCreate() override;
    void Start() override;
    void OnSceneLoaded(Scene& scene) override;
};

}  // namespace railhead
