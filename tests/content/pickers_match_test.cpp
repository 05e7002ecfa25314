/*
 * Takes one person and five bots from the menu into a match and checks the operator picker, the
 * tactical picker and what a match leaves on the account. Presses go through the UI driver, while
 * the managers are read and changed inside player.Do. The fixture has reached the menu before a
 * test's body starts, so a test first stores or picks a choice there, then calls PlayUntilSpawned,
 * then acts in the match. The last test builds its own road because it needs another account.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/core/preferences.h"
#include "engine/core/runtime.h"
#include "game/backend/gateway/play_fab_manager.h"
#include "game/backend/gateway/record_keys.h"
#include "game/backend/progress/level_manager.h"
#include "game/backend/progress/weapon_stats_manager.h"
#include "game/frontend/pickers/tactical_selection_manager.h"
#include "game/frontend/pickers/weapon_selection_manager.h"
#include "game/match/game_manager.h"
#include "game/match/secondary_manager.h"
#include "harness/road_to_match.h"

namespace railhead {
namespace {

using namespace std::chrono_literals;

constexpr auto kRoundLimit = 60s;
constexpr char kStoredRifle[] = R"({"kills":10,"deaths":4,"hit":50,"miss":30,"distance":120.5})";

/// The operator of the local player's avatar.
std::string OperatorOf(harness::GameClient& player) {
    // Without an avatar the result is empty, so comparing it with an operator's name also proves
    // that the avatar exists.
    return player.Do([] {
        const GameManager& game = *GameManager::instance;
        return game.localPlayer ? game.lastOperator : std::string();
    });
}

// Reaches the menu and returns the first player in one call, so that a member initializer can do
// both. Use the reference only while the road lives.
harness::GameClient& Launched(harness::RoadToMatch& road) {
    road.ToMenu();
    return *road.Players().front();
}

/// One person at level 3 against five bots.
class PickersInAMatch : public testing::Test {
protected:
    // The members still exist in the destructor's body, so the error count is checked after every
    // test of the fixture, even one that an ASSERT cut short.
    ~PickersInAMatch() override { EXPECT_EQ(road.Game().ErrorCount(), 0); }

    // A failed ASSERT returns from this helper only. Callers wrap it in ASSERT_NO_FATAL_FAILURE,
    // or the test would go on without a spawned avatar.
    void PlayUntilSpawned() {
        road.PressPlay();
        ASSERT_TRUE(road.AwaitFullRoom(kRoundLimit));
        ASSERT_TRUE(road.VoteAndAwaitMap(kRoundLimit));
        ASSERT_TRUE(road.AwaitSpawn());
    }

    // Must stay declared before player and ui: members are built in this order, and both of those
    // come from the road. The rifle's stored record gives the booking test figures to add to. With
    // pickAtSpawn off, the picker is still open after the spawn for the tests to press.
    harness::RoadToMatch road{{.seed = 7,
                               .players = 1,
                               .account = {.level = 3, .records = {{"AssaultRifle", kStoredRifle}}},
                               .bots = 5,
                               .pickAtSpawn = false}};
    harness::GameClient& player = Launched(road);
    harness::UiDriver ui = player.Ui();
};

TEST_F(PickersInAMatch, TheOperatorPickedInTheMenuIsTheAvatarOfTheNextMatchAndThePickerSwapsIt) {
    ui.Press("OperatorsButton");
    ui.Press("WeaponSelection/GrenadeLauncher");
    ui.Press("WeaponSkins/Close");
    ui.Press("WeaponSelection/Close");
    ASSERT_NO_FATAL_FAILURE(PlayUntilSpawned());
    EXPECT_EQ(OperatorOf(player), "GrenadeLauncher");
    // Nobody picks for a bot: its picker closes as its avatar spawns.
    for (harness::Client* bot : road.Game().Bots()) {
        EXPECT_FALSE(bot->Do([] {
            const WeaponSelectionManager* picker = WeaponSelectionManager::instance.Get();
            return picker && picker->weaponSelection && picker->weaponSelection->IsActiveSelf();
        }));
    }

    // The match opens the picker with no way back; a pick swaps the avatar and closes it.
    ASSERT_TRUE(ui.IsVisible("WeaponSelection"));
    EXPECT_FALSE(ui.IsVisible("WeaponSelection/Close"));
    EXPECT_TRUE(ui.IsVisible("WeaponSelection/GrenadeLauncher/CurrentSelection"));
    // The account is at level 3, so a tile for level 11 brings only a toast, and the avatar stays
    // as it was.
    ui.Press("WeaponSelection/Minigun");
    EXPECT_EQ(player.Toast(), "Require level 11 to unlock");
    EXPECT_EQ(OperatorOf(player), "GrenadeLauncher");
    ui.Press("WeaponSelection/Shotgun");
    road.Game().Run(0.5s);
    EXPECT_EQ(OperatorOf(player), "Shotgun");
    EXPECT_FALSE(ui.IsVisible("WeaponSelection"));

    // The HUD opens it again, now with a way back.
    ui.Press("ChangeOperator");
    EXPECT_TRUE(ui.IsVisible("WeaponSelection/Close"));
    EXPECT_FALSE(ui.IsVisible("ChangeOperator"));
    ui.Press("WeaponSelection/AssaultRifle");
    road.Game().Run(0.5s);
    EXPECT_EQ(OperatorOf(player), "AssaultRifle");
    EXPECT_TRUE(ui.IsVisible("ChangeOperator"));
}

TEST_F(PickersInAMatch, TheTacticalPickerEquipsTheItemInTheMatchWithinTheLevel) {
    player.Do(
        [] { Runtime::Current().GetPreferences().SetString(SecondaryManager::kStoredChoice, "Melee"); });
    ASSERT_NO_FATAL_FAILURE(PlayUntilSpawned());
    ui.Press("WeaponSelection/AssaultRifle");
    ui.Press("ChangeTactical");
    // The stored item is above the level: the match keeps the shield, and the picker marks it.
    EXPECT_TRUE(ui.IsVisible("TacticalSelection/TacticalShield/CurrentSelection"));
    ui.Press("TacticalSelection/Melee");
    EXPECT_EQ(player.Toast(), "Require level 4 to unlock ");
    // The same tile is refused before this call and accepted after it, so it is the level that
    // decides.
    player.Do([] { LevelManager::instance->LevelUp(3); });
    ui.Press("TacticalSelection/Melee");
    EXPECT_FALSE(ui.IsVisible("TacticalSelection"));
    EXPECT_EQ(player.Do([] { return SecondaryManager::instance->secondaryWeapon; }), SecondaryWeapon::Melee);
    EXPECT_TRUE(player.Do([] {
        const TacticalSelectionManager& picker = *TacticalSelectionManager::instance;
        // The marker of the current choice hangs under the chosen tile, so its parent tells which
        // tile is marked.
        return picker.currentSelection->Parent() == &picker.Tile("Melee")->GetObject();
    }));
    EXPECT_EQ(player.Do([] {
        return Runtime::Current().GetPreferences().GetString(SecondaryManager::kStoredChoice);
    }),
              "Melee");
    EXPECT_EQ(player.Do([] {
        return Runtime::Current().GetPreferences().GetString(WeaponSelectionManager::kStoredChoice);
    }),
              "AssaultRifle");
}

TEST_F(PickersInAMatch, ARememberedOperatorAboveTheLevelGivesWayToTheRifle) {
    player.Do(
        [] { Runtime::Current().GetPreferences().SetString(WeaponSelectionManager::kStoredChoice, "AK47"); });
    ASSERT_NO_FATAL_FAILURE(PlayUntilSpawned());
    EXPECT_EQ(OperatorOf(player), GameManager::kDefaultOperator);
}

TEST_F(PickersInAMatch, TheEndOfAMatchBooksItsResultExperienceAndWeaponFiguresOnTheAccount) {
    ASSERT_NO_FATAL_FAILURE(PlayUntilSpawned());
    player.Do([] {
        WeaponStatsManager& stats = *WeaponStatsManager::instance;
        // The stored record already has 50 hits and 30 misses, yet accuracy starts at 0: it counts
        // this match only.
        EXPECT_EQ(stats.GetAccuracy(), 0);
        stats.UpdateWeaponStats("AssaultRifle", WeaponStatsManager::kKills, 2);
        // Hits lose their fraction: 1.9 adds 1, and with the next 2 the stored 50 becomes 53.
        // Accuracy is then 3 hits in 4 shots, or 75, where 3.9 hits would give about 79.6.
        stats.UpdateWeaponStats("AssaultRifle", WeaponStatsManager::kHit, 1.9f);
        stats.UpdateWeaponStats("AssaultRifle", WeaponStatsManager::kHit, 2);
        stats.UpdateWeaponStats("shotgun", WeaponStatsManager::kMiss, 1);
        stats.UpdateWeaponStats("shotgun", WeaponStatsManager::kDistance, 3.25f);
        // A figure that the record has no field for leaves no trace in the JSON checked below.
        stats.UpdateWeaponStats("shotgun", "headshots", 1);
        EXPECT_FLOAT_EQ(stats.GetAccuracy(), 75);
    });
    // Read before anything is booked, because the checks below are relative to it: one award is
    // 100 times the factor.
    const auto [experience, factor] = player.Do([] {
        return std::pair{LevelManager::instance->currentExperience, LevelManager::instance->Factor()};
    });
    // Passes the local player's own team as the result, which makes it a win. The two seconds let
    // it reach the store.
    const auto book = [&] {
        player.Do([] {
            GameManager::instance->UpdateStatsToPlayFab(
                std::string(TeamName(GameManager::instance->LocalTeam())));
        });
        road.Game().Run(2s);
    };
    book();
    // The result that a rejoin replays in the same room is booked no second time.
    book();
    EXPECT_EQ(road.Game().Store().Statistics(player.PlayerId())[statistics::kWins], 1);
    player.Do([&] {
        EXPECT_EQ(LevelManager::instance->currentExperience, experience + 100 * factor);
        const PlayFabManager& gateway = *PlayFabManager::instance;
        EXPECT_EQ(gateway.Record("AssaultRifle"),
                  R"({"kills":12,"deaths":4,"hit":53,"miss":30,"distance":120.5})");
        EXPECT_EQ(gateway.Record("shotgun"), R"({"kills":0,"deaths":0,"hit":0,"miss":1,"distance":3.25})");
        EXPECT_THAT(gateway.Record("Experience").value_or(""),
                    testing::HasSubstr(fmt::format("\"currentExperience\":{}", experience + 100 * factor)));
        // The scene's own award, on the account at once.
        GameManager::instance->IncreaseXP();
        EXPECT_EQ(LevelManager::instance->currentExperience, experience + 200 * factor);
    });
}

// Five short of level 5, which brings the flamethrower: whatever the match awards takes the player there.
TEST(LevelsInAMatch, ALevelEarnedInAMatchUnlocksItsOperatorAndKeepsItThroughARestart) {
    harness::RoadToMatch road{
        {.seed = 3,
         .players = 1,
         .account = {.level = 4,
                     .records = {{"Experience", R"({"currentLevel":4,"currentExperience":795})"}}},
         .bots = 5}};
    harness::GameClient& player = Launched(road);
    // Looks both managers up again on each call, so it holds no pointer across the match or the
    // restart.
    const auto flamethrower = [&] {
        return player.Do([] {
            return std::pair{LevelManager::instance->currentLevel,
                             WeaponSelectionManager::instance->Tile("Flamethrower")->isUnlocked};
        });
    };
    EXPECT_EQ(flamethrower(), (std::pair{4, false}));
    road.PressPlay();
    ASSERT_TRUE(road.AwaitFullRoom(kRoundLimit));
    ASSERT_TRUE(road.VoteAndAwaitMap(kRoundLimit));
    ASSERT_TRUE(road.AwaitSpawn());
    ASSERT_TRUE(road.PlayToEnd());
    EXPECT_EQ(flamethrower(), (std::pair{5, true}));

    // The same pair after a restart shows that the level was stored and not only kept in the
    // running game.
    player.Restart();
    player.GoToMenu();
    EXPECT_EQ(flamethrower(), (std::pair{5, true}));
    EXPECT_EQ(road.Game().ErrorCount(), 0);
}

}  // namespace
}  // namespace railhead
