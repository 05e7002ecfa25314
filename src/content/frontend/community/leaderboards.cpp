/*
 * Builds the leaderboards page and connects it to its manager. Two strips of tabs choose the time
 * span and the figure; the manager gets the tabs, a row builder, the parent for rows, and the
 * empty and loading signs to switch. A chosen tab is one that the manager has made uninteractable,
 * and a small behaviour turns that state into colours. Another behaviour on the page's root asks
 * for a board when the page is enabled.
 */
#include "content/frontend/community/leaderboards.h"

#include "content/frontend/menu/shell.h"
#include "game/backend/community/leaderboard_manager.h"

namespace railhead {
namespace {

using namespace kit;

constexpr float kRowHeight = 96;
constexpr float kTabHeight = 72;
constexpr float kTabWidth = 248;
constexpr float kPositionWidth = 136;
constexpr float kValueWidth = 160;
constexpr float kLevelWidth = 96;
constexpr float kPill = 28;
constexpr Colour kQuietHover = kParchment.WithAlpha(0.14f);

/// A tab of a strip has the face of a button while it is chosen, which its manager marks by making it
/// uninteractable, and is bare otherwise.
class TabFace : public Behaviour {
public:
    // The colour of the tab while chosen. It is stored here because Update overwrites the button's
    // own tint.
    Colour face;

private:
    // Derives both tints from the button's state each time it runs, so nobody has to announce a
    // change of tab. A tint set from elsewhere is overwritten. The Button must be on the same
    // object.
    void Update() override {
        Button& button = *GetObject().Get<Button>();
        const bool chosen = !button.interactable;
        button.tint = chosen ? face : kClear;
        button.hoverTint = chosen ? face : kQuietHover;
    }
};

Widget& AddStrip(Widget& parent, std::string name) {
    // The strip is 8 higher than its tabs, which leaves the 4 of padding above and below: 72 + 8 =
    // 80.
    Image& strip = AddRounded(parent, std::move(name), kSoot, {.size = {kFit, kTabHeight + 8}});
    strip.flow = RowFlow(0, {4, 4});
    return strip;
}

Button& AddStripTab(Widget& strip, std::string name, const Words& words, std::string_view icon = {}) {
    Button& tab =
        AddButton(strip, std::move(name), words, {.icon = icon, .box = {.size = {kTabWidth, kTabHeight}}});
    tab.label->style.size = 28;
    // The chosen tab is a disabled button, and without this it would be dimmed like one.
    tab.disabledOpacity = 1;
    // The tint must be read now, while it is still the one from AddButton. After the first Update
    // it may already be clear.
    tab.GetObject().Add<TabFace>().face = tab.tint;
    return tab;
}

/// One entry: position, grade, name, friend mark, level and the board's figure. The whole row opens the
/// player's profile.
void BuildRow(Object& root) {
    // Fills an object that the caller has made, unlike the row builders of the friends page, which
    // create their own.
    Button& card = root.Add<Button>([](Button& button) { button.box.size = {kFit, kRowHeight}; });
    StyleAsCard(card);
    card.flow = RowFlow(20, {16, 0, 28, 0});
    card.pressedScale = 0.985f;
    card.motion = kFadeIn;
    LeaderboardUI& row = root.Add<LeaderboardUI>();
    row.panel = card;
    // The row gets both colours and both pictures up front, so that it can switch between them
    // when it is filled.
    row.myColor = kParchment;
    row.grey = kLeather;
    row.killsSprite = IconPicture("skull");
    row.winsSprite = IconPicture("medal");
    card.Wire(row, &LeaderboardUI::ToggleMyProfile);

    // The height is twice the corner radius, 56 to 28, which makes the ends half circles.
    Image& position = AddRounded(card, "Position", kSoot, {.size = {kPositionWidth, 2 * kPill}}, kPill);
    position.flow = RowFlow(0, {}, Align::Centre);
    row.positionText = AddLabel(position, "#0", Centred(Tinted(Sized(kHeading, 30), kBrass)), {.grow = 1});
    row.gradeImage = AddIcon(card, "badge", 52);
    row.nameText = AddLabel(card, {}, kName, {.grow = 1});
    Image& friendMark = AddIcon(card, "friends", 40, kOwnSide);
    friendMark.GetObject().name = "Friend";
    friendMark.SetVisible(false);
    row.friendIcon = friendMark.GetObject();

    Widget& level = AddRow(card, {.size = {kLevelWidth, kFit}}, 6, Align::End);
    AddLabel(level, Tr("level_short"), Sized(kCaption, 22));
    row.rankText = AddLabel(level, "00", Tinted(Sized(kHeading, 30), kParchment));

    // A fixed width with the text at its end keeps the figures of all rows in one column, however
    // many digits they have.
    row.valueText = AddLabel(card, "0", Aligned(Tinted(Sized(kHeading, 40), kBrass), Align::End),
                             {.size = {kValueWidth, kFit}});
    row.statIcon = AddIcon(card, "skull", 40);
}

void AddTabs(const Page& page, LeaderboardManager& boards) {
    Widget& spans = AddStrip(page.tools, "Spans");
    boards.lifetimeButton = AddStripTab(spans, "Lifetime", Tr("lifetime"));
    boards.lifetimeButton->Wire(boards, &LeaderboardManager::OpenLifetimePanel);
    boards.weeklyButton = AddStripTab(spans, "Weekly", Tr("weekly"));
    boards.weeklyButton->Wire(boards, &LeaderboardManager::OpenWeeklyPanel);
    AddSpacer(page.tools);

    // Their actions follow the tab: the manager sets them.
    Widget& figures = AddStrip(page.tools, "Figures");
    boards.killsButton = AddStripTab(figures, "Kills", Tr("board_kills"), "skull");
    boards.winsButton = AddStripTab(figures, "Wins", Tr("board_wins"), "medal");
    // These are the icons inside the two tabs, handed over separately so that the manager can
    // colour them apart from the buttons.
    boards.killsIcon = boards.killsButton->icon;
    boards.winsIcon = boards.winsButton->icon;
    boards.fullColor = kParchment;
    boards.tintColor = kParchment.WithAlpha(0.5f);
}

/// Shows a board the first time the page opens.
class FirstBoard : public Behaviour {
public:
    Ref<LeaderboardManager> boards;

private:
    void OnEnable() override {
        // This runs at every enabling, and nothing here remembers an earlier one; showing a board
        // only once is left to ShowFirstBoard. Without a manager it does nothing.
        if (boards) boards->ShowFirstBoard();
    }
};

}  // namespace

void BuildLeaderboards(const Shell& shell) {
    LeaderboardManager& boards = shell.managers.CreateChild("LeaderboardManager").Add<LeaderboardManager>();
    const Page& page = shell.leaderboard;
    AddTabs(page, boards);

    const List list = AddList(page.body, "Board");
    boards.rowParent = list.items.GetObject();
    boards.LeaderboardTemplate = BuildRow;
    Widget& empty = AddEmptyState(list.view, "podium", Tr("board_empty"));
    // The empty sign and the spinner both start hidden, and both belong to the view, so they stay
    // out of the rows' parent.
    empty.SetVisible(false);
    boards.placeholder = empty.GetObject();
    Image& spinner = AddSpinner(list.view, 96, {.anchor = kCentre, .floating = true});
    spinner.SetVisible(false);
    boards.loading = spinner.GetObject();

    // The manager is assigned after the behaviour has been added, so the check in OnEnable also
    // covers an enabling that comes before this.
    page.root.GetObject().Add<FirstBoard>().boards = boards;
}

}  // namespace railhead
