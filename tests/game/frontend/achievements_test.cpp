/*
 * Checks weekly achievements and the double XP booster of a logged-in player, from progress and
 * payment to the stored record and the texts on screen. Progress enters through SetProgression, is
 * written by Save under "Achievements", and pays its coins once the write is stored. The booster
 * is bought with coins and keeps its start under "double_xp", from which the time left is worked
 * out again at login. Both managers are gone while the player is logged out, so a test has to be
 * back in the menu before it uses them. The calendar is skipped to reach a new week or the end of
 * the booster's day.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/backend/gateway/play_fab_manager.h"
#include "game/backend/gateway/title_data.h"
#include "game/backend/progress/achievement_manager.h"
#include "game/backend/progress/double_xp_manager.h"
#include "game/common/scene_names.h"
#include "game/frontend/menu/persistent_menu_manager.h"
#include "game/matchmaking/match_making.h"
#include "harness/game_client.h"
#include "support/logged_lines.h"

namespace railhead {
namespace {

using harness::GameClient;
using testing::HasSubstr;
using namespace std::chrono_literals;

// Used inside player.Do throughout. It must not be called on the login scene, where the instance
// is empty after a logout.
AchievementManager& Achievements() {
    return *AchievementManager::instance;
}

DoubleXPManager& Booster() {
    return *DoubleXPManager::instance;
}

/// Each of the shipped week's achievements, by id, with the progress kept of it.
std::map<std::string, int> Progress() {
    return Achievements().myWeeklyAchievements;
}

// Keeps the listed order, which the first test compares as well as the ids.
std::vector<std::string> Rotation() {
    std::vector<std::string> ids;
    for (const WeeklyAchievementData& entry : Achievements().weeklyAchievements) ids.push_back(entry.id);
    return ids;
}

// Gives each test a cluster of its own and a player in the menu with 800 coins, the amount from
// which the balances below are worked out.
class Achieved : public testing::Test {
protected:
    // Runs after each test's body, so an error logged anywhere in it fails the test. The test that
    // expects errors builds its own cluster instead.
    ~Achieved() override { EXPECT_EQ(game.ErrorCount(), 0); }

    // Asks the gateway's own copy of the record, not the cluster's store.
    std::optional<std::string> Stored(const char* key) {
        return player.Do([key] { return PlayFabManager::instance->Record(key); });
    }
    // Both managers are made anew by this, so whatever they hold afterwards was read from the
    // account.
    void LogBackIn() {
        player.Do([] { PersistentMenuManager::instance->Logout(); });
        player.AwaitScene(scenes::kLogin);
        player.GoToMenu();
    }

    // The order of these members matters: the player is made from the cluster, and the driver from
    // the player.
    harness::GameCluster game;
    GameClient& player = game.AddPlayer({.account = {.coins = 800}});
    harness::UiDriver ui = player.Ui();
};

TEST_F(Achieved, ProgressCountsTowardTheWeeksTargetsAndATargetReachedPaysOnce) {
    player.Do([] {
        EXPECT_THAT(Rotation(), testing::ElementsAre("001", "015", "016", "017", "020"));
        AchievementManager& achievements = Achievements();
        // The weapons that feed nothing, and one whose achievement is out of rotation.
        for (const int weapon : {8, 9, 10, 16, 12}) achievements.SetProgression(weapon, 1);
        // An index names the weapon and a text names the achievement. Weapon 0 feeds "001", so the
        // 3 appears under that id.
        achievements.SetProgression(0, 3);
        achievements.SetProgression("020", 125);
        // A first report past the target stops at it.
        achievements.SetProgression("016", 6200);
        EXPECT_TRUE(achievements.notification->IsActive());
        EXPECT_EQ(achievements.notificationAmount->GetText(), "5000/5000");
        EXPECT_EQ(achievements.notificationCoins->GetText(), "150");
        EXPECT_EQ(achievements.notificationDescription->GetText(), "Deal damage");
        // The target has already been met, so this must neither raise the progress nor pay a
        // second time.
        achievements.SetProgression("016", 100);
        EXPECT_EQ(Progress(), (std::map<std::string, int>{{"001", 3}, {"016", 5000}, {"020", 125}}));
    });
    // Time for the notification to close and for the payment to arrive: 800 + 150 = 950.
    game.Run(4s);
    player.Do([] {
        EXPECT_FALSE(Achievements().notification->IsActive());
        EXPECT_EQ(PlayFabManager::instance->PlayerCoins(), 950);
        EXPECT_EQ(PlayFabManager::instance->Statistic("Weekly_achievements"), 1);
    });
    EXPECT_THAT(
        Stored("Achievements").value_or(""),
        HasSubstr(R"("weeklyAchievements":[{"id":"001","progress":3},{"id":"016","progress":5000},)"));

    ui.Press("AchievementsButton");
    ASSERT_TRUE(ui.IsVisible("Achievements"));
    player.Do([] {
        const AchievementManager& achievements = Achievements();
        // One of the five achievements in rotation is finished, which also makes the bar 1/5 =
        // 0.2.
        EXPECT_EQ(achievements.headerText->GetText(), "01/05");
        EXPECT_FLOAT_EQ(achievements.headerBar->fillAmount, 0.2f);
        EXPECT_EQ(achievements.weeklyTabText->GetText(), "weekly <color=#ffffff90>1</color>/5");
        const AchievementUI& minutes = *achievements.AchievementUIs.at("020");
        // Progress here is in seconds: 125 is 2 minutes and 5 seconds.
        EXPECT_EQ(minutes.progressText->GetText(), "02m 05s/10m");
        EXPECT_EQ(achievements.GetAchievementID(minutes), "020");
        EXPECT_EQ(minutes.rewardsText->GetText(), "150");
        // Three kills towards a target of 25.
        EXPECT_FLOAT_EQ(achievements.AchievementUIs.at("001")->progressBar->fillAmount, 3.0f / 25);
    });
    EXPECT_THAT(ui.Read("Achievements"), HasSubstr("Get kills with the assault rifle"));

    // Nothing counts in a private game; a target met in a later report unlocks as well.
    player.Do([] {
        MatchMaking& lobby = *MatchMaking::instance;
        lobby.gameType = MatchMaking::GameType::Private;
        Achievements().SetProgression("020", 475);
        EXPECT_EQ(Progress().at("020"), 125);
        lobby.gameType = MatchMaking::GameType::Normal;
        // 125 + 475 = 600 seconds, exactly the ten minutes asked for. The same report in the
        // private game left 125 untouched.
        Achievements().SetProgression("020", 475);
        EXPECT_EQ(Achievements().AchievementUIs.at("020")->progressText->GetText(), "10m/10m");
        EXPECT_EQ(Achievements().headerText->GetText(), "02/05");
        // The other tab lists nothing, and the weekly count stays in view.
        Achievements().SetToLifetimeAchievements();
        EXPECT_EQ(Achievements().weeklyTabText->GetText(), "weekly <color=#ffffff90>2</color>/5");
        EXPECT_EQ(Achievements().headerText->GetText(), "00/00");
    });
    game.Run(1s);
    // The second finished achievement adds its 150 to the 950.
    EXPECT_EQ(player.Do([] { return PlayFabManager::instance->PlayerCoins(); }), 1100);
}

// The coins of a finished achievement follow its stored progress, so that no failed write pays twice.
TEST(AchievementsAndBooster, AnAchievementIsPaidOnceItsProgressIsStored) {
    // Collects the log, because the broken line is bound to cause errors that must be told apart
    // from others.
    test::LoggedLines log;
    harness::GameCluster game{{.logSink = log.Sink()}};
    // The lost write is made good in two ways: the player goes on and saves again, or the device
    // dies before anything is stored. Each round uses a new player with 800 coins.
    for (const bool crash : {false, true}) {
        GameClient& player = game.AddPlayer({.account = {.coins = 800}});
        const auto coins = [&] { return player.Do([] { return PlayFabManager::instance->PlayerCoins(); }); };
        const auto finish = [&] { player.Do([] { Achievements().SetProgression("016", 5000); }); };
        // The write never reaches the service, and nothing is paid yet.
        player.Device().HttpLine().failure = 1;
        finish();
        game.Run(12s);
        EXPECT_EQ(coins(), 800) << crash;
        // Resets the whole line to its defaults, so the next write can get through.
        player.Device().HttpLine() = {};
        // Killing the device leaves no chance for the save that a normal close makes. With the
        // line working again, that save would store the progress and spoil the case.
        if (crash) {
            // The restart finds the achievement unfinished and unpaid; finished again, it pays.
            player.Device().Kill();
            player.Device().Restart();
            player.GoToMenu();
            EXPECT_FALSE(player.Do([] { return Progress().contains("016"); }));
            finish();
        } else {
            // A later write that holds it pays.
            player.Do([] { Achievements().Save(); });
        }
        game.Run(1s);
        EXPECT_EQ(coins(), 950) << crash;
        // Closing saves once more, and pays nothing more.
        player.Restart();
        player.GoToMenu();
        EXPECT_EQ(coins(), 950) << crash;
        EXPECT_EQ(player.Do([] { return Progress().at("016"); }), 5000) << crash;
    }
    // The two counts match only if every error in the cluster was one of the expected connection
    // failures.
    EXPECT_EQ(game.ErrorCount(), log.TakeErrors("Cannot reach the server"));
}

TEST_F(Achieved, ANewWeekStartsTheProgressOverWithAnotherRotationAndKeepsTheRest) {
    player.Do([] {
        // Five is enough to finish "017", which pays 200, while 4 leaves "001" short of its 25.
        Achievements().SetProgression("017", 5);
        Achievements().SetProgression("001", 4);
        Achievements().Save();
    });
    game.Run(1s);
    // Kept to compare later: the new week must clear the weekly progress but not the experience.
    const std::optional<std::string> experience = Stored("Experience");

    // The same week, after another login.
    LogBackIn();
    player.Do([] { EXPECT_EQ(Progress(), (std::map<std::string, int>{{"001", 4}, {"017", 5}})); });

    // Seven days lead from "week-1" to "week-2". The login that follows picks up the new rotation.
    game.SkipCalendar(std::chrono::days(7));
    LogBackIn();
    player.Do([] {
        EXPECT_THAT(Rotation(), testing::SizeIs(5));
        EXPECT_THAT(Rotation(), testing::Not(testing::Contains("017")));
        EXPECT_TRUE(Progress().empty());
        // Saves the empty progress, so that the stored record carries the new week's mark.
        Achievements().Save();
    });
    game.Run(1s);
    EXPECT_THAT(Stored("Achievements").value_or(""), HasSubstr(R"("reset":"week-2")"));
    EXPECT_EQ(Stored("Experience"), experience);
    // 800 plus the 200 for "017", paid once and neither taken back nor repeated by the new week.
    EXPECT_EQ(player.Do([] { return PlayFabManager::instance->PlayerCoins(); }), 1000);
}

TEST_F(Achieved, EachLoginReadsTheAccountsOwnAndNothingIsSavedInBetween) {
    const std::string id = player.PlayerId();
    player.Do([] {
        Achievements().SetProgression("001", 4);
        Achievements().Save();
    });
    game.Run(1s);
    player.Do([] { PersistentMenuManager::instance->Logout(); });
    player.AwaitScene(scenes::kLogin);
    // With no manager left after the logout, nothing can write the old session's progress over the
    // record stored next.
    EXPECT_FALSE(player.Do([] { return static_cast<bool>(AchievementManager::instance); }));
    // Written elsewhere meanwhile.
    game.Store().PutRecord(id, "Achievements",
                           R"({"lifetimeAchievements":[],"weeklyAchievements":[{"id":"015","progress":2}],)"
                           R"("reset":"week-1"})");
    player.GoToMenu();
    // Only "015" may appear. "001" would mean that progress had survived from the earlier session.
    player.Do([] { EXPECT_EQ(Progress(), (std::map<std::string, int>{{"015", 2}})); });
}

TEST(AchievementsAndBooster, DamagedOrMissingRecordsNeitherBlockTheLoginNorTheScreens) {
    harness::GameCluster game;
    // The first record breaks off before its closing brace, and the second holds a bare word where
    // a value belongs. Both must be read as if nothing were stored.
    GameClient& player =
        game.AddPlayer({.account = {.records = {{"Achievements", "{\"weeklyAchievements\":7"},
                                                {"double_xp", "[tuesday]"}}}});
    harness::UiDriver ui = player.Ui();
    player.Do([] {
        EXPECT_TRUE(Progress().empty());
        EXPECT_FALSE(Booster().isDoubleXP);
        Achievements().SetProgression("015", 1);
    });
    ui.Press("AchievementsButton");
    EXPECT_THAT(ui.Read("Achievements"), HasSubstr("Play matches"));
    EXPECT_EQ(player.Do([] { return Achievements().AchievementUIs.at("015")->progressText->GetText(); }),
              "1/10");
    EXPECT_EQ(game.ErrorCount(), 0);
}

TEST(AchievementsAndBooster, WithNothingListedTheBarIsEmpty) {
    harness::GameCluster game;
    // The only achievement listed is out of rotation, so there are 0 of 0 to show. The bar must
    // then be 0 and not the result of dividing by zero.
    game.Store().PutTitleOverride(title::kWeeklyAchievements,
                                  R"({"reset":"x","weeklyAchievements":[{"id":"001","achievement":5,)"
                                  R"("reward":"10","inRotation":false}]})");
    GameClient& player = game.AddPlayer();
    player.Ui().Press("AchievementsButton");
    player.Do([] {
        AchievementManager& achievements = Achievements();
        achievements.SetProgression("001", 5);
        EXPECT_TRUE(achievements.myWeeklyAchievements.empty());
        // Both tabs have to cope with an empty list, as each fills the header anew.
        for (const bool weekly : {true, false}) {
            if (weekly) achievements.SetToWeeklyAchievements();
            if (!weekly) achievements.SetToLifetimeAchievements();
            EXPECT_EQ(achievements.headerBar->fillAmount, 0) << weekly;
            EXPECT_EQ(achievements.headerText->GetText(), "00/00");
            EXPECT_TRUE(achievements.AchievementUIs.empty());
        }
    });
    EXPECT_THAT(player.Ui().Read("Achievements"), HasSubstr("No achievements to show"));
}

TEST(AchievementsAndBooster, EachWeaponFeedsItsOwnAchievementWhereTheOrderIsCrossed) {
    harness::GameCluster game;
    std::string entries;
    for (const char* id : {"009", "010", "011", "012", "013", "018"}) {
        // Doubled braces come out as single ones, and the first entry gets no comma before it. The
        // target of 99 keeps a single kill from finishing anything.
        entries += fmt::format(R"({}{{"id":"{}","achievement":99,"reward":"1","inRotation":true}})",
                               entries.empty() ? "" : ",", id);
    }
    game.Store().PutTitleOverride(title::kWeeklyAchievements,
                                  fmt::format(R"({{"reset":"w","weeklyAchievements":[{}]}})", entries));
    GameClient& player = game.AddPlayer();
    // Weapons and ids do not run in step: 12 feeds "011" but 13 feeds "010", and 14 and 15 are
    // crossed in the same way.
    const struct {
        int weapon;
        const char* id;
    } cases[] = {{11, "009"}, {12, "011"}, {13, "010"}, {14, "013"}, {15, "012"}, {17, "018"}};
    for (const auto& kill : cases) {
        player.Do([&] {
            Achievements().SetProgression(kill.weapon, 1);
            EXPECT_EQ(Progress(), (std::map<std::string, int>{{kill.id, 1}})) << kill.weapon;
            // Emptied so that the next weapon's kill is again the only entry in the map.
            Achievements().myWeeklyAchievements.clear();
        });
    }
}

TEST_F(Achieved, TheBoosterCostsItsCoinsRunsADayAcrossARestartAndThenEnds) {
    player.Do([] {
        EXPECT_FALSE(Booster().isDoubleXP);
        Booster().UnlockDoubleXP();
    });
    game.Run(1s);
    player.Do([] {
        EXPECT_TRUE(Booster().isDoubleXP);
        EXPECT_TRUE(Booster().unlocked->IsActiveSelf());
        EXPECT_FALSE(Booster().locked->IsActiveSelf());
        // The booster costs 750, so 800 leaves 50.
        EXPECT_EQ(PlayFabManager::instance->PlayerCoins(), 50);
        // A second purchase while the booster runs must be turned down with a toast.
        Booster().UnlockDoubleXP();
    });
    EXPECT_THAT(player.Toast(), HasSubstr("double XP is already active"));
    EXPECT_THAT(Stored("double_xp").value_or(""), HasSubstr(R"("year":2026)"));

    player.Restart();
    // The day nearly runs out while the player is away from the menu. The seconds already played
    // since the purchase count too, so less than 31 are left at login.
    game.SkipCalendar(24h - 31s);
    player.GoToMenu();
    player.Do([] {
        EXPECT_TRUE(Booster().isDoubleXP);
        EXPECT_THAT(Booster().timerText->GetText(), HasSubstr("(00:00:"));
        EXPECT_LT(Booster().TimeLeft(), 31);
    });
    // One second more than the longest time that can be left, so the booster ends while the player
    // is in the menu.
    game.Run(32s);
    player.Do([] {
        EXPECT_FALSE(Booster().isDoubleXP);
        EXPECT_EQ(Booster().timerText->GetText(), "Double XP (00:00:00)");
        EXPECT_TRUE(Booster().locked->IsActiveSelf());
    });
    // The start date gives way to "0" once the booster has ended.
    EXPECT_EQ(Stored("double_xp"), "0");

    // Without the price nothing is asked.
    player.Do([] { Booster().UnlockDoubleXP(); });
    EXPECT_THAT(player.Toast(), HasSubstr("You don't have enough alpha coins to activate double XP"));
    game.Run(1s);
    // The remaining 50 coins are far below the 750 needed, and the balance stays as it was.
    EXPECT_EQ(player.Do([] { return PlayFabManager::instance->PlayerCoins(); }), 50);
}

TEST_F(Achieved, TheBoosterStopsAtLogoutAndResumesAtLoginOrEndsWhenItsDayIsOver) {
    const std::string id = player.PlayerId();
    player.Do([] { Booster().UnlockDoubleXP(); });
    game.Run(1s);
    // The record as written at the purchase, to show later that the logout did not change it.
    const std::optional<std::string> started = Stored("double_xp");
    player.Do([] { PersistentMenuManager::instance->Logout(); });
    player.AwaitScene(scenes::kLogin);
    EXPECT_FALSE(player.Do([] { return static_cast<bool>(DoubleXPManager::instance); }));
    game.SkipCalendar(1h);
    // The two seconds on the login scene would let a timer still running there write to the
    // record.
    game.Run(2s);
    EXPECT_EQ(game.Store().Records(id).at("double_xp"), started);

    player.GoToMenu();
    player.Do([] {
        EXPECT_TRUE(Booster().isDoubleXP);
        // One hour of the 24 was skipped while logged out, which leaves 23. The tolerance of 30
        // seconds covers the time spent playing.
        EXPECT_NEAR(Booster().TimeLeft(), 23 * 3600, 30);
    });

    // Another 24 hours go past the end of the day, so the login finds the booster over and stores
    // "0".
    game.SkipCalendar(24h);
    LogBackIn();
    EXPECT_FALSE(player.Do([] { return Booster().isDoubleXP; }));
    game.Run(1s);
    EXPECT_EQ(Stored("double_xp"), "0");
}

}  // namespace
}  // namespace railhead
