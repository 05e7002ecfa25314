/*
 * Makes the kit's buttons and the tab strip. The button functions share AddBareButton for size,
 * press effect and layout; AddButton and AddIconButton then add their parts and let SetTone colour
 * them. SetTone can be called again at any time, and Tabs does so to mark the chosen tab. Parts
 * must be added before SetTone runs, since it colours those that exist at that moment.
 */
#include "content/kit/buttons.h"

#include "content/kit/surfaces.h"

namespace railhead::kit {
namespace {

// These belong to the button's picture.
constexpr float kButtonCorner = 24;
// Also used as padding at the bottom, so that icon and label are centred on the face above the
// lip.
constexpr float kButtonLip = 6;

constexpr float kPressedScale = 0.96f;
/// The parts of a button as fractions of its height.
constexpr float kLabelShare = 0.37f;
// A button 100 high gets a label of 37, an icon of 50 and 36 of space at either side.
constexpr float kIconShare = 0.5f;
constexpr float kSideShare = 0.36f;

constexpr Colour kQuietHover = kParchment.WithAlpha(0.14f);

// Secondary has no case of its own and takes the default colour.
Colour FaceOf(Tone tone) {
    switch (tone) {
        case Tone::Primary:
            return Colour::Hex(0xFFCB45);
        case Tone::Accept:
            return Colour::Hex(0x6FAE4C);
        case Tone::Danger:
            return Colour::Hex(0xD4543C);
        case Tone::Quiet:
            return kClear;
        default:
            return Colour::Hex(0x9A6840);
    }
}

Button& AddBareButton(Widget& parent, std::string name, const Box& box) {
    Button& button = parent.Add<Button>(std::move(name), OrSized(box, {kFit, kTouchSize}));
    button.pressedScale = kPressedScale;
    button.flow = RowFlow(12, {0, 0, 0, kButtonLip}, Align::Centre);
    return button;
}

}  // namespace

// Sets each property it touches for either outcome, so a button can go from quiet to solid and
// back with nothing left over from the former tone.
void SetTone(Button& button, Tone tone) {
    const bool quiet = tone == Tone::Quiet;
    button.picture = quiet ? "ui/disc" : "ui/button";
    button.corner = quiet ? kCorner : kButtonCorner;
    button.tint = FaceOf(tone);
    button.shade = {0.95f, 0.84f, 0.76f, 1};
    // Reads the tint set just above, so the two lines must stay in this order.
    button.hoverTint = quiet ? kQuietHover : Lerp(button.tint, kWhite, 0.2f);
    button.flow.padding.bottom = quiet ? 0 : kButtonLip;

    const bool darkInk = tone == Tone::Primary;
    const Colour ink = darkInk ? kLeather : kParchment;
    if (button.icon) button.icon->tint = ink;
    // An icon button has no label and stops here. Whatever should apply to buttons without one
    // belongs above this line.
    if (!button.label) return;
    button.label->style.colour = ink;
    button.label->style.shadow = 2;
    button.label->style.edgeColour = darkInk ? kWhite.WithAlpha(0.35f) : kSoot.WithAlpha(0.55f);
}

Button& AddButton(Widget& parent, std::string name, const Words& words, const ButtonLook& look) {
    Button& button = AddBareButton(parent, std::move(name), look.box);
    // Read from the button and not from the look, because an open height has been replaced by the
    // touch size by now.
    const float height = button.box.size.y;
    button.flow.padding.left = button.flow.padding.right = height * kSideShare;
    if (!look.icon.empty()) button.icon = AddIcon(button, look.icon, height * kIconShare);
    button.label = AddLabel(button, words,
                            {.font = Font::Heading,
                             .size = height * kLabelShare,
                             .align = Align::Centre,
                             .upperCase = true,
                             .smallest = 0.55f});
    // Comes last, as the icon and label must exist to get their ink.
    SetTone(button, look.tone);
    return button;
}

Button& AddIconButton(Widget& parent, std::string name, std::string_view icon, Tone tone, const Box& box) {
    Button& button = AddBareButton(parent, std::move(name), OrSized(box, Vec2(kTouchSize)));
    button.icon = AddIcon(button, icon, button.box.size.y * 0.55f);
    SetTone(button, tone);
    return button;
}

Button& AddCardButton(Widget& parent, std::string name, const Box& box) {
    Button& button = AddBareButton(parent, std::move(name), box);
    StyleAsCard(button);
    // A card is large, so it shrinks less: at 800 wide, the usual 0.96 would take off 32, this
    // takes off 12.
    button.pressedScale = 0.985f;
    return button;
}

Button& Tabs::AddTab(std::string name, const Words& words, Ref<Widget> page) {
    Button& button = AddButton(*this, std::move(name), words, {.box = {.grow = 1}});
    button.flow.padding.left = button.flow.padding.right = kGap;
    button.label->style.size = 28;
    // The size before the push is the new tab's index, so the first tab gets 0. Tabs are not
    // removed or moved, so the number stays right.
    button.Wire(*this, &Tabs::Choose, static_cast<int>(tabs_.size()));
    tabs_.push_back({button, std::move(page)});
    // Hides the new tab's page at once unless the tab is the chosen one.
    ShowChoice();
    return button;
}

// Ignores the current choice and any index outside the strip: with three tabs, -1 and 3 do
// nothing. Listeners are told after the pages have been switched, so they find the new page
// showing.
void Tabs::Choose(int index) {
    if (index == chosen_ || index < 0 || index >= std::ssize(tabs_)) return;
    chosen_ = index;
    ShowChoice();
    changed.Raise(index);
}

// Brings buttons and pages in line with chosen_. A page should belong to one tab, since a later
// tab that is not chosen would hide it again.
void Tabs::ShowChoice() {
    for (int i = 0; i < std::ssize(tabs_); ++i) {
        const auto& [button, page] = tabs_[i];
        SetTone(*button, i == chosen_ ? Tone::Secondary : Tone::Quiet);
        // Must follow SetTone, which has just given the label its normal ink.
        if (i != chosen_) button->label->style.colour = kFaded;
        if (page) page->SetVisible(i == chosen_);
    }
}

Tabs& AddTabs(Widget& parent, std::string name, const Box& box) {
    Tabs& tabs = parent.Add<Tabs>(std::move(name), OrSized(box, {kFit, kTouchSize}));
    StyleAsRounded(tabs, kSoot);
    tabs.flow = RowFlow(0);
    return tabs;
}

}  // namespace railhead::kit
