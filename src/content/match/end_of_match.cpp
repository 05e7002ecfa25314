/*
 * Builds the widgets for the end of a match once, all hidden, and hands them to the managers that
 * are passed in. The menu gets the layer, the result, the page and the countdown bars; the account
 * gets the panel whose text fields the tiles fill; the stats manager gets the tiles as a list.
 * Nothing here decides when a part appears.
 */
#include "content/match/end_of_match.h"

#include "content/frontend/menu/shell.h"
#include "game/backend/progress/stats_manager.h"
#include "game/backend/progress/stats_ui.h"
#include "game/frontend/menu/menu_manager.h"
#include "game/frontend/menu/persistent_menu_manager.h"

namespace railhead {
namespace {

using namespace kit;

constexpr float kBarWidth = 560;
constexpr Vec2 kFigureTile{320, 176};
constexpr float kTileGap = 16;
constexpr int kTilesAcross = 3;

/// An icon for what comes next, over a bar that fills until it comes. Hidden.
Ref<Image> AddCountdownBar(Widget& parent, const char* name, std::string_view icon, Ref<Object>& shown) {
    Image& plate = AddPlate(parent, name, {.anchor = kBottom, .position = {0, 96}, .size = {kFit, 88}});
    plate.motion = kDropIn;
    AddIcon(plate, icon, 48, kBrass);
    Image& fill = AddBar(plate, "Progress", kBrass, {.size = {kBarWidth, 24}});
    fill.fillAmount = 0;
    plate.SetVisible(false);
    // The caller needs both parts: the whole plate, to show or hide, and the fill that is
    // returned, to move from 0 upward.
    shown = plate.GetObject();
    return fill;
}

// One row of the table below. `text` is a pointer to a member of StatsUI, so a single loop can
// build every tile and still bind each number to its own field.
struct Figure {
    const char* name;
    std::string_view icon;
    const char* label;
    Ref<ui::Text> StatsUI::*text;
};

// In the order in which they are revealed.
constexpr Figure kFigures[] = {
    {"Kills", "target", "stat_kills", &StatsUI::killsText},
    {"Deaths", "skull", "stat_deaths", &StatsUI::deathsText},
    {"Assists", "friends", "stat_assists", &StatsUI::assistsText},
    {"Accuracy", "gun", "stat_accuracy", &StatsUI::accuracyText},
    {"Damage", "blast", "stat_damage", &StatsUI::damageDealtText},
    {"Streak", "flame", "stat_streak", &StatsUI::bestKillstreak},
    {"Objective", "cart", "stat_objective", &StatsUI::objectiveTimeText},
    {"Distance", "speed", "stat_distance", &StatsUI::distanceTravelled},
    {"Experience", "star", "stat_experience", &StatsUI::xpGainedText},
};

/// A tile of one figure: its icon and name over the number, which starts at zero.
Object& AddFigure(Widget& grid, const Figure& figure, StatsUI& panel) {
    Image& tile = AddCard(grid, figure.name, {.size = kFigureTile});
    tile.flow = ColumnFlow(8, {20, 20}, Align::Centre);
    tile.flow.across = Align::Centre;
    tile.motion = kPopIn;
    Widget& head = AddRow(tile, {}, 10, Align::Centre);
    AddIcon(head, figure.icon, 36, kBrass);
    AddLabel(head, Tr(figure.label), Sized(kSection, 22));
    // Stores the label in the field that the row names: the "Kills" row sets `panel.killsText`.
    // The width is 320 - 40 = 280, which leaves the 20 of padding on both sides.
    panel.*figure.text =
        AddLabel(tile, "0", Centred(Sized(kTitle, 56)), {.size = {kFigureTile.x - 40, kFit}});
    return tile.GetObject();
}

/// The page of the player's own figures of the match, revealed tile by tile. Hidden.
Object& AddFigures(Widget& layer, MenuManager& account, StatsManager& stats) {
    Widget& page = AddGroup(layer, "EndOfMatchStats");
    Image& card = AddPanel(page, "Figures", {.anchor = kCentre.Centred()});
    card.flow = ColumnFlow(24, {kPadding, 32}, Align::Centre);
    card.flow.across = Align::Centre;
    card.motion = kDropIn;
    Widget& heading = AddRow(card, {}, 12, Align::Centre);
    AddIcon(heading, "record", 44, kBrass);
    AddLabel(heading, Tr("match_figures"), kHeading);
    // 3 * 320 + 2 * 16 = 992, just enough for three tiles and the gaps between them, so the nine
    // figures fill three rows.
    const float width = kTilesAcross * kFigureTile.x + (kTilesAcross - 1) * kTileGap;
    Widget& grid = AddGrid(card, kFigureTile, {.size = {width, kFit}}, kTileGap);
    // Added before the loop, since each tile writes its label into it.
    StatsUI& panel = card.GetObject().Add<StatsUI>();
    // Appends in table order, which sets the order of the reveal. The list is not cleared first,
    // so tiles from an earlier call would stay in front.
    for (const Figure& figure : kFigures) stats.endGameStats.push_back(AddFigure(grid, figure, panel));
    account.statsUI = panel;
    page.SetVisible(false);
    return page.GetObject();
}

}  // namespace

void BuildEndOfMatch(const Shell& shell, MenuManager& account, StatsManager& stats) {
    PersistentMenuManager& menu = shell.menu;
    Widget& layer = AddGroup(shell.endOfMatch, "EndOfMatchUI");
    menu.endOfMatchUI = layer.GetObject();

    Widget& status = AddGroup(layer, "EndOfMatchStatus");
    status.motion = kPopIn;
    menu.winStatus = AddLabel(status, {}, Sized(kBanner, 220), {.anchor = kCentre.Centred()});
    menu.endOfMatchStatus = status.GetObject();

    menu.endOfMatchStats = AddFigures(layer, account, stats);

    // The three bars share one anchor and position, so they would overlap if shown together.
    menu.loadingScoreboardProgress =
        AddCountdownBar(layer, "LoadingScoreboard", "scoreboard", menu.loadingScoreboard);
    menu.loadingStatsProgress = AddCountdownBar(layer, "LoadingStats", "record", menu.loadingStats);
    menu.loadingMenuProgress = AddCountdownBar(layer, "LoadingMenu", "home", menu.loadingMenu);
    // The result, the page and each bar are hidden on their own as well as through the layer, so
    // showing the layer alone reveals none of them.
    status.SetVisible(false);
    layer.SetVisible(false);
}

}  // namespace railhead
