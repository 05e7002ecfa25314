#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/instance.h"

namespace railhead {

namespace ui {
class Canvas;
}

/// Switches between the HUD, the pickers, the chat and the scoreboard.
class GameMenuManager : public Behaviour {
public:
    static constexpr Instance<GameMenuManager> instance{};

    Ref<ui::Canvas> mainCanvas;
    /// The sticks and the buttons for the thumbs.
    Ref<Object> touchCanvas;
    Ref<Object> chatPanel;
    /// Its first child is the backdrop.
    Ref<Object> scoreboardPanel;
    /// What the controls editor hides.
    Ref<Object> matchUI;
    Ref<Object> topLeftUI;
    /// Opens the developers' panel; the match shows it to developers only.
    Ref<Object> developerSettings;

    void ToggleWeaponSelection(bool toggle, bool back);
    void OpenWeaponSelection();
    void CloseWeaponSelection();
    void OpenSecondarySelection();
    void ToggleGameCanvas(bool toggle);
    void ToggleSettings();
    void ToggleDeveloperSettings();
    void ToggleChat();
    void ToggleScoreboard();
    void CloseScoreboard();

private:
    void OnCreate() override { instance = this; }
    /// At most one of the chat and the scoreboard is open.
    void TogglePanel(const Ref<Object>& panel);
};

}  // namespace railhead
