/*
 * Runs whole game clients against a host that can be killed and restarted, and checks how the
 * lobby handles lost connections, regions, the tutorial and a switched-off play mode. Each test
 * builds its own cluster, most wait until the play button works, and they then disturb the session
 * and watch scene, notices and button as game time passes.
 */
#include <gmock/gmock.h>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/common/scene_names.h"
#include "game/matchmaking/match_making.h"
#include "harness/game_client.h"
#include "online/rooms/rooms_client.h"

namespace railhead {
namespace {

using namespace std::chrono_literals;
using harness::GameClient;

// The instance is tested first because there may be no lobby to ask, for example before it has
// loaded. False therefore means either no lobby or a disabled button.
bool CanPlay(GameClient& player) {
    return player.Do([] { return MatchMaking::instance && MatchMaking::instance->playButton->interactable; });
}

TEST(Connection, AServerThatStaysAwayLogsThePlayerOutAfterThirtySeconds) {
    harness::GameCluster game;
    GameClient& player = game.AddPlayer();
    ASSERT_TRUE(game.RunUntil([&] { return CanPlay(player); }));

    game.KillHost();
    ASSERT_TRUE(game.RunUntil([&] { return player.Ui().IsVisible("ReconnectingToMatch"); }, 15s));
    EXPECT_FALSE(CanPlay(player));

    // However often the reconnection fails, the wait is counted from the first attempt.
    const auto lost = game.Now();
    ASSERT_TRUE(game.RunUntil([&] { return player.SceneName() == scenes::kLogin; }, 40s));
    // Measured from when the notice was seen, which leaves about four seconds of slack over the
    // thirty. The 40s above merely bounds the wait.
    EXPECT_LT(game.Now() - lost, 34s);
    EXPECT_EQ(player.Toast(), "Connection to server timed out. Please try again");
}

TEST(Connection, AServerThatComesBackInTimeLetsThePlayerPlayAgain) {
    harness::GameCluster game;
    GameClient& player = game.AddPlayer();
    ASSERT_TRUE(game.RunUntil([&] { return CanPlay(player); }));

    game.KillHost();
    // Well inside the thirty seconds, so the host returns before the log-out is due.
    game.Run(12s);
    EXPECT_FALSE(CanPlay(player));
    game.RestartHost();
    ASSERT_TRUE(game.RunUntil([&] { return CanPlay(player); }, 20s));
    EXPECT_EQ(player.SceneName(), scenes::kMatchMaking);
    EXPECT_FALSE(player.Ui().IsVisible("ReconnectingToMatch"));

    // Long after, no time-out of the lost connection is left to log it out.
    game.Run(40s);
    // Forty seconds outlast the thirty-second limit, so a timer left running would have fired by
    // now.
    EXPECT_EQ(player.SceneName(), scenes::kMatchMaking);
    EXPECT_TRUE(CanPlay(player));
}

TEST(Connection, ConnectingWhileConnectedChangesNothing) {
    harness::GameCluster game;
    GameClient& player = game.AddPlayer();
    ASSERT_TRUE(game.RunUntil([&] { return CanPlay(player); }));
    // As a resume after a long pause does.
    player.Do([] { MatchMaking::instance->Connect(); });
    game.Run(35s);
    // Here too the 35 seconds run past the limit, in case the extra Connect had started a
    // countdown.
    EXPECT_TRUE(CanPlay(player));
    EXPECT_EQ(player.SceneName(), scenes::kMatchMaking);
}

TEST(Connection, TheAccountsRegionIsTakenOnceBeforeConnecting) {
    harness::GameCluster game;
    GameClient& player = game.AddPlayer({.account = {.records = {{"region", "eu"}}}});
    ASSERT_TRUE(game.RunUntil([&] { return CanPlay(player); }));
    game.Run(20s);
    EXPECT_TRUE(CanPlay(player));
    EXPECT_FALSE(player.Ui().IsVisible("ChangingRegion"));
    EXPECT_EQ(player.Do([] { return Rooms().settings.fixedRegion; }), "eu");
}

TEST(Connection, CancellingTheTutorialsCountdownReturnsToTheRealLobby) {
    harness::GameCluster game;
    GameClient& player = game.AddPlayer();
    ASSERT_TRUE(game.RunUntil([&] { return CanPlay(player); }));
    player.Do([] { MatchMaking::instance->TutorialPlay(); });
    // The tutorial plays in an offline room, and cancelling has to wait until the player is in it.
    ASSERT_TRUE(
        game.RunUntil([&] { return player.Do([] { return Rooms().IsOffline() && Rooms().InRoom(); }); }));

    player.Do([] { MatchMaking::instance->Cancel(); });
    const auto online = [&] {
        // All three must hold together: back online, in the lobby and able to play.
        return player.Do([] { return !Rooms().IsOffline() && Rooms().InLobby(); }) && CanPlay(player);
    };
    ASSERT_TRUE(game.RunUntil(online, 15s));
    EXPECT_EQ(player.Get<MatchMaking>().map, MatchMaking::Maps::None);
    EXPECT_EQ(player.SceneName(), scenes::kMatchMaking);
    EXPECT_EQ(game.ErrorCount(), 0);
}

TEST(Connection, PlaySwitchedOffShowsTheOperatorsMessage) {
    harness::ClusterSettings settings;
    // A reference, so the edits land in settings itself; they must be made before the cluster is
    // built from it.
    auto& titleData = settings.host.accounts.content.titleData;
    titleData["play"] = "false";
    titleData["play_disabled_message"] = "Matches are paused for maintenance.";
    harness::GameCluster game(settings);
    GameClient& player = game.AddPlayer();
    game.Run(5s);

    EXPECT_FALSE(CanPlay(player));
    ASSERT_TRUE(player.Ui().IsVisible("CustomMessage"));
    const std::string shown =
        player.Do([] { return MatchMaking::instance->customMessage->GetInChildren<ui::Text>()->GetText(); });
    EXPECT_EQ(shown, "Matches are paused for maintenance.");
    EXPECT_EQ(game.ErrorCount(), 0);
}

}  // namespace
}  // namespace railhead
