/*
 * Builds the matchmaking object and the widgets of the home screen that belong to it. The object
 * is made first, because the buttons are wired to its methods and the notices are kept in its
 * fields. The notices start hidden and the practice and play buttons start disabled, so the screen
 * changes only through those stored references. The room screen is built last, onto the same
 * object.
 */
#include "content/frontend/menu/shell.h"
#include "content/matchmaking/match_making_screens.h"
#include "game/frontend/menu/persistent_menu_manager.h"
#include "game/matchmaking/match_making.h"

namespace railhead {
namespace {

using namespace kit;

constexpr TextStyle kNoticeText = Sized(kParagraph, 26);
constexpr float kPlayHeight = 128;

/// A dark card that says something about the connection. Starts hidden.
Image& AddNotice(Widget& column, std::string name, const Words& words, std::string_view icon = {}) {
    Image& card = column.Add<Image>(std::move(name));
    StyleAsRounded(card, kLeather.WithAlpha(0.92f));
    card.flow = RowFlow(12, {20, 16});
    card.motion = kRiseIn;
    // Without an icon the card gets a spinner, which suits a wait such as "ConnectingToServer".
    // With one, such as "warning" for "OldVersion", it shows that picture instead.
    if (icon.empty()) {
        AddSpinner(card, 36);
    } else {
        AddIcon(card, icon, 36, kBrass);
    }
    AddLabel(card, words, kNoticeText, {.grow = 1});
    card.SetVisible(false);
    return card;
}

/// A hint that opens its explanation, which is its first child.
Widget& AddPoorConnection(Widget& column, MatchMaking& matchMaking) {
    Widget& hint = AddColumn(column, {}, 8);
    hint.GetObject().name = "PoorConnection";
    AddNotice(hint, "Detail", Tr("poor_connection_info"), "info");
    AddButton(hint, "ShowDetail", Tr("poor_connection"), {.icon = "signal"})
        .Wire(matchMaking, &MatchMaking::PoorConnection);
    // The hint and its explanation are hidden separately. Showing the hint therefore brings up
    // only the button, and the explanation stays closed until it is shown by itself.
    hint.SetVisible(false);
    return hint;
}

void AddNotices(Widget& column, MatchMaking& matchMaking) {
    Widget& counter = AddRow(column, {}, kGap, Align::End);
    matchMaking.onlinePlayersText = AddCounter(counter, "friends", {}, kParchment);
    matchMaking.poorConnection = AddPoorConnection(column, matchMaking).GetObject();
    matchMaking.connectingToServer =
        AddNotice(column, "ConnectingToServer", Tr("connecting_to_server")).GetObject();
    matchMaking.reconnectingToMatch =
        AddNotice(column, "ReconnectingToMatch", Tr("reconnecting_to_match")).GetObject();
    matchMaking.changingRegion = AddNotice(column, "ChangingRegion", Tr("changing_region")).GetObject();
    matchMaking.oldVersionMessage = AddNotice(column, "OldVersion", Tr("old_version"), "warning").GetObject();
    // The operator's own words, in place of the label's.
    matchMaking.customMessage = AddNotice(column, "CustomMessage", {}, "info").GetObject();
}

void AddPlay(Widget& column, MatchMaking& matchMaking) {
    Button& practice = AddButton(column, "PracticeButton", Tr("practice"),
                                 {.icon = "target", .box = {.size = {kFit, kTouchSize}}});
    matchMaking.practiceButton = practice.Wire(matchMaking, &MatchMaking::TrainingPlayPopUp);
    practice.interactable = false;

    Button& play = AddButton(column, "PlayButton", Tr("play"),
                             {.tone = Tone::Primary, .icon = "play", .box = {.size = {kFit, kPlayHeight}}});
    matchMaking.playButton = play.Wire(matchMaking, &MatchMaking::Play);
    // The arrow and the spinner are stored as separate objects, so that one can be shown in place
    // of the other.
    matchMaking.playButtonArrow = play.icon->GetObject();
    Image& spinner = AddSpinner(play, 56);
    // The spinner is added after the button's own icon and label, so it has to be moved to the
    // front to stand before them in the row.
    spinner.GetObject().SetSiblingIndex(0);
    spinner.SetVisible(false);
    matchMaking.playButtonSpinner = spinner.GetObject();
    play.interactable = false;
}

}  // namespace

MatchMaking& BuildMatchMaking(const Shell& shell) {
    MatchMaking& matchMaking = shell.managers.CreateChild("MatchMaking").Add<MatchMaking>();
    matchMaking.GUI = shell.matchmakingMenu.GetObject();
    matchMaking.mainPanel = shell.menu.mainPanel;

    Widget& column = shell.home.play;
    AddNotices(column, matchMaking);
    AddPlay(column, matchMaking);
    matchMaking.StartTutorialButton =
        AddButton(shell.home.tutorialOffer, "StartTutorial", Tr("training_start_tutorial"), {.icon = "play"})
            .Wire(matchMaking, &MatchMaking::TutorialPlay);
    // The lobby panel is the whole column, so hiding it takes the notices away together with the
    // play buttons.
    matchMaking.lobbyPanel = column.GetObject();

    BuildRoomScreen(shell, matchMaking);
    return matchMaking;
}

}  // namespace railhead
