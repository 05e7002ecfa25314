#include <gmock/gmock.h>

#include <cmath>
#include <map>
#include <string>
#include <tuple>

#include "base/json.h"
#include "base/record.h"
#include "engine/core/runtime.h"
#include "engine/core/scenes.h"
#include "engine/ui/text.h"
#include "game/backend/gateway/play_fab_manager.h"
#include "game/backend/gateway/record_keys.h"
#include "game/backend/gateway/title_data.h"
#include "game/backend/progress/achievement_manager.h"
#include "game/backend/progress/double_xp_manager.h"
#include "game/backend/progress/level_manager.h"
#include "game/backend/progress/stats_manager.h"
#include "game/backend/progress/stats_ui.h"
#include "game/backend/progress/weapon_stats_manager.h"
#include "game/frontend/menu/menu_manager.h"
#include "game/frontend/menu/persistent_menu_manager.h"
#include "game/match/game_manager.h"
#include "game/match/local_player_data.h"
#include "game/matchmaking/match_making.h"
#include "game/modes/history/combat_log_manager.h"
#include "harness/road_to_match.h"
#include "online/accounts/accounts_client.h"
#include "online/rooms/rooms_client.h"
#include "support/logged_lines.h"

namespace railhead {
namespace {

using namespace std::chrono_literals;

constexpr auto kRoundLimit = 60s;

TEST(StatsUI, ShowsTheObjectiveTimeInWholeSecondsAndTheDistanceInKilometres) {
    struct Case {
        float seconds;
        const char* shown;
    };
    for (const Case& time : {Case{0, "00:00"}, Case{75, "01:15"}, Case{119.7f, "01:59"},
                             Case{59.99f, "00:59"}, Case{3600, "60:00"}, Case{-3, "00:00"}})
        EXPECT_EQ(StatsUI::FormatObjectiveTime(time.seconds), time.shown) << time.seconds;
    EXPECT_EQ(StatsUI::FormatDistance(850), "0.85KM");
    EXPECT_EQ(StatsUI::FormatDistance(0), "0.00KM");
    EXPECT_EQ(StatsUI::FormatDistance(12345), "12.35KM");
}

/// The menu's figures and flags, as a refresh leaves them.
struct MenuFigures {
    std::string wins;
    std::string kills;
    bool recruit = false;
    bool welcomeShown = false;
    bool doubleXP = false;

