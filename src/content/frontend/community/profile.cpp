/*
 * Builds the profile screen, the form for reporting a player, and the list of grade rewards in a
 * dialog. BuildProfile puts the two managers on one root object and the screen on a child, then
 * the helpers add one part each and store the widgets in the manager that fills them. The screen
 * and the form start hidden and are shown by their managers. Tables drive the repeated parts, and
 * the order of their entries carries meaning where an index links two lists.
 */
#include "content/frontend/community/profile.h"

#include <fmt/format.h>

#include "content/frontend/canvas_order.h"
#include "content/frontend/menu/shell.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/slider.h"
#include "game/backend/community/beta_rewards.h"
#include "game/backend/community/grade_badge.h"
#include "game/backend/community/player_profile_manager.h"
#include "game/frontend/localization/localization_manager.h"
#include "game/frontend/menu/persistent_menu_manager.h"
#include "game/match/audio/ui_audio_manager.h"
#include "game/modes/history/combat_record_ui.h"

namespace railhead {
namespace {

using namespace kit;
using UI = CombatRecordUI;

constexpr float kSideWidth = 660;
constexpr float kFigureHeight = 68;
constexpr float kFormWidth = 760;

/// The reasons a report can give: its label, and what is sent for it.
struct Reason {
    // The key is looked up for the player's language; the other string is stored as it stands, so
    // a report reads the same whatever language it was sent from.
    const char* key;
    const char* sent;
};
constexpr Reason kReasons[] = {
    {"profile_reason_cheating", "Cheating"}, {"profile_reason_name", "Offensive name"},
    {"profile_reason_chat", "Abusive chat"}, {"profile_reason_leaving", "Leaving or idling"},
    {"profile_reason_other", "Other"},
};

// Ties a card of the record to the field of CombatRecordUI that will show its number, through a
// pointer to member. A new figure then needs only a line in the table.
struct Figure {
    Ref<ui::Text> CombatRecordUI::*text;
    const char* name;
    const char* key;
    std::string_view icon;
};

// Cards appear in the order of this table.
constexpr Figure kFigures[] = {
    {&UI::winsText, "Wins", "record_wins", "medal"},
    {&UI::killsText, "Kills", "record_kills", "skull"},
    {&UI::kdrText, "KillsPerDeath", "profile_kdr", "target"},
    {&UI::wlrText, "WinsPerDefeat", "profile_wlr", "podium"},
    {&UI::assistsText, "Assists", "record_assists", "friends"},
    {&UI::deathsText, "Deaths", "record_deaths", "heart"},
};

void AddFigure(Widget& grid, CombatRecordUI& record, const Figure& figure) {
    Image& card = AddCard(grid, figure.name, {.size = {kFit, kFigureHeight}});
    card.flow = RowFlow(12, {18, 0, 18, 0});
    card.flow.across = Align::Centre;
    AddIcon(card, figure.icon, 32, kFaded);
    AddLabel(card, Tr(figure.key), Sized(kCaption, 24), {.grow = 1});
    // The pointer to member picks the field to fill: for the first entry this assigns
    // record.winsText. A dash stands there until a number arrives.
    record.*figure.text =
        AddLabel(card, "-", Aligned(Tinted(Sized(kTitle, 34), kBrass), Align::End), {.size = {kFit, kFit}});
}

/// Name, level, beta badge and grade.
void AddIdentity(Widget& side, PlayerProfileManager& profile) {
    Image& card = AddPanel(side, "Identity", {.size = {kFit, kFit}});
    card.flow = ColumnFlow(16, {28, 24, 28, 24});

    Widget& top = AddRow(card, {.size = {kFit, 96}}, 20);
    top.flow.across = Align::Centre;
    profile.currentGradeIcon = AddIcon(top, "badge", 88);
    // A width of 0 with growth gives the names whatever the badge and the beta tag leave over.
    Widget& naming = AddColumn(top, {.size = {0, kFit}, .grow = 1}, 6);
    profile.nameText = AddLabel(naming, {}, Sized(kName, 40), {.size = {kFit, 48}});
    profile.nameText->GetObject().name = "Name";
    Widget& level = AddRow(naming, {.size = {kFit, 36}}, 8);
    level.flow.across = Align::Centre;
    AddLabel(level, Tr("level_short"), Sized(kCaption, 24));
    profile.rankText = AddLabel(level, "00", Tinted(Sized(kHeading, 30), kBrass));
    // The whole pill comes and goes, not only its words.
    Widget& beta = *AddTag(top, Tr("profile_beta"), kOwnSide).ParentWidget();
    // AddTag returns the label, so its parent is the pill. The same goes for the grade bubble
    // further down.
    beta.GetObject().name = "BetaTester";
    profile.betaTester = beta.GetObject();
    beta.SetVisible(false);

    AddDivider(card);
    Widget& grade = AddRow(card, {.size = {kFit, 88}}, 16);
    grade.flow.across = Align::Centre;
    Widget& own = AddColumn(grade, {.size = {0, kFit}, .grow = 1}, 6);
    AddLabel(own, Tr("profile_grade"), Sized(kSection, 22));
    profile.currentGradesText = AddLabel(own, {}, Sized(kName, 30), {.size = {kFit, 64}});
    Widget& bubble = *AddTag(grade, Tr("profile_grade_reached"), kGood).ParentWidget();
    bubble.GetObject().name = "GradeReached";
    profile.currentGradeBubble = bubble.GetObject();
    Image& marker = AddIcon(grade, "star", 40, kBrass);
    marker.GetObject().name = "GradeMarker";
    profile.currentGradeMarker = marker.GetObject();
    Slider& current = AddSlider(card, "CurrentGrade");
    // Whole steps from 0 to kGrades - 1, so that a slider position is a grade's index.
    current.SetRange(0, PlayerProfileManager::kGrades - 1, 1);
    // This slider only displays the player's own grade. It cannot be dragged, and the full opacity
    // keeps it from looking switched off.
    current.interactable = false;
    current.disabledOpacity = 1;
    profile.currentGrades = current;
}

/// Every grade, to slide through.
void AddGrades(Widget& side, PlayerProfileManager& profile) {
    Image& card = AddPanel(side, "Grades", {.size = {kFit, kFit}});
    card.flow = ColumnFlow(12, {28, 20, 28, 20});
    Widget& heading = AddRow(card, {.size = {kFit, 32}}, 12);
    heading.flow.across = Align::Centre;
    AddLabel(heading, Tr("profile_grades"), Sized(kSection, 22), {.grow = 1});
    Text& other = AddLabel(heading, Tr("profile_other_grade"), Sized(kCaption, 22), {.size = {kFit, kFit}});
    other.GetObject().name = "OtherGrade";
    profile.gradeBubble = other.GetObject();
    profile.allGradesText = AddLabel(card, {}, Sized(kName, 30), {.size = {kFit, 64}});
    Slider& all = AddSlider(card, "AllGrades");
    all.SetRange(0, PlayerProfileManager::kGrades - 1, 1);
    // Dragging reports to the manager, which is expected to fill the text and the bubble stored
    // here. The range is set before subscribing, so any change that it causes does not reach the
    // manager.
    all.changed.Subscribe(profile, &PlayerProfileManager::GetGrade);
    profile.allGrades = all;
}

void AddRecord(Widget& side, PlayerProfileManager& profile) {
    Image& card = AddPanel(side, "Record", {.size = {kFit, 0}, .grow = 1});
    card.flow = ColumnFlow(12, {24, 20, 24, 20});
    // The component sits on the panel and must exist before the figures, which write their labels
    // into it.
    CombatRecordUI& record = card.GetObject().Add<CombatRecordUI>();
    Widget& heading = AddRow(card, {.size = {kFit, 36}}, 10);
    heading.flow.across = Align::Centre;
    AddLabel(heading, Tr("combat_record"), Sized(kSection, 22), {.grow = 1});
    record.honourLevel = AddLabel(heading, "-", Sized(kCaption, 24));
    // Two cards fit side by side: a panel of 660 less 24 of padding on each side leaves 612, and
    // 295 + 10 + 295 takes 600. The six figures make three rows.
    Widget& grid = AddGrid(card, {295, kFigureHeight}, {.size = {kFit, kFit}}, 10);
    for (const Figure& figure : kFigures) AddFigure(grid, record, figure);
    profile.combatRecordUI = record;
}

/// What can be done with the player, at the lower right.
void AddActions(Widget& screen, PlayerProfileManager& profile) {
    Widget& actions =
        AddColumn(screen, {.anchor = kBottomRight, .size = {420, kFit}, .margin = Edges(kScreenMargin)}, 14,
                  Align::End);
    Button& add = AddButton(actions, "AddFriend", Tr("profile_add_friend"),
                            {.tone = Tone::Primary, .icon = "friends", .box = {.size = {kFit, 88}}});
    add.Wire(profile, &PlayerProfileManager::AddPlayerPopUp);
    // The buttons are kept so that the manager can choose which of them suits the player on view.
    // All three are built here in any case.
    profile.addFriendButton = add;
    Button& remove = AddButton(actions, "RemoveFriend", Tr("profile_remove_friend"),
                               {.tone = Tone::Secondary, .icon = "friends", .box = {.size = {kFit, 88}}});
    remove.Wire(profile, &PlayerProfileManager::RemovePlayerPopUp);
    profile.removeFriendButton = remove;
    Button& report = AddButton(actions, "Report", Tr("profile_report"),
                               {.tone = Tone::Danger, .icon = "flag", .box = {.size = {kFit, 72}}});
    report.Wire(profile, &PlayerProfileManager::ReportPlayer).Wire(ClickFeedback);
    profile.reportButton = report;
}

void AddReportForm(Widget& screen, ReportManager& reports) {
    Modal& modal = AddModal(screen, "ReportForm");
    reports.reportPanel = modal.GetObject();
    Image& panel = AddPanel(modal, "Panel", {.anchor = kCentre, .size = {kFormWidth, kFit}});
    panel.flow = ColumnFlow(20, {36, 32, 36, 32});
    // The panel takes the clicks that miss its controls, so they do not go through to what lies
    // behind it.
    panel.catches = Catches::Everything;

    Widget& heading = AddRow(panel, {.size = {kFit, 48}}, 14);
    heading.flow.across = Align::Centre;
    AddIcon(heading, "flag", 40, kBad);
    AddLabel(heading, Tr("profile_report_title"), Sized(kTitle, 40), {.size = {kFit, kFit}});
    // The player's name as it was typed.
    reports.titleText = AddLabel(panel, {}, Tinted(Sized(kName, 34), kBrass), {.size = {kFit, 44}});
    reports.titleText->GetObject().name = "Name";
    AddLabel(panel, Tr("profile_report_reason"), Sized(kCaption, 26));
    // Labels and reasons are filled in the same loop, so an index in the dropdown is also the
    // index of what is sent. Index 2 shows the label for chat and stands for "Abusive chat".
    // Sorting or filtering one list alone would send the wrong reason.
    std::vector<std::string> options;
    for (const Reason& reason : kReasons) {
        options.push_back(Localize(reason.key));
        // This appends, so the form must be built only once for a given ReportManager, or the
        // indices no longer match.
        reports.reasons.emplace_back(reason.sent);
    }
    reports.dropdown = AddDropdown(panel, "Reason", std::move(options), {.size = {kFit, 80}});
    AddLabel(panel, Tr("profile_report_info"), Sized(kParagraph, 24), {.size = {kFit, kFit}});

    Widget& buttons = AddRow(panel, {.size = {kFit, 88}}, 16);
    Button& cancel =
        AddButton(buttons, "Cancel", Tr("profile_cancel"), {.box = {.size = {0, 88}, .grow = 1}});
    // Cancel uses the manager's toggle and so relies on the form being open when it is pressed.
    cancel.Wire(reports, &ReportManager::ToggleUI).Wire(ClickFeedback);
    Button& send = AddButton(buttons, "Send", Tr("profile_report_send"),
                             {.tone = Tone::Danger, .box = {.size = {0, 88}, .grow = 1}});
    send.Wire(reports, &ReportManager::ReportPlayer).Wire(ClickFeedback);
    // Hidden only after it is complete. The manager holds the modal's object and through it brings
    // up panel and backdrop together.
    modal.SetVisible(false);
}

}  // namespace

// Adds a card for each of the ten rewarded grades to an existing dialog and gives BetaRewards an
// outline to light up on each.
void AddGradeRewards(const Dialog& dialog) {
    BetaRewards& rewards = dialog.modal.GetObject().Add<BetaRewards>();
    Widget& grid = AddGrid(dialog.panel, {400, 64}, {.size = {kFit, kFit}}, 12);
    grid.GetObject().name = "Grades";
    // The grid was added last and would stand below the buttons. Taking their index pushes them
    // down by one: with the buttons at 2, the grid moves to 2 and they go to 3.
    grid.GetObject().SetSiblingIndex(dialog.buttons.GetObject().SiblingIndex());
    // The order must follow the grades, since grade n uses entry n - 1: deputy is grade 1 and
    // alphaLegend grade 10. A swapped pair would light the wrong card.
    Ref<Object>* fields[] = {&rewards.deputy,  &rewards.captain,    &rewards.major,    &rewards.chief,
                             &rewards.general, &rewards.hero,       &rewards.champion, &rewards.master,
                             &rewards.legend,  &rewards.alphaLegend};
    // Counting starts at 1 because grade 0 has no field among the rewards.
    for (int grade = 1; grade <= 10; ++grade) {
        Image& card = AddCard(grid, "Grade" + std::to_string(grade), {.size = {kFit, 64}});
        card.flow = RowFlow(12, {16, 0, 16, 0});
        card.flow.across = Align::Centre;
        ShowGrade(AddIcon(card, "badge", 44), grade);
        Text& text = AddLabel(card, {}, Sized(kName, 24), {.grow = 1});
        // The grade's own text replaces the empty one, taken from the profile manager so that both
        // places word it alike.
        text.SetText(PlayerProfileManager::BrowsingText(grade));
        Image& outline = AddFrame(card, kBrass);
        outline.SetVisible(false);
        *fields[grade - 1] = outline.GetObject();
    }
}

void BuildProfile(const Shell& shell) {
    // The managers live on this root, outside the screen that gets hidden, so hiding the profile
    // does not switch them off.
    Object& root = shell.managers.GetScene().Create("PlayerProfile");
    PlayerProfileManager& profile = root.Add<PlayerProfileManager>();
    // Two digits, padded with a zero: grade 3 becomes "icons/grade_03". The array is filled for
    // every index below kGrades.
    for (int grade = 0; grade < PlayerProfileManager::kGrades; ++grade)
        profile.gradeSprites[grade] = fmt::format("icons/grade_{:02}", grade);
    ReportManager& reports = root.Add<ReportManager>();
    profile.mainCanvas = shell.menu.mainCanvas;

    // A canvas of its own, ordered at 20, lies over the shell's 10 and under pop-ups and toasts.
    Canvas& canvas = AddScreen(root.CreateChild("Screen"), canvas_order::kOverShell);
    Widget& screen = AddGroup(canvas, "PlayerProfile");
    // While the profile is open, clicks beside its panels stop here and do not reach the menu
    // below.
    screen.catches = Catches::Everything;
    profile.profileCanvas = screen.GetObject();
    // Added before the other parts, so that it lies behind them. It has its own field in the
    // manager because it is switched separately from the screen.
    Image& backdrop = screen.Add<Image>("MatchBackdrop", {.anchor = kFill});
    backdrop.tint = kSoot.WithAlpha(0.72f);
    profile.matchBackdrop = backdrop.GetObject();

    Widget& side = AddColumn(
        screen, {.anchor = kAlongLeft, .size = {kSideWidth, kFit}, .margin = Edges(kScreenMargin)}, 16);
    AddIdentity(side, profile);
    AddGrades(side, profile);
    AddRecord(side, profile);

    Button& close = AddIconButton(screen, "Close", "close", Tone::Secondary,
                                  {.anchor = kTopRight, .size = Vec2(kTouchSize), .margin = kScreenMargin});
    // Closing goes through the manager instead of just hiding the screen, so it can undo whatever
    // it changed on opening.
    close.Wire(profile, &PlayerProfileManager::CloseProfile).Wire(ClickFeedback);
    AddActions(screen, profile);
    // The form comes last so that it covers the panels and buttons of the screen it belongs to. As
    // a child of that screen it also disappears with it.
    AddReportForm(screen, reports);
    screen.SetVisible(false);
}

}  // namespace railhead
