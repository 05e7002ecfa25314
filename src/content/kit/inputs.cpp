/*
 * Builds the kit's input controls on top of the engine's slider, dropdown, toggle and text field.
 * Each function adds the visible parts and then stores them in the control, which moves, fills or
 * shows them as its value changes. Sizes the caller leaves open are filled in to suit the parent.
 * The dropdown's list is not built with it: AddOptionList is stored as a function and reads the
 * options and the value when it is called.
 */
#include "content/kit/inputs.h"

#include <fmt/format.h>

#include "content/kit/buttons.h"
#include "content/kit/surfaces.h"
#include "content/kit/windows.h"

namespace railhead::kit {
namespace {

constexpr float kStandardWidth = 360;
constexpr float kInset = 24;
constexpr float kIconSize = 40;
constexpr float kKnobSize = 52;
// The half row at the end shows that the list goes on.
constexpr float kMostOptionsInView = 6.5f;
constexpr float kSettingHeight = 104;

// In a column the width stays open, so the control stretches with it; in other parents it becomes
// 360. A size given by the caller is kept.
Box ControlBox(const Widget& parent, const Box& box) {
    const bool stretched = parent.flow.kind == Flow::Kind::Column;
    return OrSized(box, {stretched ? kFit : kStandardWidth, kTouchSize});
}

Image& AddKnob(Widget& parent, Colour colour, const Box& box) {
    Image& knob = parent.Add<Image>("Knob", OrSized(box, Vec2(kKnobSize)));
    knob.picture = "ui/round_button";
    knob.tint = colour;
    return knob;
}

Image& AddSwitchFace(Toggle& toggle, bool on) {
    // The track is 60 high, which is the knob's 52 and a margin of 4 on both sides.
    const Box track{.size = {112, kKnobSize + 8}};
    Image& face = AddRounded(toggle, on ? "On" : "Off", on ? Colour::Hex(0x5E9B3F) : kSoot, track, kKnobSize);
    AddKnob(face, on ? kWhite : kFaded, {.anchor = on ? kMiddleRight : kMiddleLeft, .margin = 4});
    if (on) AddIcon(face, "check", 28, kWhite, {.anchor = kMiddleLeft, .position = {18, 0}});
    return face;
}

Widget& AddOptionList(Dropdown& dropdown, Widget& layer) {
    constexpr float kRim = 8;
    const std::vector<std::string>& options = dropdown.Options();
    // Three options give three rows, twenty give 6.5 and a list that scrolls.
    const float rows = std::min(static_cast<float>(options.size()), kMostOptionsInView);
    Image& sheet = layer.Add<Image>("Options", {.size = {kFit, rows * kTouchSize + 2 * kRim}});
    StyleAsWell(sheet);
    sheet.tint = kTimber;
    // Keeps a touch between the options from reaching what lies below the sheet.
    sheet.catches = Catches::Everything;
    sheet.motion = kFadeIn;

    const List list = AddList(sheet, "List", {.box = {.anchor = kFill, .margin = kRim}, .gap = 0});
    for (int i = 0; i < std::ssize(options); ++i) {
        const bool chosen = i == dropdown.Value();
        // With no box given, a row is one touch size high. The sheet's height and the scrolling
        // below count on that and on the gap of 0.
        Button& option = AddCardButton(list.items, fmt::format("Option{}", i));
        option.tint = chosen ? kSaddle : kClear;
        option.hoverTint = kTimber;
        option.Wire(dropdown, &Dropdown::Choose, i);
        AddLabel(option, Literal(options[i]), chosen ? Tinted(kBody, kBrass) : kBody, {.grow = 1});
        if (chosen) AddIcon(option, "check", 32, kBrass);
    }
    // Puts the chosen option near the middle. In a long list floor(6.5 / 2) is 3, so for option 10
    // the view starts at row 7, with three rows above the choice.
    list.view.ScrollTo((static_cast<float>(dropdown.Value()) - std::floor(rows / 2)) * kTouchSize);
    return sheet;
}

}  // namespace

Image& AddSetting(Widget& parent, const Words& caption, std::string_view icon) {
    Image& card = AddCard(parent, "Setting", {.size = {kFit, kSettingHeight}});
    card.flow.padding.right = 8;
    if (!icon.empty()) AddIcon(card, icon, kIconSize, kFaded);
    // The caption takes the free width, so a control added to the returned card ends up at its
    // right.
    AddLabel(card, caption, Wrapped(kBody), {.grow = 1});
    return card;
}

TextField& AddField(Widget& parent, std::string name, const Words& placeholder, std::string_view icon,
                    const Box& box) {
    TextField& field = parent.Add<TextField>(std::move(name), ControlBox(parent, box));
    StyleAsWell(field);
    // The text begins 24 from the left or, with an icon, after 24, the icon's 40 and a gap. The
    // icon is placed by anchor, so this margin is what keeps the text off it.
    Edges margin(kInset, 8);
    if (!icon.empty()) {
        AddIcon(field, icon, kIconSize, kFaded, {.anchor = kMiddleLeft, .position = {kInset, 0}});
        margin.left += kIconSize + kGap;
    }
    Widget& line = AddGroup(field, "Line", {.anchor = kFill, .margin = margin});
    // Cuts off text that is longer than the field.
    line.clips = true;
    field.placeholder = AddLabel(line, placeholder, Tinted(kBody, kFaded.WithAlpha(0.7f)), {.anchor = kFill});
    // Starts with no width, so nothing shows until the field gives it one.
    Image& marker = line.Add<Image>("Caret", {.anchor = kMiddleLeft, .size = {0, 44}});
    marker.tint = kBrass;
    field.marker = marker;
    field.display = AddLabel(line, {}, kBody);
    field.focusRing = AddFrame(field);
    return field;
}

Slider& AddSlider(Widget& parent, std::string name, const Box& box) {
    Slider& slider = parent.Add<Slider>(std::move(name), ControlBox(parent, box));
    slider.tint = kClear;
    const Anchor acrossMiddle{{0, 0.5f}, {1, 0.5f}};
    // The track is inset by 52 / 2 + 8 = 34 at both ends, so the knob stays inside the slider at
    // the lowest and the highest value.
    slider.filled =
        AddBar(slider, "Track", kBrass, {.anchor = acrossMiddle, .margin = {kKnobSize / 2 + 8, 0}});
    // AddBar returns the filled part, and the track is its parent. The knob goes on the track
    // after the fill, so it lies over it.
    slider.track = slider.filled->ParentWidget();
    slider.handle = AddKnob(*slider.track, {1, 0.97f, 0.88f, 1}, {});
    return slider;
}

Dropdown& AddDropdown(Widget& parent, std::string name, std::vector<std::string> options, const Box& box) {
    Dropdown& dropdown = parent.Add<Dropdown>(std::move(name), ControlBox(parent, box));
    StyleAsWell(dropdown);
    dropdown.flow = RowFlow(kGap, {kInset, 0});
    dropdown.caption = AddLabel(dropdown, {}, kBody, {.grow = 1});
    AddIcon(dropdown, "down", 32, kBrass);
    dropdown.buildList = AddOptionList;
    // Comes last, when the caption that shows the choice is in place.
    dropdown.SetOptions(std::move(options));
    return dropdown;
}

Toggle& AddToggle(Widget& parent, std::string name, const Box& box) {
    Toggle& toggle = parent.Add<Toggle>(std::move(name), OrSized(box, {136, kTouchSize}));
    StyleAsRounded(toggle, kClear);
    toggle.hoverTint = kParchment.WithAlpha(0.08f);
    toggle.pressedScale = 0.96f;
    // Both states are drawn as complete faces on a clear toggle, and SetParts takes them in the
    // order on, off.
    Image& on = AddSwitchFace(toggle, true);
    toggle.SetParts(on, AddSwitchFace(toggle, false));
    return toggle;
}

}  // namespace railhead::kit
