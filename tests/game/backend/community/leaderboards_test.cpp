#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/backend/community/leaderboard_manager.h"
#include "game/backend/community/player_profile_manager.h"
#include "game/backend/gateway/play_fab_manager.h"
#include "game/modes/history/combat_record_ui.h"
#include "harness/game_client.h"
#include "services/accounts/account_store.h"
#include "support/logged_lines.h"

namespace railhead {
namespace {

using harness::GameClient;
using testing::ElementsAre;
using testing::IsEmpty;
using namespace std::chrono_literals;

constexpr char kOwnRowRequest[] = "GET LEADERBOARD AROUND PLAYER";

LeaderboardManager& Boards() {
    return *LeaderboardManager::instance;
}

/// An account that has played before the test.
struct Rider {
    std::string name;
    std::map<std::string, int> statistics;
};

class Leaderboards : public testing::Test {
protected:
    /// Stores the riders straight into the accounts, as though they had played for a while.
    void Seat(const std::vector<Rider>& riders) {
        for (const Rider& rider : riders) {
            const std::string id = fmt::format("rider-{:03}", seated_++);
            game.Store().PutAccount({.id = id, .created = {}, .displayName = rider.name});
            for (const auto& [name, value] : rider.statistics) game.Store().PutStatistic(id, name, value);
        }
    }

    GameClient& Join(std::map<std::string, int> statistics = {}) {
        // A developer's requests are logged, and so can be counted.
        GameClient& player = game.AddPlayer(
            {.name = "Dusty", .account = {.developer = true, .statistics = std::move(statistics)}});
        ui = std::make_unique<harness::UiDriver>(player.Ui());
        player_ = &player;
        return player;
    }

    /// The rows on screen, each as its reader sees it: position, name, level and figure.
    std::vector<std::string> Rows() {
        return player_->Do([] {
            std::vector<std::string> rows;
            for (const Ref<LeaderboardUI>& row : Boards().activeLeaderboardUIs) {
                rows.push_back(fmt::format("{} {} {} {}", row->positionText->ShownText(),
                                           row->nameText->ShownText(), row->rankText->ShownText(),
                                           row->valueText->ShownText()));
            }
            return rows;
        });
    }

    /// Which rows are lit as the player's own.
    std::vector<bool> Lit() {
        return player_->Do([] {
            std::vector<bool> lit;
            for (const Ref<LeaderboardUI>& row : Boards().activeLeaderboardUIs)
                lit.push_back(row->panel->tint == row->myColor);
            return lit;
        });
    }

    std::string Shown() {
        return player_->Do([] { return Boards().ShownStatistic(); });
    }

    test::LoggedLines log;
    harness::GameCluster game{{.logSink = log.Sink()}};
    std::unique_ptr<harness::UiDriver> ui;

