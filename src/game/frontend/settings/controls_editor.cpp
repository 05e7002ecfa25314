/*
 * Edits the HUD's button layout and the sticks' modes, with the controls on the screen as the
 * working copy. Dragging and scaling change that copy directly; the end of a drag or
 * ButtonScaler::Save goes through the ControlsManager to SaveCustomControls, which copies it into
 * SettingsManager's data, and SetCustomControls goes the other way. The kButtons table drives both
 * directions as well as the defaults. Storing needs both managers to exist.
 */
#include "game/frontend/settings/controls_editor.h"

#include <array>

#include "engine/ui/dropdown.h"
#include "engine/ui/slider.h"
#include "game/frontend/menu/persistent_menu_manager.h"
#include "game/frontend/menu/visibility.h"
#include "game/frontend/settings/settings_manager.h"
#include "game/match/controls/controls_manager.h"
#include "game/match/controls/variable_joystick.h"
#include "game/match/game_menu_manager.h"

namespace railhead {
namespace {

// The dropdowns' options. The aim stick is stored as its option, the move stick is not.
constexpr int kFloatingOption = 0;
constexpr int kDynamicOption = 1;
constexpr int kStoredMoveDynamic = 1;
// The stored numbers differ from the options and leave 0 free for a choice never made: option 0 is
// stored as 2, option 1 as 1.
constexpr int kStoredMoveFloating = 2;

/// In pixels, so that the finger does not hide the button.
constexpr Vec2 kDragOffset{110, 120};
// Compared with a squared length, so a place less than about 0.00001 units from the origin counts
// as unset.
constexpr float kUnsetPlaceSquared = 1e-10f;

/// One of the buttons that can be edited, and where the settings keep it.
struct EditedButton {
    // Pointers to members, so one constexpr table serves any editor and any settings object.
    Ref<Object> ControlsEditor::*handle;
    SavedPosition SettingData::*position;
    float SettingData::*scale;
    Vec2 usualPlace;

