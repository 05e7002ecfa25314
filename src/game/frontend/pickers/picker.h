#pragma once

#include <string_view>

#include "engine/core/behaviour.h"

namespace railhead {

class Scene;

namespace ui {
class Image;
class Text;
}  // namespace ui

/// A tile of a picker, open from a level of the player's.
class PickerTile : public Behaviour {
public:
    /// The line that names the level, and the padlock; both are shown while it is locked.
    Ref<ui::Text> lockText;
    Ref<Object> lockIcon;
    Ref<ui::Image> icon;
    int unlockLevel = 1;
    bool isUnlocked = true;

    virtual void Unlock();
    virtual void Lock();

protected:
    /// A locked tile's icon is faded to this.
    static constexpr float kLockedAlpha = 0.3333333f;

    void ShowIcon(float alpha);
    /// The error toast of a click on a locked tile.
    void RefuseLocked(std::string_view trailer) const;
};

/// What the operator and the tactical pickers share: tiles under `selections`, each named after its choice,
/// that follow the player's level, and a marker on the current choice.
class Picker : public Behaviour {
public:
    Ref<Object> selections;

    /// Unlocks every tile when `unlock`, else locks those above the player's level.
    void UpdateSelections(bool unlock);
    /// The tile of this name, if there is one.
    PickerTile* Tile(std::string_view name) const;

protected:
    /// Waits for the level service, then follows its changes, and follows scene loads.
    void Listen();
    /// Puts the marker last under `parent`, in its own place there, and shows it.
    static void PlaceMarker(Object& marker, Object& parent);
    /// Whether the tiles are open whatever the level.
    virtual bool UnlocksAll() const { return false; }
    virtual void OnSceneLoaded(Scene& scene);

private:
    Routine WaitForLevels();
    void OnLevelChanged();
};

}  // namespace railhead
