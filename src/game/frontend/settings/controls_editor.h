#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/ui/pointer.h"

namespace railhead {

namespace ui {
class Dropdown;
class Widget;
}  // namespace ui

class VariableJoystick;

/// Lets the player place and size the HUD's buttons and choose how the sticks behave.
class ControlsEditor : public Behaviour {
public:
    // The handles, shown while editing. Each is a child of the container that it moves, whose first child is
    // the button.
    Ref<Object> shieldControlEditor;
    Ref<Object> detonateControlEditor;
    Ref<Object> alphaModeControlEditor;
    Ref<Object> voiceChatControlEditor;
    /// Shares the shield's place and size.
    Ref<Object> meleeButton;

    Ref<Object> controlsEditorPanel;
    Ref<VariableJoystick> moveJoystick;
    Ref<VariableJoystick> lookJoystick;
    Ref<ui::Dropdown> moveDropdown;
    Ref<ui::Dropdown> lookDropdown;
    /// Show the sticks' halves of the screen; the match swaps them along with the sticks.
    Ref<ui::Widget> movePanel;
    Ref<ui::Widget> lookPanel;
    Colour joystickColours;
    Colour moveEditorColours;
    Colour lookEditorColours;

    /// Puts the stored layout on the screen.
    void SetCustomControls();
    void ActivateControlsEditor(bool activate);
    /// Copies the places and sizes on the screen into the settings.
    void SaveCustomControls();
    void ResetControls();
    /// With the dropdown's index: 0 is floating, 1 dynamic.
    void SetMoveJoystickType(int value);
    void SetLookJoystickType(int value);
    void InvertControls();
    void SetJoystickColours(Colour move, Colour look);
    /// The four buttons at their usual places and sizes; the layout is built so.
    void PlaceDefaults();
    /// Between the two calls of `ActivateControlsEditor`: the match's canvas is hidden, and the controls
    /// stay.
    bool IsEditing() const { return editing_; }

private:
    bool editing_ = false;
};

/// On an edit handle: drags its button's container along with the finger.
class ButtonDraggable : public Behaviour, public ui::PressHandler, public ui::DragHandler {
public:
    Ref<ui::Widget> ItemButton;

private:
    void OnDrag(const ui::Pointer& pointer) override;
    void OnEndDrag(const ui::Pointer& pointer) override;
};

/// On a slider: sizes a button.
class ButtonScaler : public Behaviour {
public:
    Ref<Object> ItemButton;
    /// Optional.
    Ref<Object> ItemButton2;

    void ChangeButtonSize(float value);
    void Save();
    /// Moves the slider to the size that the button has.
    void ShowSize();

private:
    void OnEnable() override { ShowSize(); }
};

}  // namespace railhead
