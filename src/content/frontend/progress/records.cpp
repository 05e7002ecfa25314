/*
 * Fills two of the shell's pages: the lifetime combat record and the match history. The record is
 * a fixed set of cards, laid out from a table whose member pointers say which field of
 * CombatRecordUI receives each number. The history is a list whose rows are made later from
 * templates: BuildCombatLog makes a match, and it in turn passes on BuildName for the players in
 * it. In both cases the managers go under `shell.managers` and hold references to the widgets they
 * keep up to date.
 */
#include "content/frontend/progress/records.h"

#include "content/frontend/menu/shell.h"
#include "game/backend/community/name_ui.h"
#include "game/modes/history/combat_log_manager.h"
#include "game/modes/history/combat_log_ui.h"
#include "game/modes/history/combat_record_manager.h"
#include "game/modes/history/combat_record_ui.h"

namespace railhead {
namespace {

using namespace kit;

constexpr float kFigureHeight = 88;
constexpr float kOutcomeWidth = 420;
constexpr float kNameHeight = 36;

/// A counted figure of the record: the panel's text for it, the card's name, its label and icon.
struct Figure {
    // A pointer to a member, so the table can name the field without having a panel at hand;
    // AddFigure applies it to the real one.
    Ref<ui::Text> CombatRecordUI::*text;
    const char* name;
    const char* key;
    std::string_view icon;
};

struct FigureSection {
    const char* key;
    // The list only refers to its figures, which live as long as the table in BuildCombatRecord. A
    // copy that outlives the table would point at nothing.
    std::initializer_list<Figure> figures;
};

/// A card with an icon, what is counted and its figure at the right.
void AddFigure(Widget& section, CombatRecordUI& record, const Figure& figure) {
    Image& card = AddCard(section, figure.name, {.size = {kFit, kFigureHeight}});
    card.flow = RowFlow(16, {24, 0, 24, 0});
    card.flow.across = Align::Centre;
    AddIcon(card, figure.icon, 40, kFaded);
    AddLabel(card, Tr(figure.key), kBody, {.grow = 1});
    // The dot binds more tightly than `.*`, so this reads as record.*(figure.text): the field that
    // the table chose receives the new label.
    record.*figure.text =
        AddLabel(card, "0", Aligned(Tinted(Sized(kTitle, 40), kBrass), Align::End), {.size = {kFit, kFit}});
}

void BuildCombatRecord(const Shell& shell) {
    using UI = CombatRecordUI;
    const Page& page = shell.record;
    // The panel component sits on the page's own root, so it belongs to the page, while its
    // manager is made apart from it at the end.
    CombatRecordUI& record = page.root.GetObject().Add<CombatRecordUI>();
    Widget& honour = AddPlate(page.tools, "Honour", {.size = {kFit, 64}});
    AddIcon(honour, "badge", 36, kBrass);
    AddLabel(honour, Tr("record_honour"), Sized(kSection, 24));
    record.honourLevel = AddLabel(honour, "-", Sized(kName, 30));
    AddSpacer(page.tools);

    // Three columns of six, five and four cards, in the order shown. A new figure needs a field in
    // CombatRecordUI, a line here and a text under its key; the loop below does the rest.
    const FigureSection sections[] = {
        {"record_combat",
         {{&UI::killsText, "Kills", "record_kills", "skull"},
          {&UI::alphaKillsText, "AlphaKills", "record_alpha_kills", "crown"},
          {&UI::meleeKillsText, "MeleeKills", "record_melee_kills", "melee"},
          {&UI::sentryGunKillsText, "SentryGunKills", "record_sentry_gun_kills", "turret"},
          {&UI::assistsText, "Assists", "record_assists", "friends"},
          {&UI::deathsText, "Deaths", "record_deaths", "heart"}}},
        {"record_results",
         {{&UI::winsText, "Wins", "record_wins", "medal"},
          {&UI::defeatsText, "Defeats", "record_defeats", "flag"},
          {&UI::drawsText, "Draws", "record_draws", "shield"},
          {&UI::gamesCompletedText, "GamesCompleted", "record_games_completed", "check"},
          {&UI::gamesAbandonedText, "GamesAbandoned", "record_games_abandoned", "blocked"}}},
        {"record_form",
         {{&UI::kdrText, "KillsPerDeath", "record_kdr", "target"},
          {&UI::wlrText, "WinsPerDefeat", "record_wlr", "podium"},
          {&UI::killstreakText, "Killstreak", "record_killstreak", "blast"},
          {&UI::weeklyAchievementsText, "WeeklyAchievements", "record_weekly_achievements", "star"}}},
    };
    Widget& row = AddSections(page.body);
    for (const FigureSection& section : sections) {
        Widget& column = AddSection(row, Tr(section.key));
        for (const Figure& figure : section.figures) AddFigure(column, record, figure);
    }

    CombatRecordManager& manager =
        shell.managers.CreateChild("CombatRecordManager").Add<CombatRecordManager>();
    // Comes last, so the manager receives a panel whose text fields are all set.
    manager.combatRecordUI = record;
}

/// One player's name, under the column of the team.
void BuildName(Object& root) {
    // Used as a template, so it starts from a bare object and leaves the name empty. The object
    // gets both the button and the NameUI that answers its click.
    Button& plate = root.Add<Button>([](Button& button) { button.box.size = {kFit, kNameHeight}; });
    StyleAsRounded(plate, kSaddle, 10);
    plate.flow = RowFlow(8, {14, 0, 14, 0}, Align::Start);
    plate.flow.across = Align::Centre;
    plate.pressedScale = 0.97f;
    NameUI& name = root.Add<NameUI>();
    plate.Wire(name, &NameUI::ToggleMyProfile);
    // Only the colour is stored here; the label itself starts in its plain style.
    name.myColor = kBrass;
    name.nameText = AddLabel(plate, {}, Sized(kBody, 24), {.grow = 1});
}

/// The column of one team's names, under its colour.
Ref<Object> AddTeam(Widget& row, const Words& team, Colour colour) {
    // The column starts from no width and grows by the same share as the other team's, so long
    // names do not widen one side. If 900 is left beside the summary, each team gets 450.
    Widget& column = AddColumn(row, {.size = {0, kFit}, .grow = 1}, 6);
    AddLabel(column, team, Tinted(Sized(kSection, 22), colour), {.size = {kFit, 28}});
    // Returns the inner column and not the outer one, so names can be added or cleared without
    // touching the team's title.
    return AddColumn(column, {.size = {kFit, kFit}}, 4).GetObject();
}

/// One match: the result, its length and age at the left, and both teams.
void BuildCombatLog(Object& root) {
    // Also a template: it builds the frame of a match with empty or placeholder texts, and
    // CombatLogUI keeps what is to be filled in.
    Image& card = root.Add<Image>([](Image& image) { image.box.size = {kFit, kFit}; });
    StyleAsCard(card);
    card.flow = RowFlow(24, {24, 16, 24, 16});
    card.flow.across = Align::Start;
    CombatLogUI& row = root.Add<CombatLogUI>();
    row.victoryColor = kGood;
    row.defeatColor = kBad;

    Widget& summary = AddColumn(card, {.size = {kOutcomeWidth, kFit}}, 10);
    // Starts in a neutral colour, neither the one for victory nor the one for defeat that the row
    // was given above.
    row.outcomeText = AddLabel(summary, {}, Tinted(Sized(kTitle, 44), kParchment), {.size = {kFit, 56}});
    Widget& length = AddRow(summary, {.size = {kFit, 36}}, 10);
    length.flow.across = Align::Centre;
    AddIcon(length, "clock", 28, kFaded);
    row.gameTimeText = AddLabel(length, "00:00", Sized(kBody, 28));
    Widget& age = AddRow(summary, {.size = {kFit, 36}}, 10);
    age.flow.across = Align::Centre;
    AddIcon(age, "history", 28, kFaded);
    row.timestampText = AddLabel(age, {}, Sized(kCaption, 26));

    // Passes on the function for a name. The two panels below start empty, as the number of
    // players is not fixed here.
    row.nameTemplate = BuildName;
    row.teamAPanel = AddTeam(card, Tr("team_blue"), kOwnSide);
    row.teamBPanel = AddTeam(card, Tr("team_red"), kOtherSide);
}

// Touches only the list page; the page for a single match, `shell.historyEntry`, is left as it is.
void BuildMatchHistory(const Shell& shell) {
    const Page& page = shell.history;
    const List list = AddList(page.body, "CombatLogs", {.gap = 12});
    CombatLogManager& manager = shell.managers.CreateChild("CombatLogManager").Add<CombatLogManager>();
    manager.combatLogTemplate = BuildCombatLog;
    manager.combatLogContent = list.items.GetObject();
    // The list above was made without an empty message of its own. This one stands beside it in
    // the page body, and the manager gets a reference to it.
    manager.placeholder = AddEmptyState(page.body, "history", Tr("history_empty")).GetObject();
}

}  // namespace

void BuildRecords(const Shell& shell) {
    BuildCombatRecord(shell);
    BuildMatchHistory(shell);
}

}  // namespace railhead
