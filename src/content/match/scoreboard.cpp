#include "content/frontend/pickers/pickers.h"
#include "content/match/mode_hud.h"
#include "engine/core/object.h"
#include "game/match/game_menu_manager.h"
#include "game/modes/results/game_over.h"
#include "game/modes/results/scoreboard_manager.h"

namespace railhead {
namespace {

using namespace kit;

constexpr float kPanelWidth = 1440;
constexpr float kRowHeight = 64;
constexpr float kFigureWidth = 80;
constexpr float kRankWidth = 64;
/// What the figures of a row are, in their order.
constexpr const char* kFigureIcons[] = {"target", "party", "skull"};

Text& AddFigure(Widget& row, const Words& words) {
    return AddLabel(row, words, Centred(Sized(kHeading, 32)), {.size = {kFigureWidth, kFit}});
}

/// One player: rank, badge, name, kills, assists and deaths. Its background is tinted by side.
void BuildRow(Object& root) {
    // Pressed, it opens the player's profile.
    Button& row = root.Add<Button>([](Button& button) { button.box.size = {kFit, kRowHeight}; });
    StyleAsRounded(row, kWhite, 12);
    row.flow = RowFlow(8, {16, 0}, Align::Start);
    row.flow.across = Align::Centre;
    row.pressedScale = 0.99f;
    ScoreboardUI& ui = root.Add<ScoreboardUI>();
    row.Wire(ui, &ScoreboardUI::ToggleMyProfile);
    ui.rankText = AddLabel(row, "00", Centred(Sized(kHeading, 30)), {.size = {kRankWidth, kFit}});
    ui.gradeImage = AddIcon(row, "badge", 40, kBrass);
    ui.nameText = AddLabel(row, {}, Sized(kName, 30), {.grow = 1});
    ui.killsText = AddFigure(row, "0");
    ui.assistsText = AddFigure(row, "0");
    ui.deathsText = AddFigure(row, "0");
}

/// A side's column: a heading of icons over the figures, then the rows.
Image& AddColumnOfSide(Widget& parent, const char* name, Colour side, Ref<Object>& rows) {
    Image& column = AddRounded(parent, name, kLeather.WithAlpha(0.92f), {.size = {kFit, kFit}, .grow = 1});
    column.flow = ColumnFlow(8, {16, 16}, Align::Start);
    Widget& heading = AddRow(column, {.size = {kFit, 48}}, 8);
    heading.flow.across = Align::Centre;
    AddRounded(heading, "Side", side, {.size = {kRankWidth + 48, 12}}, 6);
    AddSpacer(heading);
    for (const char* icon : kFigureIcons) {
        Widget& cell = AddGroup(heading, "Figure", {.size = {kFigureWidth, 48}});
        AddIcon(cell, icon, 36, kFaded, {.anchor = kCentre.Centred()});
    }
    rows = AddColumn(column, {}, 8).GetObject();
    return column;
}

}  // namespace

void AddScoreboard(Widget& screen, Widget& board, GameMenuManager& menu, GameOver& gameOver,
                   ChatManager& chat) {
    Widget& panel = AddGroup(board, "ScoreboardPanel");
    Image& backdrop = panel.Add<Image>("Backdrop", {.anchor = kFill});
    backdrop.tint = kSoot.WithAlpha(0.55f);
    backdrop.catches = Catches::Everything;
    Widget& columns = AddRow(panel, {.anchor = kCentre.Centred(), .size = {kPanelWidth, kFit}}, 32);
    columns.flow.across = Align::Start;
    columns.motion = kPopIn;

    // Beside the canvases, which are hidden at times (behind the operator picker, for one), so that it hears
    // the room all the time.
    Object& holder = menu.GetObject().CreateChild("ScoreboardManager");
    ScoreboardManager& scoreboard = holder.Add<ScoreboardManager>([&](ScoreboardManager& manager) {
        manager.scoreboardTemplate = BuildRow;
        manager.scoreboardPanel = panel.GetObject();
        manager.teamColor = kOwnSide.WithAlpha(0.85f);
        manager.enemyColor = kOtherSide.WithAlpha(0.85f);
        manager.myColor = kParchment;
        manager.grey = kSoot;
        manager.white = kWhite;
    });
    gameOver.scoreboardColumn = AddColumnOfSide(columns, "OwnTeam", kOwnSide, scoreboard.teamAPanel);
    gameOver.enemyScoreboardColumn = AddColumnOfSide(columns, "OtherTeam", kOtherSide, scoreboard.teamBPanel);
    gameOver.scoreboardWinColour = kBrass.WithAlpha(0.92f);
    // Where the toggle is on the HUD, which the backdrop covers.
    Widget& closeCorner = AddRow(panel, {.anchor = kTopRight, .margin = kScreenMargin});
    const ActionButton close =
        AddActionButton(closeCorner, "CloseScoreboard", "close", {.size = Vec2(kTouchSize)});
    close.button.Wire(menu, &GameMenuManager::ToggleScoreboard);
    AddShortcut(close.button, Key::Tab, "Tab");
    panel.SetVisible(false);
    menu.scoreboardPanel = panel.GetObject();

    // The HUD's own kill count, beside the toggle.
    Widget& corner = AddRow(screen, {.anchor = kTopRight, .margin = kScreenMargin}, kGap, Align::End);
    corner.flow.across = Align::Centre;
    // The developers' wrench stands apart at the left edge, above the move stick: the corner's row has no
    // room for it beside the flag mode's scores.
    const ActionButton developer =
        AddActionButton(screen, "DeveloperSettings", "wrench",
                        {.anchor = kMiddleLeft, .position = {kScreenMargin, -110}, .size = Vec2(kTouchSize)});
    developer.button.Wire(menu, &GameMenuManager::ToggleDeveloperSettings);
    developer.button.SetVisible(false);
    menu.developerSettings = developer.button.GetObject();
    AddPickerButtons(corner, menu);
    scoreboard.killCountText = AddCounter(corner, "target", "0");
    AddChatToggle(corner, chat);
    const ActionButton toggle =
        AddActionButton(corner, "Scoreboard", "scoreboard", {.size = Vec2(kTouchSize)});
    toggle.button.Wire(menu, &GameMenuManager::ToggleScoreboard);
    AddShortcut(toggle.button, Key::Tab, "Tab");
    // The settings, and from them the controls editor, over the match.
    AddActionButton(corner, "MatchSettings", "settings", {.size = Vec2(kTouchSize)})
        .button.Wire(menu, &GameMenuManager::ToggleSettings);
}

}  // namespace railhead
