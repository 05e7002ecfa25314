/*
 * Keeps the cached account readable and the coin counters in step with it, and ends the session on
 * a logout or a ban. Lookups read the tables and send nothing. Ending a session rests on `login_`:
 * raising it makes answers to earlier requests be dropped, so both OnFailure and Logout raise it
 * before they tear anything down.
 */
#include "game/backend/gateway/play_fab_manager.h"

#include "engine/ui/text.h"
#include "game/backend/gateway/feedback.h"
#include "game/backend/gateway/requests.h"
#include "game/common/long_lived.h"
#include "game/frontend/cosmetics/skin_manager.h"
#include "game/frontend/cosmetics/weapon_skin_selection_manager.h"
#include "game/frontend/developer/developer_settings.h"
#include "game/frontend/menu/persistent_menu_manager.h"
#include "game/frontend/pickers/tactical_selection_manager.h"
#include "game/matchmaking/match_making.h"
#include "online/rooms/rooms_client.h"

namespace railhead {

void PlayFabManager::OnCreate() {
    BecomeLongLived(*this);
}

// Only the registered instance listens, so a second copy of the object cannot handle the same
// scene load twice.
void PlayFabManager::OnEnable() {
    if (instance == this) GetRuntime().GetScenes().loaded.Subscribe(*this, &PlayFabManager::OnSceneLoaded);
}

void PlayFabManager::OnDisable() {
    GetRuntime().GetScenes().loaded.Unsubscribe(*this);
}

std::optional<std::string> PlayFabManager::Record(std::string_view key) const {
    const auto found = playerData.find(key);
    return found == playerData.end() ? std::nullopt : std::optional(found->second);
}

int PlayFabManager::Statistic(std::string_view name) const {
    const auto found = playerStatistics.find(name);
    return found == playerStatistics.end() ? 0 : found->second;
}

// Changes the cached balance and the counters that show it; no request goes to the service.
void PlayFabManager::SetPlayerCoins(int coins) {
    playerCoins = coins;
    UpdateCoins();
}

void PlayFabManager::UpdateCoins() {
    const std::string balance = std::to_string(playerCoins);
    // The cosmetics managers can be without their screens, and so without counters.
    if (SkinManager::instance && SkinManager::instance->coinsText)
        SkinManager::instance->coinsText->SetText(balance);
    if (const auto& browser = WeaponSkinSelectionManager::instance; browser && browser->coins)
        browser->coins->SetText(balance);
}

void PlayFabManager::SetDisplayName(std::string name) {
    displayName = std::move(name);
    UpdateDisplayName();
}

void PlayFabManager::IncreaseCounter(std::string_view call) {
    // Without a settings object the call is counted but not logged; with one that is not a
    // developer's, neither happens.
    const DeveloperSettings* settings = DeveloperSettings::instance.Get();
    if (settings && !settings->isDeveloper) return;
    ++counter;
    if (settings) log::Info("API CALLS: {} {}", counter, call);
}

void PlayFabManager::OnFailure(const Error& error) {
    log::Error("{}", error.Report());
    if (error.code == api::ErrorCode::Banned) {
        // The other requests under way will be refused too; once is enough.
        ++login_;
        if (PersistentMenuManager::instance) PersistentMenuManager::instance->Logout();
        // A ban can arrive while a login is still in progress, and the screen then has to be given
        // back.
        if (startingUp_) AbandonLogin();
        ShowError("You have been logged out because your account has been banned :O");
    }
    EndLoading();
}

// Raising `login_` only drops answers, so routines, such as a wait for the inbox, are stopped
// separately. The own object goes last, after everything it has to clear.
void PlayFabManager::Logout() {
    ++login_;
    StopAllRoutines();
    Use<AccountsClient>().ForgetCredentials();
    Rooms().ForgetPlayer();
    // The answers that would have ended the overlay are dropped from now on.
    EndLoading();
    if (TacticalSelectionManager::instance) TacticalSelectionManager::instance->GetObject().Destroy();
    if (MatchMaking::instance) MatchMaking::instance->GetObject().Destroy();
    GetObject().Destroy();
}

}  // namespace railhead
