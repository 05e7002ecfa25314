#include "base/log.h"
#include "base/numbers.h"
#include "engine/ui/text.h"
#include "game/backend/community/leaderboard_manager.h"
#include "game/backend/community/player_profile_manager.h"
#include "game/backend/gateway/feedback.h"
#include "game/backend/gateway/record_keys.h"
#include "game/backend/gateway/requests.h"
#include "game/common/utilities.h"
#include "game/frontend/cosmetics/skin_manager.h"
#include "game/frontend/localization/localization_manager.h"
#include "game/modes/history/combat_record_ui.h"

namespace railhead {
namespace {

constexpr int kLeaderboardLength = 20;
/// Accounts made before this day are the beta testers'.
constexpr UtcTime kEndOfBeta = std::chrono::sys_days(std::chrono::year(2021) / std::chrono::March / 22);

/// Which profile is on screen as a request for it goes out. Its answer is for that profile only: another
/// may have replaced it, or the screen closed, by the time it comes.
int ProfileOpening() {
    return PlayerProfileManager::instance ? PlayerProfileManager::instance->Opening() : 0;
}

bool StillShown(int opening, std::string_view what) {
    if (PlayerProfileManager::instance && PlayerProfileManager::instance->Shows(opening)) return true;
    log::Info("The {} of a profile came after it had closed", what);
    return false;
}

}  // namespace

template <class Receiver>
void PlayFabManager::GetLeaderboard(std::string_view label, std::string_view statistic, Receiver receive) {
    const auto onError = [this, board = std::string(statistic)](const Error& error) {
        OnFailure(error);
        if (LeaderboardManager::instance && !GetObject().IsDoomed())
            LeaderboardManager::instance->FetchFailed(board);
    };
    Send(
        label, api::GetLeaderboard{std::string(statistic), kLeaderboardLength},
        [receive](const api::Leaderboard& entries) {
            if (LeaderboardManager::instance) std::invoke(receive, *LeaderboardManager::instance, entries);
        },
        onError);
}

void PlayFabManager::GetKillsLeaderboard() {
    GetLeaderboard("GET LEADERBOARD (KILLS)", statistics::kKills, &LeaderboardManager::GetKillsEntries);
}

void PlayFabManager::GetWinsLeaderboard() {
    GetLeaderboard("GET LEADERBOARD (WINS)", statistics::kWins, &LeaderboardManager::GetWinsEntries);
}

void PlayFabManager::GetWeeklyKillsLeaderboard() {
    GetLeaderboard("GET LEADERBOARD (WEEKLY KILLS)", statistics::kWeeklyKills,
                   &LeaderboardManager::GetWeeklyKillsEntries);
}

void PlayFabManager::GetWeeklyWinsLeaderboard() {
    GetLeaderboard("GET LEADERBOARD (WEEKLY WINS)", statistics::kWeeklyWins,
                   &LeaderboardManager::GetWeeklyWinsEntries);
}

void PlayFabManager::GetPlayerPositionInLeaderboard(std::string statName) {
    // The answer belongs to the board on screen now, which may have been replaced by the time it comes.
    const int board = LeaderboardManager::instance ? LeaderboardManager::instance->ShownBoard() : 0;
    Send("GET LEADERBOARD AROUND PLAYER", api::GetLeaderboardAroundPlayer{statName, 1},
         [statName, board](const api::Leaderboard& entries) {
             if (entries.empty() || !LeaderboardManager::instance) return;
             LeaderboardManager::instance->CreatePlayerLeaderboardUI(entries.front(), statName, board);
         });
}

void PlayFabManager::SearchForPlayer(std::string name) {
    const auto onAnswer = [](const api::AccountInfo& account) {
        if (!PlayerProfileManager::instance) return;
        PlayerProfileManager::instance->SetPlayerProfile(account.displayName, account.playerId);
    };
    const auto onError = [this](const Error& error) {
        ShowError(Localize("player_exist"));
        if (SkinManager::instance) SkinManager::instance->ActivateCharacterPreloader(false);
        OnFailure(error);
    };
    Send("GET ACCOUNT INFO", api::FindAccount{.displayName = std::move(name)}, onAnswer, onError);
}

void PlayFabManager::GetPlayerProfileCharacterData(std::string playfabId) {
    const auto onAnswer = [opening = ProfileOpening()](const api::CharacterData& character) {
        if (!StillShown(opening, "character") || !SkinManager::instance) return;
        // The look starts from the default one, so that a slot the player never dressed shows nothing of
        // whoever was shown before.
        SkinManager::instance->ViewLook(character.skin ? character.skin->value : "");
        SkinManager::instance->ActivateCharacterPreloader(false);
    };
    Send("CLOUNDSCRIPT: GET PLAYER CHARACTER DATA",
         api::function::GetPlayerCharacterData{std::move(playfabId)}, onAnswer);
}

void PlayFabManager::GetPlayerStatistics(std::string playfabId, Ref<CombatRecordUI> combatRecordUI) {
    combatRecordUI->SetInitialValues();
    Send("CLOUNDSCRIPTS: GET PLAYER STATISTICS", api::function::GetPlayerStatistics{std::move(playfabId)},
         [combatRecordUI, opening = ProfileOpening()](const api::Statistics& answer) {
             if (!StillShown(opening, "statistics")) return;
             const Table<int> values = ByName(answer);
             if (combatRecordUI) combatRecordUI->SetCombatRecordUI(values);
             if (PlayerProfileManager::instance) PlayerProfileManager::instance->GotPlayerStatistics(values);
         });
}

void PlayFabManager::GetPlayerRank(std::string playfabId, Ref<ui::Text> text) {
    Send("CLOUNDSCRIPT: GET PLAYER STATISTICS", api::function::GetPlayerStatistics{std::move(playfabId)},
         [text, opening = ProfileOpening()](const api::Statistics& answer) {
             if (!StillShown(opening, "level")) return;
             if (text) text->SetText(FormatPadded(RankIn(answer).value_or(0), 2));
         });
}

void PlayFabManager::GetBetaTesterStatus(std::string playfabId) {
    // By the account, not by its name: a name may have passed to somebody else since it was shown.
    Send("GET BETA TESTER STATUS", api::FindAccount{.playerId = std::move(playfabId)},
         [opening = ProfileOpening()](const api::AccountInfo& account) {
             if (!StillShown(opening, "beta badge")) return;
             const Ref<Object>& badge = PlayerProfileManager::instance->betaTester;
             const std::optional<UtcTime> created = ParseIso8601(account.created);
             if (badge) badge->SetActive(created && *created < kEndOfBeta);
         });
}

void PlayFabManager::ReportPlayer(std::string reporteeId, std::string reason) {
    Send("REPORT PLAYER", api::ReportPlayer{std::move(reporteeId), std::move(reason)}, [](api::Done) {
        ShowSuccess(Localize("report_sent"));
        EndLoading();
    });
}

int PlayFabManager::GetGrade(int value) {
    return Utilities::GetGrade(value);
}

}  // namespace railhead
