/*
 * Takes six simulated players from launch to a loaded map, then checks that their clients agree on
 * the match and that runs with equal seeds end in equal digests. WalkToMap is the shared route. A
 * fatal assertion inside it returns from the helper alone, so its callers wrap it in
 * ASSERT_NO_FATAL_FAILURE to stop as well.
 */
#include <gmock/gmock.h>

#include "game/common/scene_names.h"
#include "harness/road_to_match.h"

namespace railhead {
namespace {

using namespace std::chrono_literals;
using testing::AnyOf;
using testing::Eq;

struct Road {
    // Becomes the suffix of the test's name, so it must be unique and hold just letters, digits or
    // underscores.
    const char* name;
    bool together;
    protocol::Time delay;
};

class MatchMakingRoad : public testing::TestWithParam<Road> {};

/// From launch to a loaded map, by the real buttons alone.
void WalkToMap(harness::RoadToMatch& road, bool together) {
    road.ToMenu();
    road.PressPlay(together);
    ASSERT_TRUE(road.AwaitFullRoom())
        << "the first player's room has " << road.Look(*road.Players().front()).teams.size() << " players";
    ASSERT_TRUE(road.VoteAndAwaitMap()) << "the first player is in " << road.Players().front()->SceneName();
}

TEST_P(MatchMakingRoad, TakesSixPlayersFromLaunchIntoOneMapThreeAgainstThree) {
    protocol::LineFaults line;
    line.delay = GetParam().delay;
    harness::RoadToMatch road({.seed = 3, .players = 6, .line = line});
    ASSERT_NO_FATAL_FAILURE(WalkToMap(road, GetParam().together));

    const harness::ClientView first = road.Look(*road.Players().front());
    // Either map will do, since the vote picks it; the loop below then holds each client to the
    // first player's scene, room and teams.
    EXPECT_THAT(first.scene, AnyOf(Eq(scenes::kWestland), Eq(scenes::kRedGulch)));
    for (harness::GameClient* player : road.Players()) {
        const harness::ClientView view = road.Look(*player);
        EXPECT_EQ(view.scene, first.scene) << view.name;
        EXPECT_EQ(view.room, first.room) << view.name;
        EXPECT_EQ(view.teams, first.teams) << view.name;
        EXPECT_NE(view.team, Team::None) << view.name;
    }
    EXPECT_TRUE(road.Agree());
    EXPECT_LT(road.PlayToFull().value(), 10s);
    EXPECT_EQ(road.Game().ErrorCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Lines, MatchMakingRoad,
                         testing::Values(Road{"AllPressPlayInOneFrame", true, {}},
                                         Road{"EveryLineDelayedBy200Ms", false, 200ms}),
                         [](const auto& road) { return std::string(road.param.name); });

TEST(MatchMakingRoadDigest, IsTheSameForTheSameSeed) {
    harness::RoadToMatch once({.seed = 5, .players = 6});
    ASSERT_NO_FATAL_FAILURE(WalkToMap(once, false));
    // The first cluster is still alive while this one runs, so state leaking between the two could
    // show up as a different digest.
    harness::RoadToMatch again({.seed = 5, .players = 6});
    ASSERT_NO_FATAL_FAILURE(WalkToMap(again, false));
    EXPECT_EQ(once.Game().Digest(), again.Game().Digest());
}

// The seed matches the run without the thread, so the digests agree only if thread scheduling
// leaves no mark on the outcome.
TEST(MatchMakingRoadDigest, IsTheSameWithTheHostOnAThreadOfItsOwn) {
    harness::RoadToMatch here({.seed = 5, .players = 6});
    ASSERT_NO_FATAL_FAILURE(WalkToMap(here, false));
    harness::RoadToMatch apart({.seed = 5, .players = 6, .hostThread = true});
    ASSERT_NO_FATAL_FAILURE(WalkToMap(apart, false));
    EXPECT_EQ(here.Game().Digest(), apart.Game().Digest());
    EXPECT_EQ(apart.Game().ErrorCount(), 0);
}

}  // namespace
}  // namespace railhead
