/*
 * Builds the frame of the persistent menu: the canvas with its layers, the menu manager, the home
 * screen and the empty frames of the pages. The manager is added before any page, because each
 * page stores its root in it and wires its close button to it. The returned Shell is a bundle of
 * references into these objects, through which other builders add their content.
 */
#include "content/frontend/menu/shell.h"

#include "content/frontend/canvas_order.h"
#include "content/frontend/menu/home.h"
#include "content/frontend/menu/menu_bar.h"
#include "game/backend/notices/push_manager.h"
#include "game/frontend/menu/persistent_menu_manager.h"

namespace railhead {
namespace {

using namespace kit;
using Menu = PersistentMenuManager;

// Unlike the bar's pages, this one closes through a toggle that takes the panel itself. The field
// is set first because it is then passed to Wire as that argument.
Page AddProgressionPage(Widget& overlays, Menu& menu) {
    const Page page =
        AddPage(overlays, "Progression", Tr("progression"), {.icon = "medal", .coversBar = true});
    menu.progressionPanel = page.root.GetObject();
    page.close.Wire(menu, &Menu::ToggleProgressionPanel, menu.progressionPanel);
    return page;
}

}  // namespace

// The two member pointers let one function serve every bar page: `entry.panel` picks the field
// that receives the page's root, and `entry.open` the operation that the close button calls with
// false. For the friends page, closing calls OpenFriendsList(false).
Page AddBarPage(Widget& pages, Menu& menu, const BarPage& entry) {
    const Page page = AddPage(pages, entry.name, Tr(entry.titleKey), entry.look);
    menu.*entry.panel = page.root.GetObject();
    page.close.Wire(menu, entry.open, false);
    return page;
}

Shell BuildShell(Object& root) {
    Canvas& canvas = AddScreen(root, canvas_order::kShell);
    Menu& menu = root.Add<Menu>();
    menu.mainCanvas = canvas;
    Object& managers = root.CreateChild("Managers");
    menu.pushManager = managers.Add<PushManager>();

    Widget& menuOnly = AddGroup(canvas, "MenuOnly");
    // Only this group is handed to PersistantCanvas. The layers made below are its siblings, so
    // hiding it leaves them as they are.
    root.Add<PersistantCanvas>().menuOnly = menuOnly.GetObject();
    Widget& matchmakingMenu = AddGroup(menuOnly, "MatchmakingMenu");
    Widget& mainPanel = AddGroup(matchmakingMenu, "MainPanel");
    menu.mainPanel = mainPanel.GetObject();
    Widget& search = AddGroup(canvas, "Search");
    Widget& pages = AddGroup(canvas, "Pages");
    Widget& overlays = AddGroup(canvas, "Overlays");
    Widget& endOfMatch = AddGroup(canvas, "EndOfMatch");

    const auto page = [&](const BarPage& entry) { return AddBarPage(pages, menu, entry); };
    // Shell has reference members, so it must be filled in one go. Initialisers in braces run in
    // order: the home screen is built first, then the pages.
    const Shell shell{
        .menu = menu,
        .managers = managers,
        .matchmakingMenu = matchmakingMenu,
        .home = BuildHome(mainPanel, overlays, menu),
        .search = search,
        .pages = pages,
        .overlays = overlays,
        .endOfMatch = endOfMatch,
        .friends = page({"FriendsList", "friends", {"friends"}, &Menu::FriendsList, &Menu::OpenFriendsList}),
        .record = page(
            {"CombatRecord", "combat_record", {"record"}, &Menu::CombatRecord, &Menu::OpenCombatRecordPanel}),
        .history =
            page({"CombatLogs", "match_history", {"history"}, &Menu::CombatLogs, &Menu::OpenCombatLogsPanel}),
        .historyEntry =
            page({"CombatLog", "match_history", {"history"}, &Menu::CombatLog, &Menu::OpenCombatLogPanel}),
        .leaderboard =
            page({"Leaderboard", "leaderboard", {"podium"}, &Menu::Leaderboard, &Menu::OpenLeaderboardPanel}),
        .achievements =
            page({"Achievements", "achievements", {"trophy"}, &Menu::achievements, &Menu::OpenAchievements}),
        .developer =
            page({"DevSettings", "developer", {"wrench"}, &Menu::DevSettings, &Menu::OpenDeveloperPanel}),
        .progression = AddProgressionPage(overlays, menu),
    };
    // This needs the record page's tool row, so it comes after the shell is filled. It passes true
    // to the same operation that the history page's close button calls with false.
    menu.CombatLogButton =
        AddBarButton(shell.record.tools, "CombatLogButton", "history", Tr("match_history"));
    menu.CombatLogButton->Wire(menu, &Menu::OpenCombatLogsPanel, true);
    return shell;
}

}  // namespace railhead
