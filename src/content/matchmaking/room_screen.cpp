/*
 * Builds what a player sees from the search to the full room, and the party's tools for a private
 * game. Each builder makes its widgets, wires the buttons to the matchmaking or voting object and
 * stores the parts that change in that object's fields. Most panels are hidden at the end of their
 * builder and wait for the owner of the reference to show them. The search timer is made before
 * the dialog that gives it its text and ring, and the map vote before the private editor that
 * reads its list of maps. Some code finds widgets by their place among the children, so the order
 * in which those are added matters.
 */
#include "content/frontend/menu/shell.h"
#include "content/matchmaking/match_making_screens.h"
#include "game/common/scene_names.h"
#include "game/frontend/menu/persistent_menu_manager.h"
#include "game/match/countdown_timer.h"
#include "game/matchmaking/match_making.h"
#include "game/matchmaking/player_ui.h"
#include "game/matchmaking/private/team_editor.h"
#include "game/matchmaking/room_keys.h"
#include "game/matchmaking/voting/map_voting_manager.h"

namespace railhead {
namespace {

using namespace kit;

constexpr float kSideWidth = 480;
// Keeps a panel that hangs from the top of the screen 24 units clear of the menu bar.
constexpr Edges kBelowBar{0, kMenuBarHeight + 24, 0, 0};
constexpr float kWaitingWidth = 560;
constexpr float kTeamWidth = 416;
constexpr float kBannerHeight = 56;
constexpr float kDialSize = 88;
/// The shape of the maps' pictures, with the frame's rim round it.
constexpr Vec2 kOptionSize{376, 224};
constexpr float kOptionRim = 8;
constexpr float kSearchTime = 10;
/// A chosen option stays clear although no second vote is allowed.
constexpr float kVotedOpacity = 0.9f;

constexpr TextStyle kStatus = Wrapped(Sized(kHeading, 32));
constexpr TextStyle kTime = Tinted(Sized(kHeading, 28), kParchment);

/// Shows the two team columns only while the waiting list is hidden, which is once the room is full.
class TeamColumns : public Behaviour {
    void Update() override {
        // The waiting list has to be the first child and the team columns the ones after it.
        // `children[0]` is read without a check, so the row must have at least one child. The
        // state is read again at each update, so whoever fills the room only has to show or hide
        // the waiting list.
        const auto children = GetObject().Children();
        const bool waiting = children[0]->IsActiveSelf();
        for (std::size_t column = 1; column < children.size(); ++column)
            children[column]->SetActive(!waiting);
    }
};

// The row of one player. The kick and transfer buttons are hidden until the party's leader may use them.
void BuildPlayerRow(Object& root) {
    // This function serves as the template for a player's row: `BuildTeams` stores it in
    // `playerTemplate`. It must therefore set up everything on the bare object it gets, and the
    // labels hold only placeholders such as "00" until the row is given a player.
    Image& card = root.Add<Image>([](Image& image) { image.box = {.size = {kFit, kTouchSize}}; });
    StyleAsCard(card);
    // Takes the finger, so that the leader can drag it between the teams of a private game.
    card.catches = Catches::Everything;
    card.flow = RowFlow(12, {20, 0, 8, 0});
    card.motion = kFadeIn;
    PlayerUI& row = root.Add<PlayerUI>();
    root.Add<railhead::DragHandler>();

    row.ownMarker = AddFrame(card, kBrass).GetObject();
    // The frame is part of each row but starts hidden, so a row is unmarked until its marker is
    // switched on.
    row.ownMarker->SetActive(false);
    row.gradeImage = AddIcon(card, "badge", 48);
    // The name opens the player's profile.
    Button& profile = AddCardButton(card, "Profile", {.size = {kFit, kTouchSize - 16}, .grow = 1});
    profile.flow = RowFlow(12, {0, 0}, Align::Start);
    profile.flow.across = Align::Centre;
    // The background is fully transparent, so the name looks like plain text on the card although
    // it is a button.
    StyleAsRounded(profile, kSaddle.WithAlpha(0));
    profile.Wire(row, &PlayerUI::ToggleMyProfile);
    row.nameText = AddLabel(profile, {}, kName, {.grow = 1});
    row.partyLeaderIcon = AddIcon(card, "crown", 40, kBrass).GetObject();
    row.partyLeaderIcon->SetActive(false);

    Image& level = AddRounded(card, "Level", kSoot, {.size = {kFit, 48}}, 24);
    level.flow = RowFlow(6, {16, 0}, Align::Centre);
    AddLabel(level, Tr("level_short"), Sized(kCaption, 22));
    row.rankText = AddLabel(level, "00", Tinted(Sized(kHeading, 28), kBrass));

    // Small enough for the party's narrow column at the side of the home screen.
    constexpr Box kRowAction{.size = Vec2(64)};
    // Both buttons are wired to the row's own `PlayerUI` and not to the matchmaking object, so a
    // press already says which player is meant.
    row.kickButton = AddIconButton(card, "Kick", "close", Tone::Danger, kRowAction)
                         .Wire(row, &PlayerUI::KickPlayerPopUp)
                         .GetObject();
    row.transferButton = AddIconButton(card, "Transfer", "crown", Tone::Secondary, kRowAction)
                             .Wire(row, &PlayerUI::TransferLeadershipPopUp)
                             .GetObject();
    row.kickButton->SetActive(false);
    row.transferButton->SetActive(false);
}

/// A time under a caption, such as the estimate of the wait.
Text& AddTime(Widget& row, std::string name, const Words& caption) {
    // The column takes a share of the row's free width. The returned text is the value and not the
    // caption, so the caller can store it and write the time there; until then it reads "--".
    Widget& column = AddColumn(row, {.grow = 1}, 0);
    column.GetObject().name = std::move(name);
    AddLabel(column, caption, kCaption);
    return AddLabel(column, "--", kTime);
}

void BuildSearchDialog(Widget& layer, MatchMaking& matchMaking, CountdownTimer& timer) {
    Image& dialog = AddPanel(layer, "SearchDialog",
                             {.anchor = kBottomRight, .size = {kSideWidth, kFit}, .margin = kScreenMargin});
    dialog.flow = ColumnFlow(20, {32, 28});
    dialog.motion = kRiseIn;
    // The whole dialog is stored, so one reference shows or hides the status, the times and the
    // leave button together.
    matchMaking.dialogPanel = dialog.GetObject();

    Widget& status = AddRow(dialog, {}, 20);
    // The spinner and the countdown share this square and lie on top of each other. They are
    // stored separately, so that the spinner can give way once the countdown runs.
    Widget& dial = AddGroup(status, "Dial", {.size = Vec2(kDialSize)});
    matchMaking.searchingSpinner = AddSpinner(dial, 72, {.anchor = kCentre}).GetObject();
    Text& countdown = AddLabel(dial, "10", Centred(Tinted(Sized(kHeading, 44), kBrass)), {.anchor = kFill});
    countdown.GetObject().name = "Countdown";
    // Both rings are children of the countdown's text, so hiding the text hides them too. They
    // float, which keeps them out of the layout, and the later one lies over the track as the part
    // that the timer changes.
    AddRing(countdown, "Track", kSoot, {.anchor = kFill, .floating = true});
    timer.progressImage = AddRing(countdown, "Progress", kBrass, {.anchor = kFill, .floating = true});
    countdown.SetVisible(false);
    matchMaking.searchingCountdown = countdown;
    // The same text goes to two owners: the matchmaking object, which can show or hide it, and the
    // timer, which gets it together with the progress ring.
    timer.Text = countdown;
    matchMaking.searchingText = AddLabel(status, {}, kStatus, {.grow = 1});
    matchMaking.searchingText->GetObject().name = "SearchingText";

    Image& times = AddRounded(dialog, "Times", kSoot.WithAlpha(0.6f), {.size = {kFit, kFit}});
    times.flow = RowFlow(16, {20, 12});
    AddIcon(times, "clock", 40, kFaded);
    matchMaking.etaTimer = AddTime(times, "Waited", Tr("room_waited"));
    matchMaking.eta = AddTime(times, "Estimate", Tr("room_estimate"));

    Button& leave =
        AddButton(dialog, "LeaveMatchRoom", Tr("room_leave"), {.tone = Tone::Danger, .icon = "close"});
    leave.Wire(matchMaking, &MatchMaking::Cancel);
    matchMaking.leaveMatchRoomButton = leave;
    dialog.SetVisible(false);
}

/// A column of rows under a banner in the team's colour.
Image& AddTeamColumn(Widget& teams, const char* name, const Words& title, Colour colour) {
    // The panel itself is returned, so a caller can go on to add handlers or change its size. Its
    // height fits the content, so it grows with each row placed under the banner. The name is
    // passed in because the private editor needs the names that its `DropHandler` defines.
    Image& column = AddPanel(teams, name, {.size = {kTeamWidth, kFit}});
    column.flow = ColumnFlow(8, {24, 24});
    Image& banner = AddRounded(column, "Banner", colour, {.size = {kFit, kBannerHeight}});
    banner.shade = {0.85f, 0.8f, 0.8f, 1};
    banner.flow = RowFlow(12, {20, 0}, Align::Centre);
    AddIcon(banner, "flag", 36, kWhite);
    AddLabel(banner, title, Tinted(Sized(kTitle, 32), kWhite));
    return column;
}

void BuildTeams(Widget& room, MatchMaking& matchMaking) {
    Widget& teams = AddRow(room, {}, 24, Align::Centre);
    teams.GetObject().name = "TeamsPanel";
    // The waiting list is added before the two teams because `TeamColumns` takes the first child
    // for it. A widget put in front of it would be treated as the waiting list, and the list
    // itself would be switched like a team.
    Image& waiting = AddPanel(teams, "WaitingList", {.size = {kWaitingWidth, kFit}});
    waiting.flow = ColumnFlow(8, {24, 24});
    Widget& heading = AddRow(waiting, {.size = {kFit, kBannerHeight}}, 12);
    AddIcon(heading, "friends", 36, kBrass);
    AddLabel(heading, Tr("room_players"), kSection);
    AddTeamColumn(teams, "Red", Tr("team_red"), kOtherSide);
    AddTeamColumn(teams, "Blue", Tr("team_blue"), kOwnSide);
    teams.GetObject().Add<TeamColumns>();
    // Only the row as a whole is hidden here. Which of its children show is left to `TeamColumns`.
    teams.SetVisible(false);
    matchMaking.teamsPanel = teams.GetObject();
    matchMaking.playerTemplate = BuildPlayerRow;
}

MapUI& AddOption(Widget& options, MapVotingManager& voting, std::string name, const char* key) {
    Button& frame = options.Add<Button>(std::move(name), {.size = kOptionSize});
    frame.picture = "ui/frame";
    frame.corner = kCorner;
    frame.pressedScale = 0.97f;
    frame.disabledOpacity = kVotedOpacity;
    // The key travels with the press, so both options share one method and the key tells which of
    // them got the vote. It is copied into a string that the wiring can keep.
    frame.Wire(voting, &MapVotingManager::VoteForMap, std::string(key));

    MapUI& option = frame.GetObject().Add<MapUI>();
    option.mapObj = frame;
    // The margin leaves the frame's rim free: of the 376 by 224 option, a picture area of 360 by
    // 208 remains.
    Image& clip = AddRounded(frame, "Clip", kSoot, {.anchor = kFill, .margin = Edges(kOptionRim)});
    clip.clips = true;
    Image& picture = AddPicture(clip, "", {.anchor = kFill});
    // The picture is stretched to fill the frame, so that a map image of another shape leaves no
    // gap at the edges.
    picture.keepsAspect = false;
    option.mapImage = picture;
    Image& caption = AddPlate(clip, "Caption", {.anchor = kAlongBottom, .size = {kFit, 60}});
    // The plate gets square corners, as it lies along the bottom of the clip, which cuts whatever
    // it holds to its own rounded shape.
    caption.corner = 0;
    option.mapName = AddLabel(caption, {}, Sized(kName, 30), {.grow = 1});
    AddIcon(caption, "user", 30, kBrass);
    option.mapCount = AddLabel(caption, "0", Tinted(Sized(kHeading, 32), kBrass));
    return option;
}

MapVotingManager& BuildMapVote(Widget& room, Object& managers) {
    // The voting object hangs under the managers and not under the panel, so hiding the panel does
    // not switch it off.
    MapVotingManager& voting = managers.CreateChild("MapVoting").Add<MapVotingManager>();
    // The place in this list is the map's index: Westland is 0 and Red Gulch is 1.
    // `BuildPrivateEditor` makes its buttons from the same list and passes that index on, so a
    // change of order changes both.
    voting.maps = {{scenes::kWestland, "maps/Westland"}, {scenes::kRedGulch, "maps/RedGulch"}};

    Image& panel = AddPanel(room, "MapVoting");
    panel.flow = ColumnFlow(kGap, {32, 24});
    Widget& heading = AddRow(panel, {}, 12);
    AddIcon(heading, "map", 36, kBrass);
    AddLabel(heading, Tr("room_vote_map"), kSection);
    Widget& options = AddRow(panel, {}, 24);
    voting.mapSelection01 = AddOption(options, voting, "Map1", room_keys::kVotes1);
    voting.mapSelection02 = AddOption(options, voting, "Map2", room_keys::kVotes2);
    panel.SetVisible(false);
    voting.mapVoting = panel.GetObject();
    return voting;
}

/// A dark card with a spinner, for a wait of the party. Starts hidden.
Image& AddPartyNotice(Widget& column, std::string name, const Words& words) {
    Image& card = column.Add<Image>(std::move(name));
    StyleAsRounded(card, kLeather.WithAlpha(0.92f));
    card.flow = RowFlow(12, {20, 16});
    AddSpinner(card, 36);
    AddLabel(card, words, Sized(kParagraph, 26), {.grow = 1});
    card.SetVisible(false);
    return card;
}

/// Names the map of the private game as it is chosen.
class ChosenMap : public Behaviour {
public:
    Ref<Text> label;
    // A plain pointer that is not owned: the matchmaking object has to outlive this behaviour,
    // which reads it at each update.
    const MatchMaking* matchMaking = nullptr;

private:
    void Update() override {
        // Copying the choice at each update means that the label follows it however it was
        // changed, with no event to wire. Nothing happens until both fields are set.
        if (label && matchMaking) label->SetLiteral(matchMaking->mapSelection);
    }
};

// The party's rows at the upper left with the leader's buttons under them. The rows are the first child.
void BuildPartyPanel(const Shell& shell, MatchMaking& matchMaking) {
    Widget& party = AddColumn(shell.home.party, {}, 12);
    party.GetObject().name = "PartyPanel";
    AddColumn(party, {}, 8).GetObject().name = "Rows";
    matchMaking.waitingForPlayers =
        AddPartyNotice(party, "WaitingForPlayers", Tr("party_waiting")).GetObject();
    matchMaking.returningToParty =
        AddPartyNotice(party, "ReturningToParty", Tr("party_returning")).GetObject();

    Widget& actions = AddRow(party, {}, 12);
    Button& editor = AddIconButton(actions, "EditorButton", "flag");
    matchMaking.editorButton = editor.Wire(matchMaking, &MatchMaking::TogglePrivateEditor, true);
    Button& privateGame = AddButton(actions, "PrivateGameButton", Tr("party_private_game"),
                                    {.tone = Tone::Accept, .icon = "play", .box = {.grow = 1}});
    matchMaking.privateGameButton = privateGame.Wire(matchMaking, &MatchMaking::PrivatePlay);
    Button& leave =
        AddButton(party, "LeavePartyButton", Tr("party_leave"), {.tone = Tone::Danger, .icon = "close"});
    matchMaking.leavePartyButton = leave.Wire(matchMaking, &MatchMaking::LeaveParty);
    // The three buttons are hidden one by one as well as with the panel. Showing the panel
    // therefore brings up no button, and each has to be shown for itself.
    editor.SetVisible(false);
    privateGame.SetVisible(false);
    leave.SetVisible(false);
    party.SetVisible(false);
    matchMaking.partyPanel = party.GetObject();
}

// The leader drags rows between the two columns; the map buttons choose the private game's map.
void BuildPrivateEditor(const Shell& shell, MatchMaking& matchMaking, const MapVotingManager& voting) {
    const TitledPanel editor = AddTitledPanel(shell.search, "PrivateMatchEditor", Tr("party_editor_title"),
                                              "flag", {.anchor = kTop, .margin = kBelowBar});
    editor.panel.flow = ColumnFlow(20, {32, 24});
    // Opening and closing go through the same method: the party's flag button passes true and this
    // one passes false.
    editor.close.Wire(matchMaking, &MatchMaking::TogglePrivateEditor, false);
    AddLabel(editor.panel, Tr("party_editor_hint"), Wrapped(Sized(kParagraph, 24)));

    Widget& teams = AddRow(editor.panel, {}, 24, Align::Centre);
    for (const bool red : {true, false}) {
        // The first pass makes the red column, which becomes `privateTeamA`, and the second the
        // blue one, which becomes `privateTeamB`. The objects are named with the handler's own
        // constants, so the names cannot drift apart from the ones it knows.
        Image& column =
            AddTeamColumn(teams, red ? railhead::DropHandler::kRedColumn : railhead::DropHandler::kBlueColumn,
                          Tr(red ? "team_red" : "team_blue"), red ? kOtherSide : kOwnSide);
        // The column takes the finger over its whole area, so a row can also be dropped where no
        // other row lies.
        column.catches = Catches::Everything;
        // A fixed height replaces the fitted one, so that a column with no players in it stays
        // large enough to drop a row on.
        column.box.size.y = 360;
        column.GetObject().Add<railhead::DropHandler>();
        (red ? matchMaking.privateTeamA : matchMaking.privateTeamB) = column.GetObject();
    }

    Widget& maps = AddRow(editor.panel, {}, 12, Align::Centre);
    AddIcon(maps, "map", 36, kBrass);
    Text& chosen = AddLabel(maps, {}, Sized(kName, 28), {.size = {200, kFit}});
    ChosenMap& naming = chosen.GetObject().Add<ChosenMap>();
    naming.label = chosen;
    naming.matchMaking = &matchMaking;
    // The button names count from one and the passed index from zero: the first button is "Map1"
    // and sends 0, the second is "Map2" and sends 1. The index goes up only in the last statement,
    // after the name has used it. Each button has two wirings, one that gets no index and one that
    // does.
    for (int index = 0; const MapVotingManager::Map& map : voting.maps) {
        Button& button = AddButton(maps, "Map" + std::to_string(index + 1), map.name);
        button.Wire(matchMaking, &MatchMaking::OnMapSelection);
        button.Wire(matchMaking, &MatchMaking::MapSelection, index++);
    }
    AddButton(editor.panel, "StartPrivateGame", Tr("party_private_game"),
              {.tone = Tone::Primary, .icon = "play"})
        .Wire(matchMaking, &MatchMaking::PrivatePlay);
    editor.panel.SetVisible(false);
    matchMaking.privateMatchEditor = editor.panel.GetObject();
}

}  // namespace

void BuildRoomScreen(const Shell& shell, MatchMaking& matchMaking) {
    CountdownTimer& timer = shell.managers.CreateChild("SearchTimer").Add<CountdownTimer>();
    // The timer is tied to a property of the room by this key, and its countdown is set to 10
    // seconds, the number that the dial's label also starts with.
    timer.roomProperty = room_keys::kSearchTimer;
    timer.Countdown = kSearchTime;
    matchMaking.timer = timer;

    BuildSearchDialog(shell.search, matchMaking, timer);
    // With the menu's main panel, so that a match, which hides that panel, hides the room's teams and vote.
    Widget& menu = *shell.menu.mainPanel->Get<Widget>();
    Widget& room = AddColumn(menu, {.anchor = kTop, .margin = kBelowBar}, 24, Align::Centre);
    room.GetObject().name = "Room";
    BuildTeams(room, matchMaking);
    // The vote has to be built before the private editor, which walks through its maps once and
    // makes a button for each. A map added to the list later would get none.
    const MapVotingManager& voting = BuildMapVote(room, shell.managers);
    BuildPartyPanel(shell, matchMaking);
    BuildPrivateEditor(shell, matchMaking, voting);
}

}  // namespace railhead