    bool operator==(const MenuFigures&) const = default;
};

MenuFigures Refreshed(harness::GameClient& player, std::map<std::string, int, std::less<>> statistics) {
    return player.Do([&] {
        PlayFabManager::instance->playerStatistics = std::move(statistics);
        StatsManager& stats = *StatsManager::instance;
        stats.UpdateMainMenuStats();
        return MenuFigures{stats.winsText->GetText(), stats.killsText->GetText(),
                           LevelManager::instance->recruitMode,
                           PersistentMenuManager::instance->WelcomePanelMenu->IsActiveSelf(),
                           DoubleXPManager::instance->isDoubleXP};
    });
}

TEST(MenuStats, RecruitsAreThoseBelowTheWinsOfTheTitleDataAndANewAccountShowsZeros) {
    harness::GameCluster game;
    harness::GameClient& player = game.AddPlayer();
    // The booster, as the shop has it.
    player.Do([] { Runtime::Current().GetScenes().Active().Create("Booster").Add<DoubleXPManager>(); });
    EXPECT_EQ(Refreshed(player, {}), (MenuFigures{"0", "0", true, true, true}));
    EXPECT_EQ(Refreshed(player, {{"Wins", 19}, {"Kills", 1500}}),
              (MenuFigures{"19", "1.50K", true, true, true}));
    EXPECT_EQ(Refreshed(player, {{"Wins", 20}}), (MenuFigures{"20", "0", false, false, true}));

    game.Store().PutTitleOverride(title::kRecruitMode, "5");
    player.Restart();
    player.GoToMenu();
    player.Do([] { Runtime::Current().GetScenes().Active().Create("Booster").Add<DoubleXPManager>(); });
    EXPECT_EQ(Refreshed(player, {{"Wins", 5}}).recruit, false);
    EXPECT_EQ(Refreshed(player, {{"Wins", 4}}).recruit, true);
    EXPECT_EQ(game.ErrorCount(), 0);
}

/// What the end-of-match panel showed, by figure.
std::map<std::string, std::string> Panel(harness::GameClient& player) {
    return player.Do([] {
        const StatsUI& panel = *MenuManager::instance->statsUI;
        return std::map<std::string, std::string>{{"kills", panel.killsText->GetText()},
                                                  {"deaths", panel.deathsText->GetText()},
                                                  {"assists", panel.assistsText->GetText()},
                                                  {"streak", panel.bestKillstreak->GetText()},
                                                  {"xp", panel.xpGainedText->GetText()}};
    });
}

// One person against five bots, twice: the service keeps the sum of the two matches and nothing for the bots,
// also when answers to the uploads go astray.
TEST(MatchBookkeeping, TwoMatchesAreBookedExactlyAndARestartedClientShowsThem) {
    test::LoggedLines log;
    harness::RoadToMatch road{{.seed = 11, .players = 1, .bots = 5, .logSink = log.Sink()}};
    road.ToMenu();
    harness::GameClient& player = *road.Players().front();
    const std::string id = player.PlayerId();
    harness::Standing total;
    std::map<std::string, int> results;
    // Each weapon's figures, as the player's client counted them in each match.
    std::map<std::string, WeaponStats> byWeapon;
    int damage = 0;
    for (int match = 0; match < 2; ++match) {
        // The second match is played on a poor line: slow answers, some of them lost after the service acted.
        if (match == 1) {
            protocol::HttpFaults& line = player.Device().HttpLine();
            line.delay = 200ms;
            line.jitter = 400ms;
            line.lostAnswer = 0.3;
        }
        road.PressPlay();
        ASSERT_TRUE(road.AwaitFullRoom(kRoundLimit));
        ASSERT_TRUE(road.VoteAndAwaitMap(kRoundLimit));
        ASSERT_TRUE(road.AwaitSpawn());
        std::map<std::string, WeaponStats, std::less<>> counted;
        ASSERT_TRUE(road.PlayToEnd(400s, [&] {
            player.Do([&] {
                if (WeaponStatsManager::instance) counted = WeaponStatsManager::instance->weaponStats;
            });
        }));
        for (const auto& [weapon, figures] : counted) {
            WeaponStats& sum = byWeapon[weapon];
            sum.kills += figures.kills;
            sum.deaths += figures.deaths;
            sum.hit += figures.hit;
            sum.miss += figures.miss;
            sum.distance += figures.distance;
        }
        const harness::ClientEnd& end = road.Ends().front();
        damage += static_cast<int>(std::lround(end.damage));
        const auto own = std::ranges::find(end.board, end.name, &harness::Standing::name);
        ASSERT_NE(own, end.board.end());
        total.kills += own->kills;
        total.deaths += own->deaths;
        total.assists += own->assists;
        ++results[end.result == "Draw"               ? statistics::kDraws
                  : end.result == TeamName(end.team) ? statistics::kWins
                                                     : statistics::kDefeats];
        const std::map<std::string, std::string> panel = Panel(player);
        EXPECT_EQ(panel.at("kills"), std::to_string(own->kills)) << match;
        EXPECT_EQ(panel.at("deaths"), std::to_string(own->deaths)) << match;
        EXPECT_EQ(panel.at("assists"), std::to_string(own->assists)) << match;
    }
    road.Game().Run(5s);
    // The hands fought: there is something to book.
    ASSERT_GT(total.kills + total.deaths + total.assists, 0);

    std::map<std::string, std::int32_t> stored = road.Game().Store().Statistics(id);
    EXPECT_EQ(stored[statistics::kKills], total.kills);
    EXPECT_EQ(stored[statistics::kWeeklyKills], total.kills);
    EXPECT_EQ(stored[statistics::kDeaths], total.deaths);
    EXPECT_EQ(stored[statistics::kAssists], total.assists);
    EXPECT_EQ(stored[statistics::kWins], results[statistics::kWins]);
    EXPECT_EQ(stored[statistics::kWeeklyWins], results[statistics::kWins]);
    EXPECT_EQ(stored[statistics::kDefeats], results[statistics::kDefeats]);
    EXPECT_EQ(stored[statistics::kDraws], results[statistics::kDraws]);
    // Bots book nothing: the only account that has played is the person's.
    for (const char* name :
         {statistics::kDeaths, statistics::kWins, statistics::kDefeats, statistics::kDraws})
        for (const services::Score& score : road.Game().Store().Scores(name, 0, 50))
            EXPECT_EQ(score.accountId, id) << name;

    // Each weapon's totals are the sum of the two matches.
    ASSERT_FALSE(byWeapon.empty());
    const std::map<std::string, std::string> records = road.Game().Store().Records(id);
    for (const auto& [weapon, sum] : byWeapon) {
        WeaponStats kept;
        const Result<Json> json = Json::Parse(records.contains(weapon) ? records.at(weapon) : "");
        ASSERT_TRUE(json && FromJson(*json, kept)) << weapon;
        EXPECT_EQ(std::tuple(kept.kills, kept.deaths, kept.hit, kept.miss),
                  std::tuple(sum.kills, sum.deaths, sum.hit, sum.miss))
            << weapon;
        EXPECT_NEAR(kept.distance, sum.distance, 0.01f * (1 + sum.distance)) << weapon;
    }

    // The levels that the matches brought pay coins: the purse and the experience come back as they were.
    const auto progress = [&] {
        return player.Do([] {
            return std::tuple{LevelManager::instance->currentLevel, LevelManager::instance->currentExperience,
                              PlayFabManager::instance->PlayerCoins()};
        });
    };
    // Once every request has been answered or given up, and the tries again after them: quiet for a while.
    const auto open = [&] {
        return player.Do([] { return Runtime::Current().Use<AccountsClient>().OpenRequests(); });
    };
    for (int quiet = 0; quiet < 3;) {
        road.Game().Run(1s);
        quiet = open() == 0 ? quiet + 1 : 0;
    }
    const auto earned = progress();
    EXPECT_GT(std::get<0>(earned), 1);
    // The line is good again for the next start, whose login would otherwise wait on lost answers.
    player.Device().HttpLine() = {};
    player.Restart();
    player.GoToMenu();
    EXPECT_EQ(progress(), earned);
    // The week's achievements hold both matches, and the purse holds the rewards of the levels and of the
    // achievements finished, each once.
    const auto [achieved, paid] = player.Do([&] {
        const AchievementManager& achievements = *AchievementManager::instance;
        const LevelManager& levels = *LevelManager::instance;
        int coins = 0;
        for (int level = 2; level <= levels.currentLevel; ++level)
            coins += levels.GetRewardCoinsAmountForLevel(level);
        for (const WeeklyAchievementData& entry : achievements.weeklyAchievements) {
            const auto found = achievements.myWeeklyAchievements.find(entry.id);
            if (found != achievements.myWeeklyAchievements.end() && found->second == entry.achievement)
                coins += std::stoi(entry.reward);
        }
        return std::pair(achievements.myWeeklyAchievements, coins);
    });
    EXPECT_EQ(achieved.at("015"), 2);
    EXPECT_EQ(achieved.contains("017") ? achieved.at("017") : 0, results[statistics::kWins]);
    EXPECT_EQ(achieved.at("016"), std::min(damage, 5000));
    EXPECT_EQ(std::get<2>(earned), paid);
    // Both matches are in the history.
    EXPECT_EQ(player.Do([] { return CombatLogManager::instance->activeCombatLogs.size(); }), 2u);
    EXPECT_EQ(player.Do([] { return StatsManager::instance->winsText->GetText(); }),
              std::to_string(results[statistics::kWins]));
    EXPECT_EQ(player.Do([] { return StatsManager::instance->killsText->GetText(); }),
              std::to_string(total.kills));
    // The gateway tells of each answer that the line lost, and of nothing else.
    EXPECT_EQ(road.Game().ErrorCount(), log.TakeErrors("No answer from the server"));
}

// The player drops twice: once in the middle of the match, and once just after the result, while the room
// still stands. Each time it comes back into its match, and the result that the room replays to it is not
// booked a second time.
TEST(MatchBookkeeping, APlayerWhoDropsAndRejoinsIsBookedOnce) {
    test::LoggedLines log;
    harness::RoadToMatch road{{.seed = 7, .players = 1, .bots = 5, .logSink = log.Sink()}};
    road.ToMenu();
    harness::GameClient& player = *road.Players().front();
    const std::string id = player.PlayerId();
    road.PressPlay();
    ASSERT_TRUE(road.AwaitFullRoom(kRoundLimit));
    ASSERT_TRUE(road.VoteAndAwaitMap(kRoundLimit));
    ASSERT_TRUE(road.AwaitSpawn());
    const std::string room = player.Do([] { return Rooms().CurrentRoom().Name(); });

    // The line stays cut until the client notices that it has lost the room.
    protocol::LineFaults& line = player.Device().Line();
    const protocol::Time start = road.Game().Now();
    int drops = 0;
    int rejoins = 0;
    bool away = false;
    ASSERT_TRUE(road.PlayToEnd(400s, [&] {
        const bool inRoom = player.Do([] { return Rooms().InRoom(); });
        if (line.cut) {
            if (!inRoom) {
                line.cut = false;
                away = true;
            }
            return;
        }
        if (away && inRoom) {
            away = false;
            rejoins += player.Do([] { return Rooms().CurrentRoom().Name(); }) == room;
        }
        if (away) return;
        if ((drops == 0 && road.Game().Now() - start > 20s) ||
            (drops == 1 && !road.Ends().front().result.empty())) {
            line.cut = true;
            ++drops;
        }
    }));
    EXPECT_EQ(rejoins, 2);
    EXPECT_EQ(drops, 2);
    road.Game().Run(5s);
    const harness::ClientEnd& end = road.Ends().front();
    ASSERT_FALSE(end.result.empty());

    std::map<std::string, std::int32_t> stored = road.Game().Store().Statistics(id);
    EXPECT_EQ(stored[statistics::kWins] + stored[statistics::kDefeats] + stored[statistics::kDraws], 1);
    const auto own = std::ranges::find(end.board, end.name, &harness::Standing::name);
    ASSERT_NE(own, end.board.end());
    EXPECT_EQ(stored[statistics::kKills], own->kills);
    EXPECT_EQ(stored[statistics::kDeaths], own->deaths);
    EXPECT_EQ(player.Do([] { return CombatLogManager::instance->activeCombatLogs.size(); }), 1u);
    // The uploads of the result went out before the second cut; only their answers were lost.
    EXPECT_EQ(road.Game().ErrorCount(), log.TakeErrors("No answer from the server"));
}

std::string ShownDamage(harness::Client& device) {
    return device.Do([] { return MenuManager::instance->statsUI->damageDealtText->GetText(); });
}

void BookAWin() {
    LocalPlayerData::instance->AddDamageDealt(1234.4f);
    GameManager::instance->UpdateStatsToPlayFab(std::string(TeamName(GameManager::instance->LocalTeam())));
}

// A private game shows the player's figures and books nothing; a bot neither shows nor books.
TEST(MatchBookkeeping, APrivateGameOnlyShowsTheFiguresAndABotDoesNeither) {
    harness::RoadToMatch road{{.seed = 5, .players = 1, .bots = 5}};
    road.ToMenu();
    harness::GameClient& player = *road.Players().front();
    road.PressPlay();
    ASSERT_TRUE(road.AwaitFullRoom(kRoundLimit));
    ASSERT_TRUE(road.VoteAndAwaitMap(kRoundLimit));
    ASSERT_TRUE(road.AwaitSpawn());
    const auto experience = [&] {
        return player.Do([] { return LevelManager::instance->currentExperience; });
    };
    const int before = experience();
    player.Do([] {
        MatchMaking::instance->gameType = MatchMaking::GameType::Private;
        BookAWin();
    });
    harness::Client& bot = *road.Game().Bots().front();
    bot.Do(BookAWin);
    road.Game().Run(2s);

    EXPECT_EQ(ShownDamage(player.Device()), "1,234");
    EXPECT_EQ(experience(), before);
    const std::map<std::string, std::int32_t> stored = road.Game().Store().Statistics(player.PlayerId());
    for (const char* name : {statistics::kWins, statistics::kKills, statistics::kDeaths})
        EXPECT_FALSE(stored.contains(name)) << name;
    EXPECT_EQ(ShownDamage(bot), "0");
    for (const char* name : {statistics::kWins, statistics::kDefeats})
        EXPECT_TRUE(road.Game().Store().Scores(name, 0, 10).empty()) << name;
    EXPECT_EQ(road.Game().ErrorCount(), 0);
}

}  // namespace
}  // namespace railhead
