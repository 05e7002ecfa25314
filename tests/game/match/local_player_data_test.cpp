#include "game/match/local_player_data.h"

#include <gmock/gmock.h>

namespace railhead {
namespace {

TEST(LocalPlayerData, KeepsTheLongestStreakAndCountsOneThatIsStillRunning) {
    LocalPlayerData record;
    for (const int streak : {3, 5, 2}) {
        for (int kill = 0; kill < streak; ++kill) record.IncrementKillstreak();
        record.ResetKillstreak();
    }
    EXPECT_EQ(record.GetHighestKillstreak(), 5);
    EXPECT_EQ(record.currentKillstreak, 0);

    // A player who never dies still has a streak to show at the end.
    LocalPlayerData untouchable;
    for (int kill = 0; kill < 4; ++kill) untouchable.IncrementKillstreak();
    EXPECT_EQ(untouchable.GetHighestKillstreak(), 4);
}

}  // namespace
}  // namespace railhead