    GameClient* player_ = nullptr;

private:
    int seated_ = 0;
};

TEST_F(Leaderboards, AnEmptyBoardShowsItsPlaceholderAndAsksForNoOwnRow) {
    Join();
    ui->Press("LeaderboardButton");
    EXPECT_EQ(Shown(), "Wins");
    for (const char* board : {"Leaderboard/Kills", "Leaderboard/Weekly", "Leaderboard/Wins"}) {
        ui->Press(board);
        EXPECT_TRUE(ui->IsVisible("Leaderboard/Empty")) << board;
        EXPECT_FALSE(ui->IsVisible("Leaderboard/Spinner")) << board;
        EXPECT_THAT(Rows(), IsEmpty()) << board;
    }
    EXPECT_EQ(Shown(), "Weekly_wins");
    game.Run(2s);
    EXPECT_EQ(log.Count(kOwnRowRequest), 0);
}

TEST_F(Leaderboards, APlayerAmongTheTopIsLitAndGetsNoSecondRow) {
    Seat({{"Calamity", {{"Kills", 9}, {"Rank", 12}}}});
    Join({{"Kills", 40}});
    ui->Press("LeaderboardButton");
    ui->Press("Leaderboard/Kills");
    EXPECT_THAT(Rows(), ElementsAre("#1 Dusty 00 40", "#2 Calamity 12 9"));
    EXPECT_THAT(Lit(), ElementsAre(true, false));
    game.Run(2s);
    EXPECT_EQ(log.Count(kOwnRowRequest), 0);
    EXPECT_THAT(Rows(), testing::SizeIs(2));
}

// The top twenty, in order and ties by account; the player, further down, below them at the real position.
TEST_F(Leaderboards, ABoardShowsItsTopTwentyAndThePlayerBelowThem) {
    std::vector<Rider> riders{
        {"Belle", {{"Kills", 12'500}, {"Rank", 7}, {"Wins", 25}}},
        // A name is shown as it was typed, tags and all.
        {"<color=red>Bart</color>", {{"Kills", 1'200}, {"Wins", 9}}},
    };
    for (int rider = 0; rider < 23; ++rider)
        riders.push_back({fmt::format("Rider {}", rider), {{"Kills", 100 - rider / 2}, {"Rank", 3}}});
    Seat(riders);
    Join({{"Kills", 3}, {"Rank", 5}});

    ui->Press("LeaderboardButton");
    ui->Press("Leaderboard/Kills");
    std::vector<std::string> rows = Rows();
    ASSERT_EQ(rows.size(), 20u);
    EXPECT_EQ(rows[0], "#1 Belle 07 12.50K");
    EXPECT_EQ(rows[1], "#2 <color=red>Bart</color> 00 1.20K");
    EXPECT_EQ(rows[2], "#3 Rider 0 03 100");
    EXPECT_EQ(rows[3], "#4 Rider 1 03 100");
    EXPECT_EQ(rows[19], "#20 Rider 17 03 92");

    game.Run(1s);
    rows = Rows();
    ASSERT_EQ(rows.size(), 21u);
    EXPECT_EQ(rows[20], "#26 Dusty 05 3");
    std::vector<bool> lit(21, false);
    lit[20] = true;
    EXPECT_EQ(Lit(), lit);
    EXPECT_THAT(ui->Read("Leaderboard/Board"), testing::HasSubstr("<color=red>Bart</color>"));
}

TEST_F(Leaderboards, TheTabsAndTheFiguresChooseAmongTheFourBoards) {
    GameClient& player = Join();
    // After the login, which has begun the week and so cleared the weekly boards.
    Seat({{"Belle", {{"Kills", 4}, {"Wins", 3}, {"Weekly_kills", 2}, {"Weekly_wins", 1}}}});
    player.Do([] { Boards().UpdateLeaderboards(); });
    game.Run(1s);
    // With nothing chosen yet, the weekly tab opens on the wins.
    player.Do([] { Boards().OpenWeeklyPanel(); });
    EXPECT_EQ(Shown(), "Weekly_wins");

    ui->Press("LeaderboardButton");
    EXPECT_EQ(Shown(), "Weekly_wins") << "opening the page keeps what was chosen";
    const std::pair<const char*, const char*> presses[] = {
        {"Leaderboard/Kills", "Weekly_kills"}, {"Leaderboard/Lifetime", "Kills"},
        {"Leaderboard/Wins", "Wins"},          {"Leaderboard/Weekly", "Weekly_wins"},
        {"Leaderboard/Kills", "Weekly_kills"},
    };
    for (const auto& [button, board] : presses) {
        ui->Press(button);
        EXPECT_EQ(Shown(), board) << button;
    }
    EXPECT_EQ(Rows(), std::vector<std::string>{"#1 Belle 00 2"});
    player.Do([] {
        const LeaderboardManager& boards = Boards();
        EXPECT_FALSE(boards.killsButton->interactable);
        EXPECT_TRUE(boards.winsButton->interactable);
        EXPECT_FALSE(boards.weeklyButton->interactable);
        EXPECT_TRUE(boards.lifetimeButton->interactable);
        EXPECT_EQ(boards.killsIcon->tint, boards.fullColor);
        EXPECT_EQ(boards.winsIcon->tint, boards.tintColor);
        EXPECT_EQ(boards.currentLeaderboard, "Kills");
    });
}

// Each showing of a board asks for the player's row; an answer for a board that has since been replaced is
// dropped, whichever board it was.
TEST_F(Leaderboards, AnOwnRowThatAnswersLateIsDroppedOnceItsBoardHasGone) {
    std::vector<Rider> riders;
    for (int rider = 0; rider < 20; ++rider)
        riders.push_back({fmt::format("Rider {}", rider), {{"Kills", 50}, {"Wins", 10}}});
    Seat(riders);
    GameClient& player = Join({{"Kills", 7}, {"Wins", 1}});
    player.Device().Line().delay = 400ms;

    ui->Press("LeaderboardButton");
    ui->Press("Leaderboard/Kills");
    ui->Press("Leaderboard/Wins");
    game.Run(3s);
    std::vector<std::string> rows = Rows();
    ASSERT_EQ(rows.size(), 21u);
    EXPECT_EQ(rows.back(), "#21 Dusty 00 1");
    EXPECT_EQ(log.Count("CREATING LEADERBOARD UI"), 1);

    ui->Press("Leaderboard/Weekly");
    ui->Press("Leaderboard/Lifetime");
    ui->Press("Leaderboard/Kills");
    game.Run(3s);
    rows = Rows();
    ASSERT_EQ(rows.size(), 21u);
    EXPECT_EQ(rows.back(), "#21 Dusty 00 7");
}

// The page waits for a board's first answer with a spinner and then shows it; a board with rows stays as it
// is when a later fetch comes, and a failed fetch leaves the last list.
TEST_F(Leaderboards, ABoardWaitsForItsFetchAndKeepsItsRowsWhenOneComesOrFails) {
    GameClient& player = Join({{"Kills", 7}});
    Seat({{"Belle", {{"Wins", 30}}}});
    player.Device().Line().delay = 1s;
    player.Do([] { Boards().UpdateLeaderboards(); });
    // The first board is the lifetime wins, of which nothing has come yet.
    ui->Press("LeaderboardButton");
    EXPECT_TRUE(ui->IsVisible("Leaderboard/Spinner"));
    EXPECT_FALSE(ui->IsVisible("Leaderboard/Empty"));
    game.Run(3s);
    EXPECT_FALSE(ui->IsVisible("Leaderboard/Spinner"));
    EXPECT_EQ(Rows(), std::vector<std::string>{"#1 Belle 00 30"});

    ui->Press("Leaderboard/Kills");
    Seat({{"Calamity", {{"Kills", 30}}}});
    player.Do([] { Boards().UpdateLeaderboards(); });
    game.Run(3s);
    EXPECT_EQ(Rows(), std::vector<std::string>{"#1 Dusty 00 7"}) << "the board on screen is not rebuilt";
    ui->Press("Leaderboard/Wins");
    ui->Press("Leaderboard/Kills");
    EXPECT_THAT(Rows(), ElementsAre("#1 Calamity 00 30", "#2 Dusty 00 7"));
    EXPECT_FALSE(ui->IsVisible("Leaderboard/Spinner"));
    EXPECT_FALSE(ui->IsVisible("Leaderboard/Empty"));

    // The weekly boards are empty and, while they are fetched again, show the spinner until the fetch fails.
    player.Device().HttpLine() = {.failure = 1};
    ui->Press("Leaderboard/Weekly");
    player.Do([] { Boards().UpdateLeaderboards(); });
    game.Run(0.1s);
    EXPECT_TRUE(ui->IsVisible("Leaderboard/Spinner"));
    game.Run(30s);
    EXPECT_GT(log.TakeErrors(), 0);
    EXPECT_FALSE(ui->IsVisible("Leaderboard/Spinner"));
    EXPECT_TRUE(ui->IsVisible("Leaderboard/Empty"));
    player.Device().HttpLine() = {};
    ui->Press("Leaderboard/Lifetime");
    EXPECT_THAT(Rows(), ElementsAre("#1 Calamity 00 30", "#2 Dusty 00 7"));
}

// However many have played: the board's top, the player's own row at its true place, and the profiles of
// the first row and of the player's own, as the page and the profile show them.
TEST_F(Leaderboards, BoardsAndProfilesAreRightWithNoneOneOrTenThousandOthers) {
    constexpr int kOwnWins = 3'500;
    for (const int others : {0, 1, 10'000}) {
        SCOPED_TRACE(fmt::format("{} others", others));
        harness::GameCluster crowd;
        // Ties and gaps alike; ids in the order of the riders, all before any player's.
        std::vector<int> wins;
        crowd.Store().Transact(services::AccountStore::Access::Write, [&] {
            for (int rider = 0; rider < others; ++rider) {
                const std::string id = fmt::format("0-rider-{:05}", rider);
                wins.push_back(others == 1 ? 6'250 : rider * 7 % 7'000);
                crowd.Store().PutAccount(
                    {.id = id, .created = {}, .displayName = fmt::format("Rider {}", rider)});
                crowd.Store().PutStatistic(id, "Wins", wins.back());
                crowd.Store().PutStatistic(id, "Rank", 1 + rider % 20);
            }
        });
        GameClient& player =
            crowd.AddPlayer({.name = "Dusty", .account = {.statistics = {{"Wins", kOwnWins}}}});
        player_ = &player;
        harness::UiDriver page = player.Ui();
        page.Press("LeaderboardButton");
        page.Press("Leaderboard/Wins");
        crowd.Run(2s);

        const int place =
            1 + static_cast<int>(std::ranges::count_if(wins, [](int won) { return won >= kOwnWins; }));
        const std::vector<std::string> rows = Rows();
        ASSERT_EQ(rows.size(), static_cast<std::size_t>(std::min(20, others + 1) + (place > 20 ? 1 : 0)));
        EXPECT_EQ(rows.back(), fmt::format("#{} Dusty 00 3.50K", place));
        std::string first = "Dusty";
        if (place > 1) {
            const auto best = std::ranges::max_element(wins);
            first = fmt::format("Rider {}", best - wins.begin());
            EXPECT_EQ(rows.front(), fmt::format("#1 {} {:02} {:.2f}K", first, 1 + (best - wins.begin()) % 20,
                                                *best / 1000.0));
        }

        page.Press("Leaderboard/Entry1");
        crowd.Run(1s);
        EXPECT_EQ(page.Read("PlayerProfile/Identity/Name"), first);
        page.Press("PlayerProfile/Close");
        page.Press(fmt::format("Leaderboard/Entry{}", place));
        crowd.Run(1s);
        EXPECT_EQ(page.Read("PlayerProfile/Identity/Name"), "Dusty");
        EXPECT_EQ(
            player.Do([] { return PlayerProfileManager::instance->combatRecordUI->winsText->ShownText(); }),
            "3,500");
        EXPECT_EQ(crowd.ErrorCount(), 0);
    }
}

}  // namespace
}  // namespace railhead
