/*
 * Builds the hidden overlay in which a player moves and resizes the HUD's buttons and chooses how
 * the two sticks behave. The ControlsEditor component on the screen does the work: toolbar,
 * dropdowns and handles are wired to it or stored in it. A movable button lives in a container as
 * its first child. Dragging a handle moves the container, while a size slider scales the button
 * inside it. Containers must therefore hold their buttons before BuildControlsEditor is called.
 */
#include "content/frontend/settings/controls_editor_screen.h"

#include "game/frontend/localization/localization_manager.h"
#include "game/frontend/settings/controls_editor.h"
#include "game/match/audio/ui_audio_manager.h"
#include "game/match/controls/variable_joystick.h"

namespace railhead {
namespace {

using namespace kit;

constexpr float kContainerSize = 144;
// The middle of the range, (0.5 + 1.5) / 2 = 1, is the button's own size.
constexpr float kSmallestScale = 0.5f;
constexpr float kLargestScale = 1.5f;

/// It shows the button's icon, since the button itself is not there for every operator.
Object& AddHandle(Widget& container, std::string_view icon) {
    // Fills the container and is added after the button, so it lies over the button and leaves it
    // the first child, which AddScaler relies on.
    Image& handle = AddRounded(container, "EditHandle", kSoot.WithAlpha(0.35f), {.anchor = kFill});
    // Takes the touches that would otherwise press the button underneath.
    handle.catches = Catches::Everything;
    AddFrame(handle);
    AddIcon(handle, icon, 36, kBrass, {.anchor = kTopLeft, .margin = 8});
    AddIcon(handle, "move", 36, kBrass, {.anchor = kBottomRight, .margin = 8});
    // The container is what gets dragged, so the button, the handle and anything else inside move
    // together.
    handle.GetObject().Add<ButtonDraggable>().ItemButton = container;
    handle.SetVisible(false);
    return handle.GetObject();
}

// Adds a slider that sizes the first child of the container. The scaler is returned so that the
// caller can name a second button to size along with it.
ButtonScaler& AddScaler(Widget& row, const Widget& container, std::string_view icon) {
    Image& card = AddCard(row, "Size", {.size = {0, kFit}, .grow = 1});
    AddIcon(card, icon, 44, kBrass);
    // Named after the container to tell the sliders apart: a container called Shield gives
    // ShieldSize.
    Slider& slider = AddSlider(card, container.GetObject().name + "Size", {.size = {0, kFit}, .grow = 1});
    // The range is set before the scaler listens, so setting it cannot resize the button.
    slider.SetRange(kSmallestScale, kLargestScale);
    ButtonScaler& scaler = slider.GetObject().Add<ButtonScaler>();
    // Needs a container that is not empty, with the button in first place. If the handle came
    // first, the slider would scale the handle.
    scaler.ItemButton = container.GetObject().Children().front();
    slider.changed.Subscribe(scaler, &ButtonScaler::ChangeButtonSize);
    // The size follows the finger while it drags, but is saved once, on release.
    slider.released.Subscribe(scaler, &ButtonScaler::Save);
    return scaler;
}

// Marks the half of the screen that belongs to one stick. The left edge is a fraction of the
// width: 0 covers 0 to 0.5, and 0.5 covers 0.5 to 1. Both cover the lower 56% of the height.
Widget& AddStickHalf(Widget& parent, const char* key, float from, Colour colour) {
    Image& half = AddRounded(parent, key, colour.WithAlpha(0.16f),
                             {.anchor = {{from, 0}, {from + 0.5f, 0.56f}, {0.5f, 0.5f}}, .margin = kGap});
    AddLabel(half, Tr(key), Centred(Sized(kBanner, 48)), {.anchor = kAlongTop, .margin = 24});
    return half;
}

Dropdown& AddStickChoice(Widget& row, const char* key, int start) {
    Image& card = AddSetting(row, Tr(key));
    // Keeps the height from AddSetting but gives up the width for a share of the row, so two
    // choices side by side come out equally wide.
    card.box = {.size = {0, card.box.size.y}, .grow = 1};
    Dropdown& choice = AddDropdown(card, std::string(key) + "_type",
                                   {TrNow("stick_floating"), TrNow("stick_dynamic")}, {.size = {340, kFit}});
    // The start value, 0 for floating or 1 for dynamic, is set before the caller subscribes, so it
    // does not reach the editor as a player's choice.
    choice.SetValue(start);
    return choice;
}

void AddToolbar(Widget& panel, ControlsEditor& editor) {
    Widget& row = AddRow(panel);
    AddLabel(row, Tr("edit_controls"), kTitle, {.grow = 1});
    AddButton(row, "SwapSticks", Tr("swap_sticks"), {.icon = "swap"})
        .Wire(editor, &ControlsEditor::InvertControls)
        .Wire(ClickFeedback);
    Button& reset = AddButton(row, "ResetControls", Tr("reset"), {.icon = "refresh"});
    reset.Wire(editor, &ControlsEditor::ResetControls);
    Button& done = AddButton(row, "Done", Tr("done"), {.tone = Tone::Primary, .icon = "check"});
    // The shortcut makes Escape do the same as a click on Done.
    done.Wire(editor, &ControlsEditor::ActivateControlsEditor, false).shortcut = Key::Escape;
    // Reset and Done also save the layout, so a reset is stored at once. The swap button is left
    // out and calls InvertControls alone.
    for (Button* button : {&reset, &done})
        button->Wire(editor, &ControlsEditor::SaveCustomControls).Wire(ClickFeedback);
}

void AddPanelOf(Widget& root, ControlsEditor& editor, const EditableControls& controls) {
    Image& panel = AddPanel(root, "Panel", {.anchor = kTop, .size = {1760, kFit}, .margin = 24});
    panel.flow = ColumnFlow(12, {kPadding, 28});
    AddToolbar(panel, editor);

    Widget& sticks = AddRow(panel, {}, 12);
    editor.moveDropdown = AddStickChoice(sticks, "move_stick", 1);
    editor.moveDropdown->changed.Subscribe(editor, &ControlsEditor::SetMoveJoystickType);
    editor.lookDropdown = AddStickChoice(sticks, "aim_stick", 0);
    editor.lookDropdown->changed.Subscribe(editor, &ControlsEditor::SetLookJoystickType);

    Widget& sizes = AddRow(panel, {}, 12);
    AddLabel(sizes, Tr("button_size"), kSection, {.size = {240, kFit}});
    AddScaler(sizes, controls.ultimate, "ultimate");
    AddScaler(sizes, controls.special, "blast");
    // The melee button shares the shield's container but is not its first child, so it is named
    // here and one slider sizes both.
    AddScaler(sizes, controls.shield, "shield").ItemButton2 = controls.melee;
    AddScaler(sizes, controls.voiceChat, "mic");
}

}  // namespace

// Makes an empty square place. The caller must put the button in before BuildControlsEditor adds
// the handle.
Widget& AddControlContainer(Widget& parent, std::string name) {
    return AddGroup(parent, std::move(name), {.anchor = kBottom.Centred(), .size = Vec2(kContainerSize)});
}

ControlsEditor& BuildControlsEditor(Widget& screen, const EditableControls& controls) {
    ControlsEditor& editor = screen.GetObject().Add<ControlsEditor>();
    editor.shieldControlEditor = AddHandle(controls.shield, "shield");
    editor.detonateControlEditor = AddHandle(controls.special, "blast");
    editor.alphaModeControlEditor = AddHandle(controls.ultimate, "ultimate");
    editor.voiceChatControlEditor = AddHandle(controls.voiceChat, "mic");
    editor.meleeButton = controls.melee;
    editor.moveJoystick = controls.moveStick;
    editor.lookJoystick = controls.lookStick;
    editor.joystickColours = kWhite;
    // The colours must be set before the halves are built, since AddStickHalf is given them from
    // the editor's fields.
    editor.moveEditorColours = kGood;
    editor.lookEditorColours = kBrass;

    Widget& root = AddGroup(screen, "ControlsEditor");
    root.SetVisible(false);
    editor.controlsEditorPanel = root.GetObject();
    editor.movePanel = AddStickHalf(root, "move_stick", 0, editor.moveEditorColours);
    editor.lookPanel = AddStickHalf(root, "aim_stick", 0.5f, editor.lookEditorColours);
    AddPanelOf(root, editor, controls);
    // Comes last, when the handles, sticks, panels and dropdowns have all been handed to the
    // editor.
    editor.PlaceDefaults();
    return editor;
}

}  // namespace railhead
