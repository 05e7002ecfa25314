#include <gmock/gmock.h>

#include "engine/core/runtime.h"
#include "game/modes/results/scoreboard_manager.h"
#include "harness/road_to_match.h"

namespace railhead {
namespace {

using namespace std::chrono_literals;

// The match opens the operator picker first, which hides the match's canvas while the teams are known: the
// scoreboard must list everyone all the same.
TEST(ScoreboardInAMatch, ListsEveryPlayerOfBothTeamsAfterThePicker) {
    harness::RoadToMatch road{{.seed = 3, .players = 1, .bots = 5}};
    road.ToMenu();
    harness::GameClient& player = *road.Players().front();
    road.PressPlay();
    ASSERT_TRUE(road.AwaitFullRoom(60s));
    ASSERT_TRUE(road.VoteAndAwaitMap(60s));
    ASSERT_TRUE(road.AwaitSpawn());
    road.Game().Run(2s);
    const auto rows = player.Do([] {
        const ScoreboardManager& board = *ScoreboardManager::instance;
        return std::pair{board.teamAPanel->Children().size(), board.teamBPanel->Children().size()};
    });
    EXPECT_EQ(rows, (std::pair<std::size_t, std::size_t>{3, 3}));
    player.Ui().Press("Scoreboard");
    EXPECT_TRUE(player.Ui().IsVisible("ScoreboardPanel"));
    EXPECT_EQ(road.Game().ErrorCount(), 0);
}

}  // namespace
}  // namespace railhead
