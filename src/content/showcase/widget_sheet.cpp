/*
 * Lays out a sheet of sample widgets in three columns: settings, lists with mixed texts, and
 * buttons with readouts. BuildWidgetSheet makes the screen and the row first, then hands a fresh
 * column to AddSettings, AddLists and AddButtons in turn. The dialog and the toast go on the
 * canvas that holds the column, so a column must be in place before it is filled. The values are
 * fixed samples, and the few buttons that are wired do no more than show or hide widgets of the
 * sheet.
 */
#include "content/showcase/widget_sheet.h"

#include "content/kit/kit.h"
#include "engine/core/assets.h"
#include "engine/core/runtime.h"
#include "engine/model/model.h"
#include "engine/view/camera.h"
#include "engine/view/model_objects.h"

namespace railhead {
namespace {

using namespace kit;

// Used both between the columns and between the parts within one, so the gaps match in both
// directions.
constexpr float kSpacing = 24;

// The three columns have the same grow, so none is favoured when the width is shared out.
Widget& AddSheetColumn(Widget& sheet) {
    return AddColumn(sheet, {.grow = 1}, kSpacing);
}

// Labels come in several scripts on purpose, while the widgets' own names stay in English.
// Controls are given a state where the default would show little, such as the toggle that is on
// and the slider at 0.65.
void AddSettings(Widget& column) {
    Image& panel = AddTitledPanel(column, "Settings", "Settings", "settings", {.grow = 1}).panel;
    Tabs& tabs = AddTabs(panel, "Tabs");
    tabs.AddTab("Game", "Game");
    tabs.AddTab("Sound", "Звук");
    tabs.AddTab("Account", "账户");
    AddToggle(AddSetting(panel, "Music", "music"), "Music").SetOn(true);
    AddToggle(AddSetting(panel, "Голосовой чат", "mic"), "Voice");
    AddSlider(AddSetting(panel, "音量", "sound"), "Volume", {.size = {280, kFit}}).SetValue(0.65f);
    AddDropdown(AddSetting(panel, "언어", "globe"), "Language",
                {"English", "Deutsch", "Español", "Français", "Русский", "中文", "日本語", "한국어"},
                {.size = {280, kFit}});
    AddField(panel, "Mail", "E-mail address", "mail");
    TextField& password = AddField(panel, "Password", "Password", "lock");
    // The sample text is there to show how a masked field draws its contents.
    password.masked = true;
    password.SetText("high noon");
}

// The name passes through Literal and the status does not. One sample name has bold tags in it,
// which shows how a player's name with markup comes out. Being online decides both the colour of
// the icon and whether the row gets its tag.
void AddFriend(Widget& list, const char* name, const char* status, bool online) {
    Button& row = AddCardButton(list, name);
    AddIcon(row, "user", 48, online ? kGood : kTimber);
    Widget& lines = AddColumn(row, {.grow = 1}, 0);
    AddLabel(lines, Literal(name), kName);
    AddLabel(lines, status, kCaption);
    if (online) AddTag(row, "Party");
}

void AddLists(Widget& column) {
    Image& panel = AddPanel(column, "Friends", {.grow = 1});
    AddLabel(panel, "Friends · Друзья · 好友 · 친구", kSection);
    Widget& friends = AddList(panel, "FriendList").items;
    AddFriend(friends, "Calamity <b>Joan</b>", "In the menu", true);
    AddFriend(friends, "Шериф Пётр", "В бою", true);
    AddFriend(friends, "荒野のガンマン", "オフライン", false);
    AddFriend(friends, "황야의 무법자", "오프라인", false);
    AddFriend(friends, "西部牛仔", "离线", false);
    // Tests how a row copes with a name wider than itself.
    AddFriend(friends, "Someone with a name that is far too long for any row", "Offline", false);

    Image& text = AddPanel(column, "Texts");
    AddLabel(text, "Größe, façade, şafak", kHeading);
    // One paragraph mixes scripts with bold, colour, link and size tags, so that line breaking and
    // markup can be seen together.
    AddLabel(
        text,
        "Push the <color=orange><b>cart</b></color> home. Толкайте <b>вагонетку</b> к базе. 把矿车推到终点。"
        "トロッコを押そう。수레를 끝까지 미세요. <link=rules><color=lightblue>Rules</color></link> "
        "<size=22>(small print)</size>",
        kParagraph);
    // Nothing is added to this list, so that its text and icon for the empty state can be seen.
    AddList(AddPanel(column, "Inbox", {.size = {kFit, 264}}), "Letters",
            {.whenEmpty = "No letters yet", .emptyIcon = "mail"});
}

// Shows a model inside the interface, followed by the gauges. The studio is created through the
// scene and not as a child of the panel, so it does not belong to the sheet's own tree.
void AddReadouts(Widget& panel) {
    Object& studio = panel.GetObject().GetScene().Create("Studio");
    CreateModel(studio, panel.GetRuntime().GetAssets().Get<Model>("props/barrel"));
    PreviewCamera& camera = studio.Add<PreviewCamera>();
    camera.fitToContent = camera.still = true;

    Widget& row = AddRow(panel);
    Image& tile = AddRounded(row, "Tile", kSaddle, {.size = {152, 152}});
    AddPreview(tile, camera, {.anchor = kFill, .margin = 8});
    AddFrame(tile);
    Widget& gauges = AddColumn(row, {.grow = 1});
    Widget& figures = AddRow(gauges);
    AddCounter(figures, "coin", "1,250");
    AddSpinner(figures, 56);
    AddRing(figures, "Ring", kOwnSide, {.size = {56, 56}}).fillAmount = 0.7f;
    AddBar(gauges, "Experience", kBrass).fillAmount = 0.4f;
    AddBar(gauges, "Health", kGood).fillAmount = 0.85f;
}

void AddButtons(Widget& column) {
    Image& panel = AddPanel(column, "Buttons", {.grow = 1});
    AddReadouts(panel);
    // The dialog hangs from the canvas instead of the column, so it is not part of the column's
    // flow.
    const Dialog dialog = AddDialog(*column.FindCanvas(), "Dialog", "Leave the match?",
                                    "Your team will have to push the cart without you.");
    // Holds a Ref of its own, because the local dialog is gone by the time a button is pressed.
    const auto close = [modal = Ref<Modal>(dialog.modal)] { modal->SetVisible(false); };
    AddButton(dialog.buttons, "Stay", "Stay", {.box = {.grow = 1}}).Wire(close);
    AddButton(dialog.buttons, "Go", "Leave", {.tone = Tone::Danger, .box = {.grow = 1}}).Wire(close);

    Widget& first = AddRow(panel);
    AddButton(first, "Shop", "Магазин", {.box = {.grow = 1}});
    AddButton(first, "Locked", "잠김", {.icon = "lock", .box = {.grow = 1}}).interactable = false;
    Widget& second = AddRow(panel);
    AddButton(second, "Accept", "承認", {.tone = Tone::Accept, .icon = "check", .box = {.grow = 1}});
    // Opens the dialog again after either of its buttons has closed it, so it can be looked at
    // repeatedly.
    AddButton(second, "Leave", "Leave", {.tone = Tone::Danger, .box = {.grow = 1}})
        .Wire(dialog.modal, &Widget::SetVisible, true);
    Widget& icons = AddRow(panel);
    AddBadge(AddIconButton(icons, "Inbox", "mail"), "3");
    const Toast toast = AddToast(*column.FindCanvas(), "Toast");
    toast.bar.tint = kGood;
    toast.text.SetText("Friend request sent");
    AddIconButton(icons, "Befriend", "add_friend").Wire(toast.bar, &Widget::SetVisible, true);
    AddIconButton(icons, "Wardrobe", "hat", Tone::Quiet);
    AddSpacer(icons);
    const ActionButton ultimate = AddActionButton(icons, "Ultimate", "ultimate", {.size = {112, 112}});
    ultimate.progress.fillAmount = 0.3f;
    AddShortcut(ultimate.button, Key::Q, "Q");

    Widget& grid = AddList(panel, "Icons", {.cell = {56, 56}}).items;
    for (const char* icon : {"skull", "heart", "ammo", "roll", "shield", "melee", "turret", "cart", "flag",
                             "clock", "party", "chat", "shop", "badge", "warning", "no_connection"}) {
        AddIcon(grid, icon);
    }

    AddLabel(column, "Victory!", kBanner);
    AddButton(column, "Play", "Play", {.tone = Tone::Primary, .icon = "play", .box = {.size = {kFit, 152}}});
}

}  // namespace

void BuildWidgetSheet(Object& root) {
    Canvas& screen = AddScreen(root);
    Image& backdrop = screen.Add<Image>("Backdrop", {.anchor = kFill});
    backdrop.tint = Colour::Hex(0xE3B778);
    backdrop.shade = Colour::Hex(0xD8B8A8);
    Widget& sheet = AddRow(screen, {.anchor = kFill, .margin = kScreenMargin}, kSpacing);
    // The row runs sideways, so stretching across it gives the columns the full height.
    sheet.flow.across = Align::Stretch;
    AddSettings(AddSheetColumn(sheet));
    AddLists(AddSheetColumn(sheet));
    AddButtons(AddSheetColumn(sheet));
}

}  // namespace railhead
