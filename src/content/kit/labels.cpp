/*
 * Builds the display-only widgets by adding a widget to the parent and then setting its look.
 * Wording passes through Words, which holds a function that AddLabel runs on the new Text, so
 * plain markup and self-updating labels take the same path. Larger pieces are stacked from smaller
 * ones: a spinner is an icon, an icon is a picture, and a badge is a tag. Where a piece has a
 * backing and a content part, the function returns the part that callers change later, and the
 * backing is reached as its parent.
 */
#include "content/kit/labels.h"

#include "content/kit/surfaces.h"
#include "engine/core/runtime.h"

namespace railhead::kit {
namespace {

constexpr float kBarHeight = 24;
constexpr float kBarRim = 3;
// Far beyond half the height of the shapes that use it (24, 40 and 64 units by default), so their
// ends come out fully round at whatever size a caller gives.
constexpr float kPill = 1000;
constexpr float kTagHeight = 40;

/// A key cap that is drawn only for someone who has the key.
class KeyCap : public Image {
    // Only ever forces `shown` down to 0. While the keyboard is in use the incoming value is left
    // alone, so a fade that is under way still shows.
    void Emphasise(float& shown, float& /*scale*/) const override {
        if (!GetRuntime().GetInput().IsUsingKeyboard()) shown = 0;
    }
};

}  // namespace

Words::Words(std::string markup) {
    // Empty markup stores no function, so IsEmpty() is true and WriteTo leaves the label
    // untouched, just as for default-made Words.
    if (!markup.empty()) write_ = [markup = std::move(markup)](Text& text) { text.SetText(markup); };
}

void Words::WriteTo(Text& text) const {
    if (write_) write_(text);
}

Text& AddLabel(Widget& parent, const Words& words, const TextStyle& style, const Box& box) {
    Text& label = parent.Add<Text>("Label", box);
    label.style = style;
    // Runs after the style is set, so a writer function finds the final style and may change it.
    words.WriteTo(label);
    return label;
}

std::string IconPicture(std::string_view icon) {
    return "icons/" + std::string(icon);
}

Image& AddIcon(Widget& parent, std::string_view icon, float size, Colour colour, const Box& box) {
    // An axis that `box` fixes wins over `size`: a box 30 wide with open height and a size of 48
    // gives 30 by 48.
    Image& image = AddPicture(parent, IconPicture(icon), OrSized(box, Vec2(size)));
    image.GetObject().name = "Icon";
    image.tint = colour;
    return image;
}

Image& AddPicture(Widget& parent, std::string picture, const Box& box) {
    Image& image = parent.Add<Image>("Picture", box);
    image.picture = std::move(picture);
    image.keepsAspect = true;
    return image;
}

Preview& AddPreview(Widget& parent, Ref<PreviewCamera> camera, const Box& box) {
    Preview& preview = parent.Add<Preview>("Preview", box);
    preview.camera = std::move(camera);
    return preview;
}

Image& AddSpinner(Widget& parent, float size, const Box& box) {
    Image& spinner = AddIcon(parent, "spinner", size, kBrass, box);
    spinner.GetObject().name = "Spinner";
    spinner.motion = {.easeIn = kFadeIn.easeIn, .spin = 400};
    return spinner;
}

Image& AddBar(Widget& parent, std::string name, Colour colour, const Box& box) {
    Image& track = AddRounded(parent, std::move(name), kSoot, OrSized(box, {kFit, kBarHeight}), kPill);
    // The rim insets the fill on every edge, so the default track of 24 leaves a bar 18 high. The
    // bar is the track's child and moves with it.
    Image& bar = AddRounded(track, "Fill", colour, {.anchor = kFill, .margin = kBarRim}, kPill);
    bar.shade = {0.74f, 0.72f, 0.72f, 1};
    return bar;
}

Image& AddRing(Widget& parent, std::string name, Colour colour, const Box& box) {
    constexpr float kLargestThickRing = 96;
    Image& ring = parent.Add<Image>(std::move(name), box);
    // Widths up to and including 96 get the thick ring. A width left at kFit is ruled out first,
    // since it is a marker and not a length, and gets the thin one.
    ring.picture = box.size.x != kFit && box.size.x <= kLargestThickRing ? "ui/thick_ring" : "ui/ring";
    ring.tint = colour;
    ring.fill = Fill::Clockwise;
    return ring;
}

Text& AddCounter(Widget& parent, std::string_view icon, const Words& words, Colour iconColour,
                 const Box& box) {
    Image& pill = AddPlate(parent, "Counter", OrSized(box, {kFit, 64}));
    pill.corner = kPill;
    // Replaces only the plate's padding. Its gap of 12 and its centring stay.
    pill.flow.padding = {12, 0, 24, 0};
    AddIcon(pill, icon, 44, iconColour);
    return AddLabel(pill, words, Sized(kHeading, 32));
}

Text& AddTag(Widget& parent, const Words& words, Colour colour, const Box& box) {
    Image& tag = AddRounded(parent, "Tag", colour, OrSized(box, {kFit, kTagHeight}), kPill);
    tag.flow = RowFlow(0, {13, 0}, Align::Centre);
    return AddLabel(tag, words, {.font = Font::Bold, .size = 24, .colour = kSoot, .upperCase = true});
}

Text& AddBadge(Widget& parent, const Words& words) {
    Text& count = AddTag(parent, words, kOtherSide,
                         {.anchor = kTopRight.Centred(), .position = {-8, -8}, .floating = true});
    // The tag is the text's parent, so it is renamed through the text. The name and the white
    // lettering are set afterwards because AddTag has already chosen its own.
    count.ParentWidget()->GetObject().name = "Badge";
    count.style.colour = kWhite;
    return count;
}

Image& AddKeyHint(Widget& parent, const Words& key, const Box& box) {
    KeyCap& cap = parent.Add<KeyCap>("KeyHint", OrSized(box, {kFit, kTagHeight}));
    // Set after the caller's box is copied in, so a key hint floats whatever that box says.
    cap.box.floating = true;
    cap.picture = "ui/button";
    cap.corner = 14;
    cap.tint = {1.05f, 1, 0.9f, 1};
    cap.flow = RowFlow(0, {13, 0, 13, 3}, Align::Centre);
    AddLabel(cap, key, {.font = Font::Bold, .size = 22, .colour = kSoot, .upperCase = true});
    return cap;
}

}  // namespace railhead::kit
