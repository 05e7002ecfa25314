/*
 * Follows a player's level through the menu: the experience bar, the bubbles that announce the
 * next reward, the timeline of levels and the reset to level 1. Awards and level-ups are made
 * directly on the level manager inside the client, and the results are read back from its widgets
 * and from the account. An award that fills the bar leads to a level-up only after an exchange
 * with the server, so tests run the game for a while before they look at the new level. The
 * offline test breaks that exchange on purpose and therefore brings its own cluster and log.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "game/backend/gateway/play_fab_manager.h"
#include "game/backend/progress/level_manager.h"
#include "game/backend/progress/tier_progression.h"
#include "game/frontend/menu/persistent_menu_manager.h"
#include "harness/game_client.h"
#include "support/logged_lines.h"

namespace railhead {
namespace {

using harness::GameClient;
using namespace std::chrono_literals;

constexpr Colour kCurrentTier = Colour::Hex(0x1173E5);
constexpr Colour kOtherTier = Colour::Hex(0x161616);

/// A player at level 3 in the menu.
class Tiers : public testing::Test {
protected:
    ~Tiers() override { EXPECT_EQ(game.ErrorCount(), 0); }

    // The tests call this inside player.Do, and so too the two helpers below that build on it.
    static LevelManager& Levels() { return *LevelManager::instance; }
    static Colour HeaderOf(int level) {
        // The tint sits on the parent of the level's text. A level without a row makes at() throw.
        const ProgressionTimelineTemplate& row = *Levels().activeProgressions.at(level);
        return row.levelText->GetObject().Parent()->Get<ui::Image>()->tint;
    }
    /// Which of the next-reward bubbles are shown: coins, weapon, last level.
    static std::string Bubbles() {
        const LevelManager& levels = Levels();
        // The letters come in a fixed order, so comparing with "c" also proves that the other two
        // bubbles are hidden.
        return std::string(levels.coinBubble->IsActive() ? "c" : "") +
               (levels.weaponBubble->IsActive() ? "w" : "") + (levels.maxLevelBubble->IsActive() ? "m" : "");
    }

    // Must stay the first member: the player is made from the cluster and the driver from the
    // player, in order of declaration.
    harness::GameCluster game;
    GameClient& player = game.AddPlayer({.account = {.level = 3}});
    harness::UiDriver ui = player.Ui();
};

TEST_F(Tiers, TheBarFollowsEachAwardAndLevelUpAndShowsWhatTheNextLevelBrings) {
    // Awards are multiplied by this factor, so the expected numbers are worked out from it instead
    // of being fixed.
    const int factor = player.Do([] { return Levels().Factor(); });
    player.Do([] {
        LevelManager& levels = Levels();
        EXPECT_EQ(levels.levelText->GetText(), "03");
        EXPECT_EQ(levels.progressionLevelText->GetText(), "Tier 03");
        EXPECT_EQ(levels.experienceText->GetText(), "<b>0</b> / <color=ffffff90>519</color>");
        EXPECT_EQ(levels.experienceBar->fillAmount, 0);
        EXPECT_EQ(Bubbles(), "c");
        EXPECT_EQ(levels.coinAdded->GetText(), "200");
    });
    EXPECT_THAT(ui.Read("ExperienceBar"), testing::HasSubstr("0 / 519"));

    player.Do([] { Levels().AddExperience(50); });
    player.Do([&] {
        EXPECT_FLOAT_EQ(Levels().experienceBar->fillAmount, 50.0f * factor / 519);
        // 50 + 519 passes the threshold of 519 even at a factor of 1. What is left over counts
        // towards level 5: at a factor of 1 that is 569 - 519 = 50 of 800.
        Levels().AddExperience(519);
    });
    game.Run(2s);
    player.Do([&] {
        LevelManager& levels = Levels();
        ASSERT_EQ(levels.currentLevel, 4);
        EXPECT_EQ(levels.levelText->GetText(), "04");
        EXPECT_EQ(levels.experienceText->GetText(),
                  fmt::format("<b>{}</b> / <color=ffffff90>800</color>", 569 * factor - 519));
        // Level 5 brings the flamethrower.
        EXPECT_EQ(Bubbles(), "w");
        // Level 1 has no reward, so the list starts with level 2, and the reward of level 5 is at
        // index 5 - 2 = 3.
        EXPECT_EQ(levels.weaponBubbleImage->picture, levels.levelRewards[3].picture);
        EXPECT_THAT(levels.weaponBubbleImage->picture, testing::HasSubstr("flamethrower"));
    });

    // The reward of the next level, whatever the level.
    const struct {
        int rank;
        const char* bubbles;
    } cases[] = {{8, "c"}, {9, "w"}, {11, "c"}, {18, "w"}, {19, "m"}};
    // LevelUp takes the level being left. Rank 8 leads to level 9, whose bubble shows the coins of
    // level 10; rank 19 leads to 20, the last level, where the third bubble appears instead of a
    // reward.
    for (const auto& step : cases) {
        player.Do([&] {
            Levels().LevelUp(step.rank);
            EXPECT_EQ(Bubbles(), step.bubbles) << "at level " << step.rank + 1;
        });
    }
    player.Do([] {
        // The last level shows a full bar against the threshold of the one before.
        EXPECT_EQ(Levels().levelText->GetText(), "20");
        EXPECT_EQ(Levels().experienceBar->fillAmount, 1);
        EXPECT_EQ(Levels().experienceText->GetText(), "<b>8281</b> / <color=ffffff90>8281</color>");
    });
}

// Not a fixture test, because the fixture demands that no error was logged and this one causes
// some.
TEST(TiersOffline, AnAwardAfterARankQuestionThatFailedAsksAgain) {
    test::LoggedLines log;
    harness::GameCluster game{{.logSink = log.Sink()}};
    GameClient& player = game.AddPlayer({.account = {.level = 3}});
    // With a failure share of 1 no request gets through, so the level-up that 600 points call for
    // cannot be settled.
    player.Device().HttpLine() = {.failure = 1};
    player.Do([] { LevelManager::instance->AddExperience(600); });
    ASSERT_TRUE(game.RunUntil([&] { return log.Count("Cannot reach the server") > 0; }, 120s));
    player.Device().HttpLine() = {};
    // The level waits for the server; the experience alone does not raise it.
    EXPECT_EQ(player.Do([] { return LevelManager::instance->currentLevel; }), 3);

    // The points from before still count, so a single one more is enough to ask again, and this
    // time the level rises.
    player.Do([] { LevelManager::instance->AddExperience(1); });
    game.Run(5s);
    EXPECT_EQ(player.Do([] { return LevelManager::instance->currentLevel; }), 4);
    // The two counts agree only if each logged error was about the unreachable server.
    EXPECT_EQ(game.ErrorCount(), log.TakeErrors("Cannot reach the server"));
}

TEST_F(Tiers, TheBarOpensTheTimelineOfEveryLevelWhichMarksTheCurrentOneAndTheBackKeyClosesIt) {
    ui.Press("ExperienceBar");
    ASSERT_TRUE(ui.IsVisible("Progression"));
    EXPECT_EQ(ui.Read("Progression/Tier"), "TIER 03");
    player.Do([] {
        const LevelManager& levels = Levels();
        // An ASSERT, since the rows are looked up with at() below.
        ASSERT_EQ(levels.activeProgressions.size(), 20u);
        EXPECT_EQ(HeaderOf(3), kCurrentTier);
        EXPECT_EQ(HeaderOf(2), kOtherTier);
        EXPECT_EQ(HeaderOf(4), kOtherTier);
        // No reward at level 1, coins at 4, an operator at 5; the row after the last leads on.
        EXPECT_FALSE(levels.activeProgressions.at(1)->image->IsVisible());
        EXPECT_EQ(levels.activeProgressions.at(4)->title->GetText(), "200");
        EXPECT_THAT(levels.activeProgressions.at(5)->title->GetText(), testing::StartsWith("Flamethrower"));
        EXPECT_EQ(levels.timelineContent->Children().back(), levels.timelineEnd.Get());
    });
    EXPECT_THAT(ui.Read("Progression/Tier05"), testing::HasSubstr("FLAMETHROWER"));

    // The timeline is still open here, so the highlight has to move from row 3 to row 12 without a
    // reopening.
    player.Do([] { Levels().LevelUp(11); });
    player.Do([] {
        EXPECT_EQ(HeaderOf(12), kCurrentTier);
        EXPECT_EQ(HeaderOf(3), kOtherTier);
    });
    ui.PressKey(Key::Escape);
    EXPECT_FALSE(ui.IsVisible("Progression"));
    EXPECT_TRUE(player.Do([] { return PersistentMenuManager::instance->CheckIfNoPanelsOpen(); }));

    // Opened again, the timeline starts at the current level.
    ui.Press("ExperienceBar");
    player.Do([] {
        const LevelManager& levels = Levels();
        ui::ScrollView& view = *levels.timelineContent->Parent()->Get<ui::ScrollView>();
        EXPECT_GT(view.Offset(), 0);
        const auto& row = levels.activeProgressions.at(12)->GetObject().Get<ui::Widget>();
        // Scrolled so that the left edge of row 12 meets the left edge of the view, within one
        // unit.
        EXPECT_NEAR(row->ScreenRect().min.x, view.ScreenRect().min.x, 1);
    });
    ui.Press("Progression/Close");
    EXPECT_FALSE(ui.IsVisible("Progression"));
}

TEST_F(Tiers, TheDevelopersResetStartsTheAccountAgainAtLevelOne) {
    // Taken before the reset, to show afterwards that returning to level 1 paid no coins.
    const int coins = player.Do([] { return PlayFabManager::instance->PlayerCoins(); });
    player.Do([] {
        // Gives the reset some experience to clear; at level 3 it would otherwise start from 0.
        Levels().AddExperience(100);
        Levels().ResetXP();
        const LevelManager& levels = Levels();
        EXPECT_EQ(levels.currentLevel, 1);
        EXPECT_EQ(levels.currentExperience, 0);
        EXPECT_EQ(levels.expToNextLevel, 100);
        EXPECT_EQ(levels.levelText->GetText(), "01");
        EXPECT_EQ(levels.experienceText->GetText(), "<b>0</b> / <color=ffffff90>100</color>");
        EXPECT_EQ(Bubbles(), "w");
    });
    game.Run(2s);
    player.Do([&] {
        // Level 1 brings nothing, so the banner comes without coins.
        EXPECT_EQ(PlayFabManager::instance->PlayerCoins(), coins);
        EXPECT_THAT(PlayFabManager::instance->Record("Experience").value_or(""),
                    testing::HasSubstr(R"("currentLevel":1,"currentExperience":0)"));
    });

    // After a restart the level has to come from the account, so this shows that the reset was
    // stored and not just displayed.
    player.Restart();
    player.GoToMenu();
    player.Do([] {
        EXPECT_EQ(Levels().currentLevel, 1);
        EXPECT_EQ(PlayFabManager::instance->Statistic("Rank"), 1);
    });
}

}  // namespace
}  // namespace railhead
