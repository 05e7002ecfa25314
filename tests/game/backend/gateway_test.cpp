/*
 * Runs a player's PlayFabManager against a simulated cluster and checks what remains after
 * refused, late, overtaken or abandoned requests. Calls that act go through the static instance
 * inside player.Do, the cluster's clock is then moved on with Step or Run, and the outcome is read
 * from the manager's cached values, the toast or the cluster's store. Delays on the two lines of
 * the player's device decide which answer comes first, so the place where a delay is set or
 * cleared between steps is part of each scenario.
 */
#include <gmock/gmock.h>

#include "game/backend/gateway/play_fab_manager.h"
#include "game/backend/gateway/record_keys.h"
#include "game/common/scene_names.h"
#include "game/frontend/menu/persistent_menu_manager.h"
#include "harness/game_client.h"

namespace railhead {
namespace {

using namespace std::chrono_literals;
using harness::GameClient;

class Gateway : public testing::Test {
protected:
    // Reaches the manager through the client, so cached values can be checked outside player.Do.
    static PlayFabManager& Of(GameClient& player) { return player.Get<PlayFabManager>(); }

    harness::GameCluster game;
};

TEST_F(Gateway, ABanEndsTheSessionOnceHoweverManyRequestsItRefuses) {
    GameClient& player = game.AddPlayer();
    int logouts = 0;
    Referable counting;
    player.GetRuntime().GetScenes().loaded.Subscribe(counting, [&](Scene& scene) {
        if (scene.Name() == scenes::kLogin) ++logouts;
    });
    // This is a copy of the account, so the ban counts only once PutAccount has stored it.
    services::Account account = game.Store().FindAccount(services::AccountKey::Id, player.PlayerId()).value();
    account.ban = services::Ban{"Cheating", std::nullopt};
    game.Store().PutAccount(account);

    // The end of a match sends many at once, and every one of them is refused.
    player.Do([] {
        PlayFabManager& gateway = *PlayFabManager::instance;
        gateway.UpdateKills(3);
        gateway.UpdateDeaths(2);
        gateway.UpdateCombatLogs("[]");
        gateway.GetKillsLeaderboard();
    });
    player.AwaitScene(scenes::kLogin);
    EXPECT_EQ(player.Toast(), "You have been logged out because your account has been banned :O");
    // The login scene has already loaded once here. The extra two seconds give the remaining
    // refusals time to load it again, which would raise the count to 2.
    game.Run(2s);
    EXPECT_EQ(logouts, 1);
}

TEST_F(Gateway, ARefusedPaymentChangesNoBalanceAndStartsNoBooster) {
    GameClient& player = game.AddPlayer({.account = {.coins = 10}});
    // 500 is asked of a balance of 10, so the payment has to be refused.
    player.Do([] { PlayFabManager::instance->SubtractVirtualCurrency(500); });
    game.Run(1s);
    EXPECT_NE(player.Toast(), "Double XP is on for 24 hours!");
    EXPECT_EQ(Of(player).PlayerCoins(), 10);
    EXPECT_FALSE(game.Store().Records(player.PlayerId()).contains(std::string(records::kDoubleXp)));
}

TEST_F(Gateway, AReadThatAnswersLateNeverReplacesANewerOne) {
    GameClient& player = game.AddPlayer();
    const auto lag = [&](protocol::Time delay) {
        player.Device().Line().delay = delay;
        player.Device().HttpLine().delay = delay;
    };
    const auto write = [&](const char* settings, int kills) {
        player.Do([&] {
            PlayFabManager::instance->UpdateSettings(settings);
            PlayFabManager::instance->UpdateKills(kills);
        });
    };
    write("old", 1);
    // Written and answered, and each read again.
    game.Step();
    // The delay goes up only after the writes have been answered, so that it slows the reads and
    // not the writes.
    lag(1s);
    // The two reads see the old values, and their answers are slow.
    game.Step();
    // Without the delay, the second write and its reads overtake the two answers still on their
    // way.
    lag({});
    write("new", 1);
    game.Run(2s);

    EXPECT_EQ(Of(player).Record(records::kSettings), "new");
    // Kills add up, 1 + 1 = 2. A late answer that won would show 1.
    EXPECT_EQ(Of(player).Statistic(statistics::kKills), 2);
}

TEST_F(Gateway, RecordWritesLandInTheOrderAskedHoweverSlowTheLine) {
    GameClient& player = game.AddPlayer();
    // Slow and uneven: each request may overtake the one before it.
    player.Device().HttpLine().delay = 100ms;
    player.Device().HttpLine().jitter = 900ms;
    for (int value = 1; value <= 6; ++value) {
        // The two records get opposite signs, so a value landing under the wrong key would show.
        player.Do([value] {
            PlayFabManager::instance->UpdateSettings(std::to_string(value));
            PlayFabManager::instance->UpdateCombatLogs(std::to_string(-value));
        });
        // The cache shows it at once, and no read of the older values answering meanwhile replaces it.
        game.Step();
        EXPECT_EQ(Of(player).Record(records::kSettings), std::to_string(value));
    }
    game.Run(10s);
    const std::map<std::string, std::string> stored = game.Store().Records(player.PlayerId());
    EXPECT_EQ(stored.at(std::string(records::kSettings)), "6");
    EXPECT_EQ(stored.at(std::string(records::kCombatLogs)), "-6");
    EXPECT_EQ(Of(player).Record(records::kSettings), "6");
    EXPECT_EQ(game.ErrorCount(), 0);
}

TEST_F(Gateway, AnswersThatArriveAfterALogoutTouchNothing) {
    GameClient& player = game.AddPlayer({.name = "Dusty"});
    player.Device().Line().delay = 300ms;
    // The logout shares one Do with the four requests, so their answers are still on the way when
    // the session ends.
    player.Do([] {
        PlayFabManager& gateway = *PlayFabManager::instance;
        gateway.AddUserVirtualCurrency(50);
        gateway.UpdateSettings("{}");
        gateway.GetKillsLeaderboard();
        gateway.SearchForPlayer("Nobody");
        PersistentMenuManager::instance->Logout();
    });
    player.AwaitScene(scenes::kLogin);
    game.Run(2s);
    player.Device().Line().delay = {};

    player.GoToMenu();
    // The grant sent before the logout still reached the store, and the new login reads it from
    // there.
    EXPECT_EQ(Of(player).PlayerCoins(), 50);
    EXPECT_EQ(Of(player).DisplayName(), "Dusty");
    EXPECT_EQ(game.ErrorCount(), 0);
}

}  // namespace
}  // namespace railhead
