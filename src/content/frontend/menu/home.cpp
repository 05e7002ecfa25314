/*
 * Builds the home screen: a column of notes on the left, news on the top right, shortcuts and the
 * play column at the bottom, and the menu bar. Widgets that the menu shows, hides or fills later
 * are stored in its fields as they are made, while the dialogs they open go on the overlays. Rows
 * and columns left open for other builders come back in the Home.
 */
#include "content/frontend/menu/home.h"

#include "content/frontend/community/profile.h"
#include "content/frontend/menu/menu_bar.h"
#include "game/backend/gateway/title_data.h"
#include "game/backend/notices/message_of_the_day.h"
#include "game/frontend/dialogs/animate_in_delay.h"
#include "game/frontend/menu/persistent_menu_manager.h"

namespace railhead {
namespace {

using namespace kit;
using Menu = PersistentMenuManager;

constexpr float kSideWidth = 480;
// The top edge is the bar's 104 and 24 of air, 128 in all; the other sides keep the screen's
// margin.
constexpr Edges kBelowBar{kScreenMargin, kMenuBarHeight + 24, kScreenMargin, kScreenMargin};
constexpr Vec2 kTileSize{192, 160};
constexpr TextStyle kNoteText = Sized(kParagraph, 26);

/// A dark card over the set: a column that starts with an icon and a heading, which it returns.
Text& StyleAsNote(Image& card, std::string_view icon, const Words& heading) {
    // Works for buttons as well as plain images: the recruit note passes a Button. The heading may
    // be empty, in which case the returned label is there to be filled later.
    StyleAsRounded(card, kLeather.WithAlpha(0.92f));
    card.flow = ColumnFlow(8, {24, 20});
    card.motion = kDropIn;
    Widget& row = AddRow(card, {}, 12);
    AddIcon(row, icon, 36, kBrass);
    return AddLabel(row, heading, kSection, {.grow = 1});
}

/// A dialog that only tells something.
Dialog AddNotice(Widget& overlays, Menu& menu, std::string name, const Words& title, const Words& body) {
    const Dialog dialog = AddDialog(overlays, std::move(name), title, body, 960);
    Button& okay =
        AddButton(dialog.buttons, "Okay", Tr("okay"), {.tone = Tone::Primary, .box = {.size = {360, kFit}}});
    okay.Wire(menu, &Menu::TogglePanel, Ref<Object>(dialog.modal.GetObject()));
    // Okay is the notice's one way out: a dismissal clicks it, so TogglePanel runs once by either
    // route. Hiding the modal here as well would make the toggle act on a panel already closed.
    dialog.modal.dismissed.Subscribe(okay, &Button::Click);
    return dialog;
}

Button& AddTile(Widget& row, std::string name, std::string_view icon, const Words& words) {
    Button& tile = AddIconButton(row, std::move(name), icon, Tone::Secondary, {.size = kTileSize});
    // Turns the icon button's row into a column with the words under the icon. Of the tile's
    // height of 160, the padding takes 8 and 14; the icon's 76, the gap of 4 and the label's 36
    // need 116 of the 138 left.
    tile.icon->box.size = Vec2(76);
    tile.flow = ColumnFlow(4, {12, 8, 12, 14}, Align::Centre);
    tile.label = AddLabel(tile, words, Centred(Sized(kTitle, 24)), {.size = {kFit, 36}});
    return tile;
}

Widget& AddShortcuts(Widget& screen, Menu& menu) {
    Widget& row = AddRow(screen, {.anchor = kBottomLeft, .margin = kScreenMargin});
    row.motion = kRiseIn;
    Button& customize = AddTile(row, "SkinCustomizerButton", "hat", Tr("customize"));
    menu.SkinCustomizerButton = customize.Wire(menu, &Menu::OpenSkinCustomizerPanel, true).GetObject();
    AddTile(row, "OperatorsButton", "gun", Tr("operators")).Wire(menu, &Menu::ToggleWeaponSelection);

    Button& progression = AddTile(row, "ProgressionButton", "medal", Tr("progression"));
    // The panel is read from the menu at the press, not at the wiring, so one that is assigned
    // after this code has run is still found.
    progression.Wire([&menu] { menu.ToggleProgressionPanel(menu.progressionPanel); });
    // Pins the middle of the bubble's lower edge to the middle of the tile's upper edge, 12
    // higher. Floating keeps it out of the tile's column, where it would push the icon and label
    // about.
    const Box above{.anchor = {{0.5f, 1}, {0.5f, 1}, {0.5f, 0}}, .position = {0, 12}, .floating = true};
    // AddTag returns the text; the bubble to move and hide is the widget around it.
    Widget& bubble = *AddTag(progression, Tr("view_progress"), kBrass, above).ParentWidget();
    bubble.motion.pulse = 0.05f;
    bubble.SetVisible(false);
    bubble.GetObject().Add<AnimateInDelay>();
    menu.viewProgressBubble = bubble.GetObject();
    return row;
}

void AddNewsButtons(Widget& column, Widget& overlays, Menu& menu) {
    Widget& row = AddRow(column, {}, 12, Align::End);

    const Dialog rewards =
        AddNotice(overlays, menu, "BetaRewards", Tr("beta_rewards"), Tr("beta_rewards_info"));
    // AddNotice puts a single button in this row, so the first one found is Okay.
    rewards.buttons.GetObject().GetInChildren<Button>()->shortcut = Key::Escape;
    AddGradeRewards(rewards);
    Button& gift = AddIconButton(row, "BetaRewardsButton", "gift", Tone::Accept);
    gift.Wire(menu, &Menu::ActivateGameObject, Ref<Object>(rewards.modal.GetObject()));
    menu.betaRewardsButton = gift.GetObject();

    // A link that title data lacks becomes an empty string, and the button is then hidden. This is
    // decided once, when the home screen is built.
    menu.communityLinkUrl = title::Text(title::kCommunityLink).value_or("");
    AddIconButton(row, "CommunityButton", "chat")
        .Wire(menu, &Menu::LinkToDiscordPopUp)
        .SetVisible(!menu.communityLinkUrl.empty());

    // Roadmap is set before the button's wiring reads it; the other order would pass on an unset
    // panel.
    menu.Roadmap = AddNotice(overlays, menu, "Roadmap", Tr("roadmap"), Tr("roadmap_info")).modal.GetObject();
    AddIconButton(row, "RoadmapButton", "map").Wire(menu, &Menu::TogglePanel, menu.Roadmap);

    // A full page rather than a notice, as the history is a list. Its buttons pass an explicit
    // true or false instead of toggling.
    const Page versions = AddPage(overlays, "VersionHistory", Tr("version_history"),
                                  {.icon = "history", .width = 1120, .coversBar = true});
    menu.VersionHistory = versions.root.GetObject();
    menu.versionHistory = AddLabel(AddList(versions.body, "Versions").items, {}, kParagraph);
    versions.close.Wire(menu, &Menu::OpeVersionHistoryPanel, false);
    AddIconButton(row, "VersionHistoryButton", "history").Wire(menu, &Menu::OpeVersionHistoryPanel, true);
}

void AddNews(Widget& screen, Widget& overlays, Menu& menu) {
    Widget& column =
        AddColumn(screen, {.anchor = kTopRight, .size = {kSideWidth, kFit}, .margin = kBelowBar}, 12);
    Image& box = column.Add<Image>("MessageOfTheDay");
    StyleAsNote(box, "bell", Tr("news"));
    // The component sits on the column, though the text it fills is inside the box.
    column.GetObject().Add<MessageOfTheDay>().textComponent = AddLabel(box, {}, kNoteText);
    AddNewsButtons(column, overlays, menu);
}

// Makes a pair: the full notice on the overlays and a hidden card in the column that toggles it.
// The card's heading and text start empty and are kept in the menu's fields.
void AddRecruitNote(Widget& column, Widget& overlays, Menu& menu) {
    menu.WelcomePanel =
        AddNotice(overlays, menu, "WelcomePanel", Tr("recruit_title"), Tr("recruit_info")).modal.GetObject();
    Button& note = column.Add<Button>("WelcomePanelMenu");
    menu.WelcomeTextTitle = StyleAsNote(note, "star", {});
    menu.WelcomeText = AddLabel(note, {}, kNoteText);
    note.Wire(menu, &Menu::TogglePanel, menu.WelcomePanel).SetVisible(false);
    menu.WelcomePanelMenu = note.GetObject();
}

// Returns the row of answers, which holds just the refusal so far. BuildHome passes it on, so that
// the accepting button can be added by whoever can start the tutorial.
Widget& AddTutorialOffer(Widget& column, Menu& menu) {
    Image& note = column.Add<Image>("WelcomePanel2");
    StyleAsNote(note, "target", Tr("tutorial_offer"));
    AddLabel(note, Tr("tutorial_offer_info"), kNoteText);
    note.SetVisible(false);
    menu.WelcomePanel2 = note.GetObject();
    Widget& answers = AddRow(note, {}, 12);
    AddIconButton(answers, "Later", "close").Wire(menu, &Menu::TogglePanel, menu.WelcomePanel2);
    return answers;
}

}  // namespace

Home BuildHome(Widget& screen, Widget& overlays, Menu& menu) {
    Widget& side = AddColumn(screen, {.anchor = kTopLeft, .size = {kSideWidth, kFit}, .margin = kBelowBar});
    side.motion = kDropIn;
    menu.Stats = side.GetObject();
    // Two stacks share the side column: the usual one, with stats, recruit note and tutorial offer
    // from top to bottom, and the party's, which starts hidden. Hiding one lets the other move up.
    Widget& usual = AddColumn(side, {}, 12);
    Widget& party = AddColumn(side, {}, 12);
    party.SetVisible(false);
    Widget& stats = AddColumn(usual, {}, 12);
    menu.VerticalStats = stats.GetObject();
    AddRecruitNote(usual, overlays, menu);
    Widget& tutorialOffer = AddTutorialOffer(usual, menu);

    AddNews(screen, overlays, menu);
    Widget& shortcuts = AddShortcuts(screen, menu);
    Widget& play =
        AddColumn(screen, {.anchor = kBottomRight, .size = {kSideWidth, kFit}, .margin = kScreenMargin});
    play.motion = kRiseIn;
    Widget& free = AddGroup(screen, "Free");
    const MenuBar bar = BuildMenuBar(screen, menu);
    // The values are matched by position, so their order must follow Home's members.
    return {bar.level, bar.purse, stats, party, shortcuts, play, tutorialOffer, free};
}

}  // namespace railhead
