/*
 * Checks the lifetime figures of the combat record panel. The first two tests give an account its
 * statistics, open the panel through its button and read the texts back, which covers the path
 * from statistic to screen. The last one calls the honour and ratio functions directly, for edge
 * cases that would be slow to set up through accounts.
 */
#include <gmock/gmock.h>

#include "engine/ui/text.h"
#include "game/modes/history/combat_record_manager.h"
#include "game/modes/history/combat_record_ui.h"
#include "harness/game_client.h"

namespace railhead {
namespace {

using harness::GameClient;
using testing::HasSubstr;

class CombatRecord : public testing::Test {
protected:
    // Runs while `game` still exists, and makes an error counted during a test fail that test.
    ~CombatRecord() override { EXPECT_EQ(game.ErrorCount(), 0); }

    /// The figure that the panel shows beside `name`.
    static std::string Figure(harness::UiDriver& ui, std::string_view name) {
        const std::string text = ui.Read(std::string("CombatRecord/") + std::string(name));
        return text.substr(text.rfind('\n') + 1);
    }

    harness::GameCluster game;
};

TEST_F(CombatRecord, ThePanelShowsTheLifetimeFiguresFromTheStatistics) {
    GameClient& player = game.AddPlayer({.account = {.statistics = {{"Kills", 12345},
                                                                    {"Deaths", 0},
                                                                    {"Alpha_kills", 3},
                                                                    {"Wins", 7},
                                                                    {"Defeats", 2},
                                                                    {"Draws", 1500},
                                                                    {"Killstreak", 9},
                                                                    {"Games_abandoned", 3}}}});
    harness::UiDriver ui = player.Ui();
    ui.Press("CombatRecordButton");
    ASSERT_TRUE(ui.IsVisible("CombatRecord"));
    EXPECT_EQ(Figure(ui, "Kills"), "12,345");
    EXPECT_EQ(Figure(ui, "AlphaKills"), "3");
    EXPECT_EQ(Figure(ui, "MeleeKills"), "0");
    EXPECT_EQ(Figure(ui, "Draws"), "1.50K");
    // Derived, not stored: 7 wins + 2 defeats + 1500 draws = 1509.
    EXPECT_EQ(Figure(ui, "GamesCompleted"), "1,509");
    EXPECT_EQ(Figure(ui, "GamesAbandoned"), "3");
    // With no deaths the ratio is the kill count itself, and ratios get no thousands separator.
    EXPECT_EQ(Figure(ui, "KillsPerDeath"), "12345.0");
    EXPECT_EQ(Figure(ui, "WinsPerDefeat"), "3.5");
    EXPECT_EQ(Figure(ui, "Killstreak"), "9");
    // The account has no statistic for this, nor for melee kills above; a missing one reads as 0.
    EXPECT_EQ(Figure(ui, "WeeklyAchievements"), "0");
    // 1509 completed less 3 abandoned, over 1509, is 99.8 percent, shown rounded as 100.
    EXPECT_THAT(ui.Read("CombatRecord/Honour"), HasSubstr("100% (Very good)"));

    // The history's button stands on the same page.
    ui.Press("CombatLogButton");
    EXPECT_TRUE(ui.IsVisible("CombatLogs"));
    EXPECT_FALSE(ui.IsVisible("CombatRecord"));
}

TEST_F(CombatRecord, ANewPlayerHasZerosAndAPendingHonour) {
    GameClient& player = game.AddPlayer();
    harness::UiDriver ui = player.Ui();
    ui.Press("CombatRecordButton");
    for (const char* name : {"Kills", "Deaths", "Wins", "Draws", "GamesCompleted", "Killstreak"})
        EXPECT_EQ(Figure(ui, name), "0") << name;
    EXPECT_EQ(Figure(ui, "KillsPerDeath"), "0.0");
    EXPECT_EQ(Figure(ui, "WinsPerDefeat"), "0.0");
    EXPECT_EQ(player.Do([] { return CombatRecordManager::instance->combatRecordUI->honourLevel->GetText(); }),
              "<color=lightblue>(Pending)</color>");

    // Puts the open panel back to its state before figures arrive: kills turn into a dash, while
    // the completed games show 0.
    player.Do([] { CombatRecordManager::instance->combatRecordUI->SetInitialValues(); });
    EXPECT_EQ(Figure(ui, "Kills"), "-");
    EXPECT_EQ(Figure(ui, "GamesCompleted"), "0");
}

// Honour is (completed - abandoned) / completed, so 19 and 1 give 18 / 19 = 94.74 percent, and 2
// and 3 give -50. With nothing completed there is no division: the result is pending, or 0% once a
// game was abandoned.
TEST(CombatRecordFigures, HonourAndRatiosFollowTheirRules) {
    const struct {
        int completed;
        int abandoned;
        const char* honour;
    } honours[] = {
        {0, 0, "<color=lightblue>(Pending)</color>"},
        {0, 2, "0%<color=red> (Very Bad)</color>"},
        // The label goes by 94.74, the figure is rounded.
        {19, 1, "95%<color=lime> (Good)</color>"},
        {2, 3, "-50%<color=red> (Very Bad)</color>"},
        {10, 1, "90%<color=yellow> (Okay)</color>"},
        {100, 25, "75%<color=orange> (Bad)</color>"},
        {40, 1, "98%<color=aqua> (Very good)</color>"},
    };
    for (const auto& step : honours)
        EXPECT_EQ(CombatRecordUI::HonourLevel(step.completed, step.abandoned), step.honour) << step.completed;

    // One decimal is kept, so 1 / 3 reads "0.3". A zero divisor yields the first number, which
    // makes 0 and 0 read "0.0".
    const struct {
        int a;
        int b;
        const char* ratio;
    } ratios[] = {{10, 0, "10.0"}, {7, 2, "3.5"}, {0, 5, "0.0"}, {0, 0, "0.0"}, {1, 3, "0.3"}};
    for (const auto& step : ratios) EXPECT_EQ(CombatRecordUI::Ratio(step.a, step.b), step.ratio) << step.a;
}

}  // namespace
}  // namespace railhead
