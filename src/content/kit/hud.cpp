/*
 * Makes the round controls for a match: a stick with its touch area, and an action button with a
 * ring for progress. These functions set looks and layout, and return the parts so that the caller
 * can add the behaviour.
 */
#include "content/kit/hud.h"

namespace railhead::kit {
namespace {

constexpr float kStickSize = 256;
constexpr float kHandleSize = 112;
constexpr float kActionSize = 136;

}  // namespace

Stick AddStick(Widget& parent, std::string name, const Box& area, const Anchor& corner, Vec2 rest) {
    Widget& touchArea = parent.Add(std::move(name), area);
    touchArea.catches = Catches::TouchOnly;
    Image& base = touchArea.Add<Image>(
        "Base", {.anchor = corner.Centred(), .position = rest, .size = Vec2(kStickSize)});
    base.picture = "ui/stick_base";
    Image& handle = base.Add<Image>("Handle", {.size = Vec2(kHandleSize)});
    handle.picture = "ui/stick_handle";
    base.tint = handle.tint = kParchment.WithAlpha(0.85f);
    return {touchArea, base, handle};
}

ActionButton AddActionButton(Widget& parent, std::string name, std::string_view icon, const Box& box) {
    // The width sets everything else: at 200 the icon is 104 and the rings are inset by 6. An open
    // height takes the same value, which keeps the button round.
    const float size = box.size.x == kFit ? kActionSize : box.size.x;
    Button& button = parent.Add<Button>(std::move(name), OrSized(box, Vec2(size)));
    button.picture = "ui/disc";
    button.tint = kLeather.WithAlpha(0.85f);
    button.hoverTint = kSaddle;
    button.pressedScale = 0.92f;
    button.disabledOpacity = 0.6f;
    button.icon = AddIcon(button, icon, size * 0.52f);
    const Box rim{.anchor = kFill, .margin = size * 0.03f};
    AddRing(button, "Rim", kTimber, rim);
    // Has the same box as the rim and is added after it, so the brass covers the rim as it fills.
    Image& progress = AddRing(button, "Progress", kBrass, rim);
    progress.fillAmount = 0;
    return {button, progress};
}

void AddShortcut(Button& button, Key key, const Words& keyName) {
    button.shortcut = key;
    // Held by its middle and moved 4 down, so the hint straddles the button's lower edge.
    AddKeyHint(button, keyName, {.anchor = kBottom.Centred(), .position = {0, -4}});
}

}  // namespace railhead::kit
