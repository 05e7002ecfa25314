#include "content/frontend/menu/menu_scene.h"

#include "content/actors/character.h"
#include "content/frontend/community/friends.h"
#include "content/frontend/community/leaderboards.h"
#include "content/frontend/community/profile.h"
#include "content/frontend/cosmetics/customizer.h"
#include "content/frontend/cosmetics/weapon_skins.h"
#include "content/frontend/developer/developer_page.h"
#include "content/frontend/dialogs/dialogs.h"
#include "content/frontend/dialogs/inbox.h"
#include "content/frontend/menu/account_page.h"
#include "content/frontend/menu/menu_set.h"
#include "content/frontend/menu/shell.h"
#include "content/frontend/pickers/pickers.h"
#include "content/frontend/progress/achievements.h"
#include "content/frontend/progress/menu_stats.h"
#include "content/frontend/progress/records.h"
#include "content/frontend/settings/settings_page.h"
#include "content/match/end_of_match.h"
#include "content/matchmaking/match_making_screens.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/view/vignette.h"
#include "game/frontend/cosmetics/skin_manager.h"
#include "game/frontend/menu/character_ui.h"
#include "game/frontend/menu/main_menu.h"
#include "game/frontend/menu/persistent_menu_manager.h"

namespace railhead {
namespace {

/// Everything that lasts from the login to the logout.
void BuildPersistentCanvas(Scene& scene) {
    Object& developer = scene.Create("DeveloperSettings");
    const Shell shell = BuildShell(scene.Create("PersistantCanvas"));
    // Decided before the matchmaking's first connection, whose game version depends on it.
    BuildDeveloperPage(shell, developer);
    BuildSettingsPage(shell);
    MenuManager& account = BuildAccountPage(shell);
    MessageManager& inbox = BuildInbox(shell);

    // Searching, rooms and parties.
    BuildMatchMaking(shell);

    // Levels, records, achievements and the pickers.
    BuildPickers(shell);
    BuildRecords(shell);
    BuildAchievements(shell);
    StatsManager& stats = BuildMenuStats(shell);

    // Friends, chat and leaderboards.
    BuildFriendsList(shell, inbox);
    BuildLeaderboards(shell);
    BuildProfile(shell);

    // The end of a match.
    BuildEndOfMatch(shell, account, stats);
}

}  // namespace

void BuildMenuScene(Scene& scene) {
    BuildDialogs(scene);
    const MenuSet set = BuildMenuSet(scene);
    MainMenu& mainMenu = scene.Create("MainMenu").Add<MainMenu>();

    // The managers publish the saved looks, in which the others see this player in a match.
    SkinManager& skins = scene.Create("SkinManager").Add<SkinManager>();
    // The player's own look on the stand, its model the stand's second child, is the customizer's preview.
    set.stand.CreateChild("Footing");
    BuildCharacter(set.stand, {.team = kit::kOwnSide});
    set.stand.Add<CharacterUI>();
    BuildCustomizer(scene, set, skins, mainMenu);

    if (!PersistantCanvas::instance) BuildPersistentCanvas(scene);
    BuildWeaponSkins(scene);
    scene.GetRuntime().Find<PersistentMenuManager>(Search::All)->mobilePostProcessing = set.dimmer;
}

}  // namespace railhead
