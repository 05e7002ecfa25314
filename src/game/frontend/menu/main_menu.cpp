/*
 * Brings the display quality, the lobby and the menu panels to their resting state when the menu
 * starts. If the lobby is flagged as returning from a match, ReturnFromMatch runs in between,
 * after the lobby's status is set and before the panels are arranged. Managers that are tested
 * first may be absent, but the persistent menu, PlayFabManager and MenuManager have to exist by
 * then.
 */
#include "game/frontend/menu/main_menu.h"

#include "engine/core/runtime.h"
#include "engine/view/display.h"
#include "game/backend/community/leaderboard_manager.h"
#include "game/backend/gateway/play_fab_manager.h"
#include "game/backend/notices/push_manager.h"
#include "game/backend/progress/stats_manager.h"
#include "game/frontend/menu/menu_manager.h"
#include "game/frontend/menu/persistent_menu_manager.h"
#include "game/frontend/menu/visibility.h"
#include "game/frontend/pickers/tactical_selection_manager.h"
#include "game/frontend/pickers/weapon_selection_manager.h"
#include "game/match/audio/ui_audio_manager.h"
#include "game/matchmaking/match_making.h"
#include "online/rooms/rooms_client.h"

namespace railhead {
namespace {

constexpr float kShadowDistance = 6;
constexpr int kAntiAliasing = 4;

}  // namespace

void MainMenu::Start() {
    // Held by reference, so that the settings reach the display's own quality and not a copy.
    Quality& quality = Use<Display>().quality;
    quality.shadowDistance = kShadowDistance;
    quality.antiAliasing = kAntiAliasing;

    if (const auto& lobby = MatchMaking::instance) {
        lobby->EnableMatchmakingMenu(true);
        lobby->masterActions = MatchMaking::MasterActions::none;
        lobby->currentStatus = MatchMaking::Status::menu;
        // Comes before the panel calls below, which therefore decide how the main and settings
        // panels end up.
        if (lobby->returnToMatchMaking) ReturnFromMatch();
    }

    PersistentMenuManager& menu = *PersistentMenuManager::instance;
    Show(menu.mainPanel, true);
    Show(menu.SettingsPanelBG, false);
    menu.ActivateEndOfMatchUI(false);
    menu.ToggleLeave(false);
    menu.ToggleLeaveWithParty(false);

    if (StatsManager::instance) StatsManager::instance->UpdateMainMenuStats();
    PlayFabManager::instance->UpdateDisplayName();
    MenuManager::instance->Refresh();
    if (UIAudioManager::instance) UIAudioManager::instance->PlayDigitalClick3();
    if (MatchMaking::instance) MatchMaking::instance->MuteVoice();
}

// Relies on the caller having checked that MatchMaking exists, as Start does.
void MainMenu::ReturnFromMatch() {
    MatchMaking& lobby = *MatchMaking::instance;
    PersistentMenuManager& menu = *PersistentMenuManager::instance;
    lobby.ReturnToMatchMaking();
    PlayFabManager::instance->GetPlayerStatistics();
    if (LeaderboardManager::instance) LeaderboardManager::instance->UpdateLeaderboards();
    menu.DisableActiveMenu();
    if (WeaponSelectionManager::instance)
        WeaponSelectionManager::instance->ToggleWeaponSelection(false, true);
    if (TacticalSelectionManager::instance)
        TacticalSelectionManager::instance->ToggleSecondarySelection(false);

    // Offline mode is left before the lobby connects. After an online match the whole branch is
    // skipped, so the push prompt and the progress bubble follow offline play only.
    if (RoomsClient& rooms = Use<RoomsClient>(); rooms.IsOffline()) {
        rooms.SetOfflineMode(false);
        lobby.Connect();
        lobby.map = MatchMaking::Maps::None;
        menu.pushManager->PushPrompt();
        Show(menu.viewProgressBubble, true);
    }
    // Hidden after online and offline matches alike.
    Show(menu.WelcomePanel2, false);
}

}  // namespace railhead