    // A reference into the container's widget, so assigning to it moves the button and its handle
    // together.
    Vec2& Place(const ControlsEditor& editor) const {
        return Container(editor).Get<ui::Widget>()->box.position;
    }
    Object& Face(const ControlsEditor& editor) const { return *Container(editor).Children().front(); }
    Object& Container(const ControlsEditor& editor) const { return *(editor.*handle)->Parent(); }
};

constexpr std::array<EditedButton, 4> kButtons{{
    {&ControlsEditor::shieldControlEditor,
     &SettingData::shieldButtonPosition,
     &SettingData::shieldButtonScale,
     {390, 225}},
    {&ControlsEditor::detonateControlEditor,
     &SettingData::specialButtonPosition,
     &SettingData::specialButtonScale,
     {250, 300}},
    {&ControlsEditor::alphaModeControlEditor,
     &SettingData::alphaModeButtonPosition,
     &SettingData::alphaModeButtonScale,
     {0, 120}},
    {&ControlsEditor::voiceChatControlEditor,
     &SettingData::voiceChatButtonPosition,
     &SettingData::voiceChatButtonScale,
     {540, 300}},
}};

SettingData& Settings() {
    return SettingsManager::instance->data;
}

// Colours the stick's first child and that child's first child; both must exist and carry an
// image.
void Tint(const VariableJoystick& stick, Colour colour) {
    const Object& base = *stick.GetObject().Children().front();
    base.Get<ui::Image>()->tint = colour;
    base.Children().front()->Get<ui::Image>()->tint = colour;
}

void StoreLayout() {
    ControlsManager::instance->controlsEditor->SaveCustomControls();
}

}  // namespace

void ControlsEditor::SetCustomControls() {
    const SettingData& data = Settings();
    for (const EditedButton& button : kButtons) {
        const Vec2 place{(data.*button.position).x, (data.*button.position).y};
        const float scale = data.*button.scale;
        // With nothing stored, the shield goes to (390, 225) at scale 1; a stored (100, 50) and
        // 1.5 are used as they are.
        button.Place(*this) = glm::dot(place, place) >= kUnsetPlaceSquared ? place : button.usualPlace;
        button.Face(*this).SetLocalScale(Vec3(scale != 0 ? scale : 1));
    }
    // Melee is not in the table; it takes the shield's stored scale, and 0 leaves it as it is.
    if (data.shieldButtonScale != 0) meleeButton->SetLocalScale(Vec3(data.shieldButtonScale));
    moveDropdown->SetValue(data.moveJoystick == kStoredMoveFloating ? kFloatingOption : kDynamicOption);
    lookDropdown->SetValue(data.lookJoystick);
}

void ControlsEditor::ActivateControlsEditor(bool activate) {
    editing_ = activate;
    for (const EditedButton& button : kButtons) Show(this->*button.handle, activate);
    Show(controlsEditorPanel, activate);
    Show(GameMenuManager::instance->matchUI, !activate);
    if (!activate) return SetJoystickColours(joystickColours, joystickColours);
    PersistentMenuManager::instance->OpenSettingsPanel(false);
    SetJoystickColours(moveEditorColours, lookEditorColours);
}

void ControlsEditor::SaveCustomControls() {
    for (const EditedButton& button : kButtons) {
        const Vec2 place = button.Place(*this);
        Settings().*button.position = {place.x, place.y};
        // One axis is enough, since the scales set here are the same on all axes.
        Settings().*button.scale = button.Face(*this).LocalScale().x;
    }
}

void ControlsEditor::PlaceDefaults() {
    for (const EditedButton& button : kButtons) {
        button.Place(*this) = button.usualPlace;
        button.Face(*this).SetLocalScale(Vec3(1));
    }
}

void ControlsEditor::ResetControls() {
    PlaceDefaults();
    // Runs after PlaceDefaults because ShowSize reads the button's current scale; earlier, the
    // sliders would show the old sizes.
    for (const auto& scaler : controlsEditorPanel->GetAllInChildren<ButtonScaler>()) scaler->ShowSize();
    moveDropdown->SetValue(kDynamicOption);
    lookDropdown->SetValue(kFloatingOption);
    SettingsManager::instance->SetInvert(false);
}

void ControlsEditor::SetMoveJoystickType(int value) {
    if (value != kDynamicOption && value != kFloatingOption) return;
    const bool dynamic = value == kDynamicOption;
    moveJoystick->SetMode(dynamic ? JoystickType::Dynamic : JoystickType::Floating);
    Settings().moveJoystick = dynamic ? kStoredMoveDynamic : kStoredMoveFloating;
}

void ControlsEditor::SetLookJoystickType(int value) {
    if (value == kDynamicOption) lookJoystick->SetMode(JoystickType::Dynamic);
    if (value == kFloatingOption) lookJoystick->SetMode(JoystickType::Floating);
    Settings().lookJoystick = value;
}

void ControlsEditor::InvertControls() {
    SettingsManager::instance->ToggleIvert();
}

void ControlsEditor::SetJoystickColours(Colour move, Colour look) {
    Tint(*moveJoystick, move);
    Tint(*lookJoystick, look);
}

void ButtonDraggable::OnDrag(const ui::Pointer& pointer) {
    // A finger at (300, 200) puts the button at (410, 320).
    ItemButton->SetScreenPosition(pointer.position + kDragOffset);
}

void ButtonDraggable::OnEndDrag(const ui::Pointer& /*pointer*/) {
    StoreLayout();
}

void ButtonScaler::ShowSize() {
    GetObject().Get<ui::Slider>()->SetValue(ItemButton->LocalScale().x);
}

void ButtonScaler::ChangeButtonSize(float value) {
    // The buttons on the screen change at once; the settings follow when Save runs.
    ItemButton->SetLocalScale(Vec3(value));
    if (ItemButton2) ItemButton2->SetLocalScale(Vec3(value));
}

void ButtonScaler::Save() {
    StoreLayout();
}

}  // namespace railhead
