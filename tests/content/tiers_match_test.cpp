/*
 * Plays one client with five bots from the menu into a match and checks there how awards of
 * experience are scaled, shown and added up. The harness works the screens up to the spawn, then
 * the test reaches into the client's own singletons through Do and awards experience directly.
 * Each award must show on the popup, in the level manager's sum and in the player's gain, and the
 * popup must be gone after three more seconds.
 */
#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "game/backend/progress/double_xp_manager.h"
#include "game/backend/progress/level_manager.h"
#include "game/match/local_player_data.h"
#include "harness/road_to_match.h"

namespace railhead {
namespace {

using namespace std::chrono_literals;

constexpr auto kRoundLimit = 60s;

TEST(ExperienceInAMatch, EachAwardPopsUpScaledAsItCountsAndFadesAgain) {
    harness::RoadToMatch road{{.seed = 11, .players = 1, .bots = 5, .pickAtSpawn = false}};
    road.ToMenu();
    harness::GameClient& player = *road.Players().front();
    road.PressPlay();
    ASSERT_TRUE(road.AwaitFullRoom(kRoundLimit));
    ASSERT_TRUE(road.VoteAndAwaitMap(kRoundLimit));
    ASSERT_TRUE(road.AwaitSpawn());
    harness::UiDriver ui = player.Ui();
    ui.Press("WeaponSelection/AssaultRifle");

    // A multiplier of 1 with double experience on makes a factor of 2, so the cases below don't
    // depend on what the client started with.
    player.Do([] {
        LevelManager& levels = *LevelManager::instance;
        DoubleXPManager::instance->isDoubleXP = true;
        levels.multiplier = 1;
        levels.ActivateRecruitMode(false);
    });
    // Without a level-up in between, so that the experience only adds up.
    const auto [experience, gained] = player.Do([] {
        return std::pair{LevelManager::instance->currentExperience, LocalPlayerData::instance->xpGained};
    });
    const struct {
        bool recruit;
        int award;
        const char* shown;
        int added;
    } cases[] = {
        // Double experience doubles the multiplier; a recruit gets three times, whatever the rest.
        {false, 10, "20<size=40>xp</size>", 20},
        {true, 5, "15<size=40>xp</size>", 15},
    };
    // Runs up over the cases, since no award is taken back: both sums must stand 20 above their
    // start after the first and 35 after the second.
    int total = 0;
    for (const auto& award : cases) {
        player.Do([&] {
            LevelManager& levels = *LevelManager::instance;
            levels.ActivateRecruitMode(award.recruit);
            levels.AddExperienceInGame(award.award);
            EXPECT_EQ(levels.xpAdded->GetText(), award.shown);
        });
        total += award.added;
        EXPECT_TRUE(ui.IsVisible("ExperiencePopup"));
        player.Do([&] {
            EXPECT_EQ(LevelManager::instance->currentExperience, experience + total);
            EXPECT_EQ(LocalPlayerData::instance->xpGained, gained + total);
        });
    }
    road.Game().Run(3s);
    EXPECT_FALSE(ui.IsVisible("ExperiencePopup"));
    EXPECT_EQ(road.Game().ErrorCount(), 0);
}

}  // namespace
}  // namespace railhead
