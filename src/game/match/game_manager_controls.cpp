/*
 * Swaps the screen halves of the look and move sticks and fades the canvas that holds them. A
 * stick's area is its parent object, so InvertControls re-anchors that and then gives the controls
 * editor's panels the same halves.
 */
#include "engine/ui/canvas.h"
#include "game/frontend/settings/controls_editor.h"
#include "game/match/controls/controls_manager.h"
#include "game/match/controls/variable_joystick.h"
#include "game/match/game_manager.h"

namespace railhead {
namespace {

// The first two pairs are opposite corners as shares of the parent: x runs from 0 to 0.5 over the
// full height.
constexpr ui::Anchor kLeftHalf{{0, 0}, {0.5f, 1}, {0.5f, 0.5f}};
constexpr ui::Anchor kRightHalf{{0.5f, 0}, {1, 1}, {0.5f, 0.5f}};

void Anchor(Ref<ui::Widget> widget, const ui::Anchor& anchor) {
    if (widget) widget->box.anchor = anchor;
}

/// The area that catches a stick's fingers is the stick's parent.
Ref<ui::Widget> Area(const Ref<VariableJoystick>& stick) {
    if (!stick) return {};
    Object* parent = stick->GetObject().Parent();
    return parent ? parent->Get<ui::Widget>() : Ref<ui::Widget>();
}

}  // namespace

void GameManager::InvertControls(bool invert) {
    const ui::Anchor& look = invert ? kLeftHalf : kRightHalf;
    const ui::Anchor& move = invert ? kRightHalf : kLeftHalf;
    Anchor(Area(lookJoystick), look);
    Anchor(Area(moveJoystick), move);
    ControlsManager* controls = ControlsManager::instance.Get();
    // The sticks' areas are placed by now, so a match without an editor still gets its halves
    // swapped.
    if (!controls || !controls->controlsEditor) return;
    Anchor(controls->controlsEditor->lookPanel, look);
    Anchor(controls->controlsEditor->movePanel, move);
}

void GameManager::HideJoysticks(bool hide) {
    // The sticks go on working when they are not shown.
    if (controlsCanvas) controlsCanvas->opacity = hide ? 0 : 1;
}

}  // namespace railhead
