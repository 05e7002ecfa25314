#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/instance.h"

namespace railhead {

namespace ui {
class Button;
class Image;
}  // namespace ui

/// Runs a step of the shooting-range tutorial: one operator only, the controls explained first, then the
/// objective of shooting the targets, and once they are down a short countdown to the next step or back to
/// the menu, where the tutorial is then recorded as done.
class ShootTutorial : public Behaviour {
public:
    static constexpr Instance<ShootTutorial> instance{};
    /// The `nextScene` that leads back to the menu.
    static constexpr char kBackToMenu[] = "MatchMaking";
    static constexpr float kObjectiveDoneSeconds = 3;

    /// The part of the match HUD that the explanation hides.
    Ref<Object> MatchUI;
    /// Each target destroyed. By default the third needs no shooting.
    bool dummy1 = false;
    bool dummy2 = false;
    bool dummy3 = true;
    std::string nextScene = kBackToMenu;
    /// The picker's only operator; -1 leaves the loadout, the leave button and the explanation alone.
    int weapon = -1;
    Ref<Object> ControlsUI;
    Ref<Object> TutorialObjective;
    Ref<Object> TutorialObjectiveDone;
    /// Fills as the countdown runs.
    Ref<ui::Image> ObjectiveDoneProgress;
    Ref<ui::Button> WeaponSelectionButton;
    Ref<ui::Button> TacticalSelectionButton;

    void CloseControlsUI();
    void Dummy1Killed();
    void Dummy2Killed();
    void Dummy3Killed();
    /// From the end of the match, in place of its screens.
    void CountdownToNextScene(float timer);

private:
    void OnCreate() override;
    void Start() override;
    void OnDestroy() override;

    void CheckCompletion();
    void ObjectiveDone(float time);
    Routine Countdown(float time);
    void GoOn();
    void LockPickers(bool locked);
};

}  // namespace railhead
