/*
 * Fills the menu's welcome message and its win and kill figures from the title data and the
 * statistics that the gateway holds, and decides from the wins whether the player is a recruit.
 * UpdateMainMenuStats can run again at any time: it computes everything anew, and passes over each
 * manager or widget that is absent. The welcome panel is apart from this, with a device preference
 * that lets ActivateWelcomePanel show it only once.
 */
#include "game/backend/progress/stats_manager.h"

#include "engine/core/preferences.h"
#include "game/backend/community/player_profile_manager.h"
#include "game/backend/gateway/play_fab_manager.h"
#include "game/backend/gateway/record_keys.h"
#include "game/backend/gateway/title_data.h"
#include "game/backend/progress/double_xp_manager.h"
#include "game/backend/progress/level_manager.h"
#include "game/common/utilities.h"
#include "game/frontend/menu/persistent_menu_manager.h"
#include "game/frontend/menu/visibility.h"

namespace railhead {

void StatsManager::UpdateMainMenuStats() {
    PersistentMenuManager* menu = PersistentMenuManager::instance.Get();
    if (menu) {
        if (const auto message = title::Text(title::kWelcomeMessage); message && menu->WelcomeText)
            menu->WelcomeText->SetText(*message);
        if (const auto heading = title::Text(title::kWelcomeMessageTitle); heading && menu->WelcomeTextTitle)
            menu->WelcomeTextTitle->SetText(*heading);
    }
    // With a limit of 20, a player with 19 wins is still a recruit and one with 20 is not.
    const int limit = title::Integer(title::kRecruitMode).value_or(kRecruitWins);

    int kills = 0;
    int wins = 0;
    // Without a gateway, or without a wins entry, the player stays a recruit with 0 wins, whatever
    // the limit.
    bool recruit = true;
    if (const PlayFabManager* gateway = PlayFabManager::instance.Get()) {
        const auto& statistics = gateway->playerStatistics;
        if (const auto found = statistics.find(statistics::kKills); found != statistics.end())
            kills = found->second;
        if (const auto found = statistics.find(statistics::kWins); found != statistics.end()) {
            wins = found->second;
            recruit = wins < limit;
        }
    }
    if (LevelManager::instance) LevelManager::instance->ActivateRecruitMode(recruit);
    if (menu) Show(menu->WelcomePanelMenu, recruit);
    if (PlayerProfileManager::instance) PlayerProfileManager::instance->SaveGradeToPhoton();

    // 1500 wins are shown as 1.50K.
    if (winsText) winsText->SetText(Utilities::AbbreviateNumber(static_cast<float>(wins)));
    if (killsText) killsText->SetText(Utilities::AbbreviateNumber(static_cast<float>(kills)));

    if (DoubleXPManager* booster = DoubleXPManager::instance.Get()) booster->isDoubleXP = true;
}

void StatsManager::ActivateWelcomePanel() {
    Preferences& preferences = GetRuntime().GetPreferences();
    if (preferences.Has(kWelcomePanel)) return;
    preferences.SetInt(kWelcomePanel, 1);
    if (PersistentMenuManager::instance) Show(PersistentMenuManager::instance->WelcomePanel, true);
}

}  // namespace railhead
