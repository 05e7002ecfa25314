#pragma once

#include "engine/core/ref.h"

namespace railhead {

namespace ui {
class Canvas;
class Image;
class Text;
class Widget;
}  // namespace ui
class ControlsManager;
class UltimateManager;
class Object;
class VariableJoystick;

/// The controls that lie over a match.
struct MatchHud {
    /// Holds the two sticks and nothing else.
    Ref<ui::Canvas> controlsCanvas;
    /// The buttons, above the sticks.
    Ref<ui::Canvas> mainCanvas;
    Ref<VariableJoystick> moveJoystick;
    Ref<VariableJoystick> lookJoystick;
    Ref<ControlsManager> controls;
    /// The charge of the ultimate and its button; the map gives it the orbs' points.
    Ref<UltimateManager> ultimate;
    /// Shown, hidden, while the avatar is outside the map, with the seconds it has left in `outOfBoundsText`.
    Ref<Object> outOfBoundsPanel;
    Ref<ui::Text> outOfBoundsText;
    /// Sets off the sticky grenades; hidden until a launcher of them shows it.
    Ref<Object> detonateButton;
};

/// The two sticks, one on each half of the screen, and the roll, ultimate, tactical, scoreboard and
/// microphone buttons, with their keys for a computer: W A S D and the mouse work the sticks; Space, Q, E and
/// Tab the buttons.
MatchHud BuildMatchHud(Object& root);

/// What the local avatar writes to on the HUD.
struct AvatarHud {
    /// The fill of the bar at the bottom, and the hit points beside it.
    Ref<ui::Image> healthBar;
    Ref<ui::Text> healthText;
    /// Its parent is the ammunition panel, which the avatar shows and hides.
    Ref<ui::Text> ammoText;
    /// The warning over the bar; its first child holds the text.
    Ref<Object> noAmmo;
    /// Flashes at each hit on an opponent.
    Ref<Object> hitMarker;
};

/// The health and ammunition bar at the bottom centre of `screen`, the warning over it and the hit marker.
AvatarHud BuildAvatarHud(ui::Widget& screen);

}  // namespace railhead
