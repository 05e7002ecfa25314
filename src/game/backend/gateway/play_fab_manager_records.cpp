#include "base/numbers.h"
#include "game/backend/gateway/record_keys.h"
#include "game/backend/gateway/requests.h"
#include "game/backend/progress/level_manager.h"
#include "game/common/utilities.h"
#include "game/frontend/developer/developer_settings.h"

namespace railhead {
namespace {

constexpr char kOwnRankLabel[] = "CLOUNDSCRIPT: GET PLAYER STATISTICS";

}  // namespace

void PlayFabManager::SetPlayerData(std::string_view key, std::string value) {
    SetPlayerData({{std::string(key), std::move(value)}});
}

void PlayFabManager::SetPlayerData(std::map<std::string, std::string> records,
                                   std::function<void()> onStored) {
    // The handlers of an earlier login never run: what it left waiting is its own.
    if (writes_.login != login_) writes_ = {.login = login_};
    for (auto& [key, value] : records) {
        playerData.insert_or_assign(key, value);
        writes_.unconfirmed.insert_or_assign(key, value);
        writes_.waiting.insert_or_assign(key, std::move(value));
    }
    if (onStored) writes_.waitingStored.push_back(std::move(onStored));
    SendWaitingRecords();
}

void PlayFabManager::SendWaitingRecords() {
    if (writes_.underWay || writes_.waiting.empty()) return;
    writes_.underWay = true;
    std::map<std::string, std::string> batch = std::exchange(writes_.waiting, {});
    std::vector<std::function<void()>> stored = std::exchange(writes_.waitingStored, {});
    // Answered either way, the service holds what it holds, and the next read tells.
    const auto settle = [this, batch] {
        writes_.underWay = false;
        for (const auto& [key, value] : batch) {
            const auto found = writes_.unconfirmed.find(key);
            if (found != writes_.unconfirmed.end() && found->second == value)
                writes_.unconfirmed.erase(found);
        }
    };
    Send(
        "UPDATE USER DATA", api::UpdateUserData{std::move(batch)},
        [this, settle, stored = std::move(stored)](api::Done) {
            settle();
            SendWaitingRecords();
            for (const std::function<void()>& done : stored) done();
            GetPlayerData();
        },
        [this, settle](const Error& error) {
            settle();
            OnFailure(error);
            // A ban ends the login in the failure's handler; what waits then is never sent.
            if (writes_.login == login_) SendWaitingRecords();
        });
}

void PlayFabManager::UpdateExperience(std::string data) {
    SetPlayerData(records::kExperience, std::move(data));
}

void PlayFabManager::UpdateAchievements(std::string data, std::function<void()> onStored) {
    SetPlayerData({{std::string(records::kAchievements), std::move(data)}}, std::move(onStored));
}

void PlayFabManager::UpdateDoubleXP(std::string value) {
    SetPlayerData(records::kDoubleXp, std::move(value));
}

void PlayFabManager::UpdateCombatLogs(std::string logs) {
    SetPlayerData(records::kCombatLogs, std::move(logs));
}

void PlayFabManager::UpdateSettings(std::string data) {
    SetPlayerData(records::kSettings, std::move(data));
}

void PlayFabManager::UpdateWeaponSelections(std::string data) {
    SetPlayerData(records::kWeaponSelections, std::move(data));
}

void PlayFabManager::SetBotType(std::string type) {
    SetPlayerData(botType, std::move(type));
}

void PlayFabManager::UpdateSkin(std::string_view key, std::string value) {
    SetPlayerData(key, std::move(value));
}

void PlayFabManager::UpdateDistance(float amount) {
    SetPlayerData(records::kDistance, FormatFixed(amount, 2));
}

void PlayFabManager::UpdateWeaponStats(std::map<std::string, std::string> byWeapon) {
    SetPlayerData(std::move(byWeapon));
}

void PlayFabManager::SetTutorialAsComplete() {
    SetPlayerData(records::kTutorial, "true");
}

template <class Function>
void PlayFabManager::WriteStatistic(std::string_view key, int value) {
    Function call;
    call.playerId = PlayFabId;
    call.key = key;
    call.value = value;
    Send("CLOUNDSCRIPT: SET PLAYER STATISTICS", call, [this](api::Done) { GetPlayerStatistics(); });
}

void PlayFabManager::SetPlayerStatistics(std::string_view key, int value) {
    WriteStatistic<api::function::SetPlayerStatistics>(key, value);
}

void PlayFabManager::IncrementPlayerStatistics(std::string_view key, int value) {
    WriteStatistic<api::function::IncrementPlayerStatistics>(key, value);
}

void PlayFabManager::SetPlayerRank(std::string_view key, int value) {
    const api::function::SetPlayerRank call{PlayFabId, {{.name = std::string(key), .value = value}}};
    // The level's reward follows the answer: a lost one would lose the reward.
    SendIdempotent("CLOUNDSCRIPT: SET PLAYER RANK", call, [this](api::Done) { GetPlayerRank(); });
}

void PlayFabManager::UpdateKills(int amount) {
    IncrementPlayerStatistics(statistics::kKills, amount);
}

void PlayFabManager::UpdateWeeklyKills(int amount) {
    IncrementPlayerStatistics(statistics::kWeeklyKills, amount);
}

void PlayFabManager::UpdateWins() {
    IncrementPlayerStatistics(statistics::kWins, 1);
}

void PlayFabManager::UpdateWeeklyWins() {
    IncrementPlayerStatistics(statistics::kWeeklyWins, 1);
}

void PlayFabManager::UpdateGamesAbandoned() {
    IncrementPlayerStatistics(statistics::kGamesAbandoned, 1);
}

void PlayFabManager::UpdateAlphaKills(int amount) {
    SetPlayerStatistics(statistics::kAlphaKills, amount);
}

void PlayFabManager::UpdateMeleeKills(int amount) {
    SetPlayerStatistics(statistics::kMeleeKills, amount);
}

void PlayFabManager::UpdateSentryGunKills(int amount) {
    SetPlayerStatistics(statistics::kSentryGunKills, amount);
}

void PlayFabManager::UpdateAssists(int amount) {
    SetPlayerStatistics(statistics::kAssists, amount);
}

void PlayFabManager::UpdateDeaths(int amount) {
    SetPlayerStatistics(statistics::kDeaths, amount);
}

void PlayFabManager::UpdateKillstreak(int value) {
    SetPlayerStatistics(statistics::kKillstreak, value);
}

void PlayFabManager::UpdateDraw() {
    SetPlayerStatistics(statistics::kDraws, 1);
}

void PlayFabManager::UpdateDefeats() {
    SetPlayerStatistics(statistics::kDefeats, 1);
}

void PlayFabManager::IncrementWeeklyAchievements() {
    log::Info("INCREMENT WEEKLY ACHIEVEMENT");
    IncrementPlayerStatistics(statistics::kWeeklyAchievements, 1);
}

void PlayFabManager::UpdateRank(int value) {
    SetPlayerRank(statistics::kRank, value);
}

void PlayFabManager::GetLevelRank() {
    Send(
        kOwnRankLabel, api::function::GetPlayerStatistics{PlayFabId},
        [](const api::Statistics& answer) {
            if (LevelManager::instance) LevelManager::instance->LevelUp(RankIn(answer).value_or(1));
        },
        [this](const Error& error) {
            OnFailure(error);
            if (LevelManager::instance) LevelManager::instance->RankUnknown();
        });
}

void PlayFabManager::GetPlayerRank() {
    SendIdempotent(kOwnRankLabel, api::function::GetPlayerStatistics{PlayFabId},
                   [this](const api::Statistics& answer) {
                       const std::optional<int> rank = RankIn(answer);
                       if (!rank || !LevelManager::instance) return;
                       const int reward = LevelManager::instance->GetRewardCoinsAmountForLevel(*rank);
                       if (reward > 0) AddUserVirtualCurrency(reward);
                       LevelManager::instance->EnableLevelledUp(*rank);
                   });
}

UtcTime PlayFabManager::GetTime() {
    Send("CLOUNDSCRIPT: GET TIME", api::function::GetTime{}, {});
    return Utilities::LocalNow();
}

void PlayFabManager::OnMapVote(std::string map) {
    const bool developer = DeveloperSettings::instance && DeveloperSettings::instance->isDeveloper;
    const api::WritePlayerEvent event{developer ? "map_vote" : "player_map_vote",
                                      Json::Object({{"Map", std::move(map)}})};
    Send(kUncounted, event,
         [](api::Done answer) { log::Info("Wrote player event: {}", ToJson(answer).Text()); });
}

}  // namespace railhead
