/*
 * Builds the strip along the top of the menu: the account button, the level, a hidden wordmark,
 * then the purse and a run of icons on the right. The icons come from a table that pairs each
 * button's field in the menu with the method that opens its panel. The level and purse rows are
 * returned empty for others to fill.
 */
#include "content/frontend/menu/menu_bar.h"

#include "content/frontend/menu/page.h"
#include "game/frontend/menu/persistent_menu_manager.h"

namespace railhead {
namespace {

using namespace kit;
using Menu = PersistentMenuManager;

constexpr float kWidestName = 360;

/// One of the icons on the bar's right.
struct Entry {
    const char* name;
    const char* icon;
    // Pointers to members, so one loop can both store the button and wire it. A new icon needs an
    // entry here and a matching field and method in the menu.
    Ref<Button> Menu::*button;
    void (Menu::*open)(bool);
};

constexpr Entry kEntries[] = {
    {"DevSettingsButton", "wrench", &Menu::DevSettingsButton, &Menu::OpenDeveloperPanel},
    {"AchievementsButton", "trophy", &Menu::achievementsButton, &Menu::OpenAchievements},
    {"CombatRecordButton", "record", &Menu::CombatRecordButton, &Menu::OpenCombatRecordPanel},
    {"LeaderboardButton", "podium", &Menu::LeaderboardButton, &Menu::OpenLeaderboardPanel},
    {"FriendsListButton", "friends", &Menu::FriendsListButton, &Menu::OpenFriendsList},
    {"MessageButton", "mail", &Menu::MessageButton, &Menu::OpenMessagePanel},
    {"SettingsButton", "settings", &Menu::SettingsButton, &Menu::OpenSettingsPanel},
};

Image& AddStrip(Widget& parent) {
    Image& strip = parent.Add<Image>("MenuBar", {.anchor = kAlongTop, .size = {kFit, kMenuBarHeight}});
    strip.tint = kSaddle;
    strip.shade = {0.55f, 0.55f, 0.58f, 1};
    strip.catches = Catches::Everything;
    // The lower padding of 4 equals the height of the edge below, which floats and so takes no
    // room in the row.
    strip.flow = RowFlow(8, {kGap, 0, kGap, 4});
    Image& edge = strip.Add<Image>("Edge", {.anchor = kAlongBottom, .size = {kFit, 4}, .floating = true});
    edge.tint = kTimber;
    return strip;
}

}  // namespace

Button& AddBarButton(Widget& parent, std::string name, std::string_view icon, const Words& words) {
    Button& button =
        words.IsEmpty()
            ? AddIconButton(parent, std::move(name), icon, Tone::Quiet, {.size = {96, kTouchSize}})
            : AddButton(parent, std::move(name), words, {.tone = Tone::Quiet, .icon = icon});
    // Both tints are brass and differ in opacity alone: nothing at rest, a fifth under the
    // pointer.
    button.tint = kBrass.WithAlpha(0);
    button.hoverTint = kBrass.WithAlpha(0.2f);
    const Box under{.anchor = kAlongBottom, .size = {kFit, 6}, .margin = {kGap, 0}, .floating = true};
    AddRounded(button, "Marker", kBrass, under, 3).SetVisible(false);
    return button;
}

MenuBar BuildMenuBar(Widget& parent, Menu& menu) {
    Image& strip = AddStrip(parent);

    // The space picks the branch that makes a label, which is restyled below; without words there
    // would be just an icon.
    Button& account = AddBarButton(strip, "AccountButton", "user", " ");
    account.flow.padding.left = kGap;
    account.flow.along = Align::Start;
    account.box.size.x = kWidestName;
    account.label->style = Sized(kName, 34);
    menu.AccountButton = account.Wire(menu, &Menu::OpenAccountSettingsPanel, true);

    Widget& level = AddRow(strip);
    menu.TierBar = level.GetObject();
    Text& wordmark = AddLabel(strip, "Railhead", Tinted(Sized(kTitle, 40), kBrass));
    wordmark.SetVisible(false);
    menu.TierProgressionBack = wordmark.GetObject();

    // Takes up the slack, which pushes the purse and the icons to the right.
    AddSpacer(strip);
    Widget& purse = AddRow(strip);
    purse.flow.padding.right = kGap;
    for (const Entry& entry : kEntries) {
        menu.*entry.button = AddBarButton(strip, entry.name, entry.icon).Wire(menu, entry.open, true);
    }
    // Must follow the loop, which sets this field.
    menu.DevSettingsButton->SetVisible(false);
    return {level, purse};
}

}  // namespace railhead
