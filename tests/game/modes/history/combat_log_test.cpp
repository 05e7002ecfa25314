/*
 * Drives simulated game clients through the match history: finished matches are handed to the
 * combat log manager, then checked both as rows on screen and as JSON in the account's stored
 * record. The fixture's helpers carry that path. Add reports a match and lets the simulation run,
 * Rows opens the list and copies what it shows, and Stored reads the saved text. Rows exist just
 * while the list is open, so code that touches row objects has to open it first. The last test
 * needs no client and checks the text formatting of ages and match lengths directly.
 */
#include <gmock/gmock.h>

#include "base/record.h"
#include "engine/ui/text.h"
#include "game/backend/community/name_ui.h"
#include "game/backend/gateway/play_fab_manager.h"
#include "game/backend/gateway/record_keys.h"
#include "game/common/scene_names.h"
#include "game/frontend/localization/localized_text.h"
#include "game/frontend/menu/persistent_menu_manager.h"
#include "game/frontend/menu/visibility.h"
#include "game/modes/history/combat_log_manager.h"
#include "game/modes/history/combat_log_ui.h"
#include "harness/game_client.h"

namespace railhead {
namespace {

using namespace std::chrono_literals;
using harness::GameClient;
using testing::ElementsAre;
using testing::HasSubstr;

/// What one row shows.
struct Row {
    std::string outcome;
    // Localization key of the outcome text, or empty when the text object carries no
    // LocalizedText, as for a legacy record.
    std::string key;
    Colour colour;
    std::string gameTime;
    std::string age;
    // Names found in teamAPanel, in panel order; `red` holds those of teamBPanel.
    std::vector<std::string> blue;
    std::vector<std::string> red;
};

// Children without a NameUI are passed over, so other objects in the panel do not turn up as empty
// names.
std::vector<std::string> NamesIn(const Ref<Object>& panel) {
    std::vector<std::string> names;
    for (Object* child : panel->Children()) {
        if (const Ref<NameUI> name = child->Get<NameUI>(); name) names.push_back(name->nameText->GetText());
    }
    return names;
}

class History : public testing::Test {
protected:
    // gtest builds a new fixture for each test, and this body runs before `game` is destroyed, so
    // the count can still be read. A test whose own expectations hold still fails here if the
    // cluster counted an error.
    ~History() override { EXPECT_EQ(game.ErrorCount(), 0); }

    // The record is part of the account before the client is created, so `stored` reaches the game
    // by its normal loading at login, whether it is well formed or not.
    GameClient& PlayerWith(std::string stored, std::string name = {}) {
        return game.AddPlayer(
            {.name = std::move(name), .account = {.records = {{records::kCombatLogs, std::move(stored)}}}});
    }
    std::string Stored(const std::string& id) { return game.Store().Records(id)[records::kCombatLogs]; }
    // The match is dated 30 seconds back, which the list shows as an age of " 0m". The default 125
    // seconds read as "02:05".
    static void Add(GameClient& player, std::string outcome,
                    std::vector<PlayerData> players = {{"Someone", "s1", "Red"}}, float gameTime = 125) {
        player.Do([&] {
            CombatLogManager::instance->AddCombatLog(outcome, Utilities::LocalNow() - 30s, gameTime, players);
        });
        // Gives the save time to reach the store, so that a test may call Stored straight after
        // Add.
        player.GetCluster().Run(1s);
    }
    /// Opens the list as its button does, if it is not open yet.
    static void ShowList(GameClient& player) {
        player.Do([] {
            PersistentMenuManager& menu = *PersistentMenuManager::instance;
            if (!IsShown(menu.CombatLogs)) menu.OpenCombatLogsPanel(true);
        });
        player.GetCluster().Run(0.1s);
    }
    // Counts the row objects without opening the list, unlike Rows, so it can show that a closed
    // list holds none.
    static std::size_t RowObjects(GameClient& player) {
        return player.Do([] { return CombatLogManager::instance->combatLogContent->Children().size(); });
    }
    /// Newest first, as the open list shows them.
    static std::vector<Row> Rows(GameClient& player) {
        ShowList(player);
        return player.Do([] {
            std::vector<Row> rows;
            for (Object* child : CombatLogManager::instance->combatLogContent->Children()) {
                const Ref<CombatLogUI> row = child->Get<CombatLogUI>();
                if (!row) continue;
                const Ref<LocalizedText> key = row->outcomeText->GetObject().Get<LocalizedText>();
                // A translated text ends in a blank.
                std::string outcome = row->outcomeText->GetText();
                while (!outcome.empty() && outcome.back() == ' ') outcome.pop_back();
                rows.push_back({outcome, key ? key->key : "", row->outcomeText->style.colour,
                                row->gameTimeText->GetText(), row->timestampText->GetText(),
                                NamesIn(row->teamAPanel), NamesIn(row->teamBPanel)});
            }
            return rows;
        });
    }
    // Does not open the list either; the tests call Rows first so that the placeholder reflects
    // the current matches.
    static bool PlaceholderShown(GameClient& player) {
        return player.Do([] { return CombatLogManager::instance->placeholder->IsActiveSelf(); });
    }

    harness::GameCluster game;
};

TEST_F(History, AMatchIsShownAndStoredAtOnceAndKeptAcrossARestart) {
    GameClient& player = game.AddPlayer({.name = "Dusty"});
    EXPECT_TRUE(Rows(player).empty());
    EXPECT_TRUE(PlaceholderShown(player));
    const std::string id = player.PlayerId();

    // The leaver has no team at the end, and stands in neither column.
    Add(player, "VICTORY!",
        {{"Dusty", id, "Blue"}, {"Rival", "r1", "Red"}, {"Quitter", "q1", ""}, {"Pal", "p1", "Blue"}});
    // Of the four players two are Blue and one is Red; both columns keep the order in which the
    // players were passed.
    const std::vector<Row> rows = Rows(player);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].outcome, "VICTORY!");
    EXPECT_EQ(rows[0].key, "victory");
    EXPECT_EQ(rows[0].gameTime, "02:05");
    EXPECT_EQ(rows[0].age, " 0m");
    EXPECT_THAT(rows[0].blue, ElementsAre("Dusty", "Pal"));
    EXPECT_THAT(rows[0].red, ElementsAre("Rival"));
    EXPECT_FALSE(PlaceholderShown(player));

    // Stored without waiting for a pause, the leaver with an empty team.
    const Result<Json> stored = Json::Parse(Stored(id));
    ASSERT_TRUE(stored);
    const Json& match = (*stored)["combatLogs"].At(0);
    EXPECT_EQ(match["outcome"].String(), "VICTORY!");
    EXPECT_EQ(match["gameTime"].Float(), 125);
    EXPECT_EQ(match["players"].At(2)["playerName"].String(), "Quitter");
    EXPECT_EQ(match["players"].At(2)["playerTeam"].String(), "");

    // 59.5 seconds round up to 60 before the split into minutes and seconds, hence "01:00" below
    // and not "00:60".
    Add(player, "DEFEAT", {{"Dusty", id, "Red"}}, 59.5f);
    player.Restart();
    player.GoToMenu();
    // After the restart the rows come from the stored record. The later match must be on top, so
    // the order has to survive the round trip too.
    const std::vector<Row> again = Rows(player);
    ASSERT_EQ(again.size(), 2u);
    EXPECT_EQ(again[0].outcome, "DEFEAT");
    EXPECT_EQ(again[0].gameTime, "01:00");
    EXPECT_THAT(again[0].red, ElementsAre("Dusty"));
    EXPECT_EQ(again[1].outcome, "VICTORY!");
}

TEST_F(History, TheRowsStandOnlyWhileTheListIsOpen) {
    GameClient& player = game.AddPlayer();
    for (int at = 0; at < 3; ++at) Add(player, "DRAW");
    // Three matches in hand, none of them built while the list is closed.
    EXPECT_EQ(RowObjects(player), 0u);
    EXPECT_EQ(Rows(player).size(), 3u);
    // With the list open, a new match gets its row at once: three rows become four without
    // reopening.
    Add(player, "DEFEAT");
    EXPECT_EQ(RowObjects(player), 4u);

    player.Do([] { PersistentMenuManager::instance->OpenCombatLogsPanel(false); });
    game.Run(1s);
    EXPECT_EQ(RowObjects(player), 0u);
    // Closing the list drops the row objects but not the matches, so the next opening can build
    // the rows again from activeCombatLogs.
    EXPECT_EQ(player.Do([] { return CombatLogManager::instance->activeCombatLogs.size(); }), 4u);
    Add(player, "VICTORY!");
    EXPECT_EQ(RowObjects(player), 0u);
    const std::vector<Row> rows = Rows(player);
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows.front().outcome, "VICTORY!");
    EXPECT_EQ(rows[1].outcome, "DEFEAT");
}

TEST_F(History, OutcomesInAnyShippedLanguageKeepTheirResult) {
    GameClient& player = game.AddPlayer();
    const struct {
        const char* outcome;
        const char* key;
    } cases[] = {{"SIEG!", "victory"},    {"NIEDERLAGE", "defeat"},  {"勝利！", "victory"},
                 {"ПОРАЖЕНИЕ", "defeat"}, {"UNENTSCHIEDEN", "draw"}, {"DRAW", "draw"}};
    for (const auto& step : cases) Add(player, step.outcome);
    const std::vector<Row> rows = Rows(player);
    ASSERT_EQ(rows.size(), std::size(cases));
    // The colours are read from a live row, so this needs the list that Rows opened above; with no
    // rows, front() would have nothing to return. They come back by value and do not depend on
    // that row afterwards.
    const auto [victory, defeat] = player.Do([] {
        const CombatLogUI& first = *CombatLogManager::instance->activeCombatLogUIs.front();
        return std::pair{first.victoryColor, first.defeatColor};
    });
    for (std::size_t at = 0; at < std::size(cases); ++at) {
        // Cases were added first to last but rows run newest first, so the index is mirrored: with
        // six cases, case 0 is found in row 5.
        const Row& row = rows[rows.size() - 1 - at];
        const std::string key = cases[at].key;
        EXPECT_EQ(row.key, key) << cases[at].outcome;
        // Shown in the language in use, stored as the banner said it.
        EXPECT_EQ(row.outcome, key == "victory" ? "VICTORY!" : key == "defeat" ? "DEFEAT" : "DRAW");
        if (key == "victory") {
            EXPECT_EQ(row.colour, victory) << cases[at].outcome;
        } else if (key == "defeat") {
            EXPECT_EQ(row.colour, defeat) << cases[at].outcome;
        } else {
            // A draw has no named colour to compare with, so it is enough that it differs from the
            // other two.
            EXPECT_TRUE(row.colour != victory && row.colour != defeat) << cases[at].outcome;
        }
    }
    EXPECT_THAT(Stored(player.PlayerId()), HasSubstr("\"outcome\":\"NIEDERLAGE\""));
}

TEST_F(History, TwelveOlderRecordsStayTwelveAndALegacyOneIsWrittenBackAsItWas) {
    const std::string legacy =
        R"({"outcome":"VICTORY!","dateTime":{"second":0,"minute":0,"hour":12,"day":1,"month":3,"year":2024},)"
        R"("gameTime":300.4,"bluePlayers":["B","A"],"redPlayers":["A"],"players":[]})";
    std::string stored = R"({"combatLogs":[)" + legacy;
    // Eleven matches follow the legacy one, making twelve. Each has its own number as gameTime, so
    // a row can be told by its length.
    for (int at = 1; at < 12; ++at) {
        stored += R"(,{"outcome":"DEFEAT","dateTime":{"second":0,"minute":0,"hour":12,"day":2,"month":3,)"
                  R"("year":2024},"gameTime":)" +
                  std::to_string(at) +
                  R"(,"bluePlayers":[],"redPlayers":[],"players":[{"playerName":"P",)"
                  R"("playerId":"p","playerTeam":"Red"}]})";
    }
    stored += "]}";
    GameClient& player = PlayerWith(stored);
    std::vector<Row> rows = Rows(player);
    ASSERT_EQ(rows.size(), 12u);
    // A legacy row: its text and colour, but no key; a name of both teams stays with "Red".
    const Row& old = rows.back();
    EXPECT_EQ(old.outcome, "VICTORY!");
    EXPECT_EQ(old.key, "");
    EXPECT_EQ(old.gameTime, "05:00");
    EXPECT_THAT(old.blue, ElementsAre("B"));
    EXPECT_THAT(old.red, ElementsAre("A"));
    // The record's date is fixed while the age grows with the clock, so the test pins the format
    // and not the numbers.
    EXPECT_THAT(old.age, testing::MatchesRegex("[0-9]+ y [0-9]+d"));

    Add(player, "DRAW");
    rows = Rows(player);
    ASSERT_EQ(rows.size(), 12u);
    EXPECT_EQ(rows.front().outcome, "DRAW");
    // The record is stored oldest first. One match came in and one left, the legacy one, so the
    // last row is now the match with gameTime 1.
    EXPECT_EQ(rows.back().gameTime, "00:01");
    const Result<Json> written = Json::Parse(Stored(player.PlayerId()));
    ASSERT_TRUE(written);
    EXPECT_EQ((*written)["combatLogs"].Items().size(), 12u);

    // Trimmed to ten at most, the legacy record leaving first, untouched until then.
    GameClient& other = PlayerWith(R"({"combatLogs":[)" + legacy + "]}");
    Add(other, "DRAW");
    const Result<Json> kept = Json::Parse(Stored(other.PlayerId()));
    ASSERT_TRUE(kept);
    // Parsed values are compared, so spacing does not matter, but the old bluePlayers and
    // redPlayers lists must still be there after the save.
    EXPECT_EQ((*kept)["combatLogs"].At(0), *Json::Parse(legacy));
    // One legacy match, the draw above and these nine make eleven, so exactly one has to go.
    for (int at = 0; at < 9; ++at) Add(other, "DRAW");
    EXPECT_EQ(Rows(other).size(), 10u);
    EXPECT_THAT(Stored(other.PlayerId()), testing::Not(HasSubstr("VICTORY!")));
}

TEST_F(History, DamagedRecordsNeitherCrashNorBlockTheLogin) {
    for (const char* damaged : {"{not json", R"({"combatLogs":"many"})", R"([1,2])", ""}) {
        GameClient& player = PlayerWith(damaged);
        EXPECT_EQ(player.SceneName(), scenes::kMatchMaking) << damaged;
        EXPECT_TRUE(Rows(player).empty()) << damaged;
        EXPECT_TRUE(PlaceholderShown(player)) << damaged;
        // A record that could not be read must not stop later matches from being logged.
        Add(player, "DRAW");
        EXPECT_EQ(Rows(player).size(), 1u) << damaged;
    }
    // A bad match among good ones is left out, and so is an impossible date's age.
    GameClient& player = PlayerWith(
        R"({"combatLogs":[7,{"outcome":5},{"outcome":"DEFEAT","dateTime":{"day":40,"month":13},"gameTime":61,)"
        R"("players":[{"playerName":"Z","playerId":"z","playerTeam":"Blue"}]}]})");
    const std::vector<Row> rows = Rows(player);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].outcome, "DEFEAT");
    EXPECT_EQ(rows[0].gameTime, "01:01");
    EXPECT_EQ(rows[0].age, "-");
}

TEST_F(History, TheNextAccountOnADeviceSeesAndStoresOnlyItsOwn) {
    constexpr char kEmail[] = "owner@example.com";
    constexpr char kPassword[] = "six-shooter";
    GameClient& owner = game.AddPlayer({.name = "Owner"});
    owner.Do([&] { PlayFabManager::instance->AddUsernamePassword(kEmail, kPassword, "owner"); });
    game.Run(1s);
    Add(owner, "DEFEAT");
    const std::string ownerId = owner.PlayerId();
    // Taken after the owner's match was saved, as the reference for the check that the guest's
    // session left this record unchanged.
    const std::string ownerRecord = Stored(ownerId);
    owner.Device().Kill();

    GameClient& player = game.AddPlayer({.name = "Guest"});
    Add(player, "VICTORY!");
    const std::string guestId = player.PlayerId();
    player.Do([] { PersistentMenuManager::instance->Logout(); });
    player.AwaitScene(scenes::kLogin);
    player.SubmitEmailForm(kEmail, kPassword);
    player.AwaitScene(scenes::kMatchMaking);
    game.Run(1s);
    // Without this the checks below could pass or fail on the wrong account: the device must now
    // be signed in as the owner, not the guest.
    ASSERT_EQ(player.PlayerId(), ownerId);
    std::vector<Row> rows = Rows(player);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].outcome, "DEFEAT");
    EXPECT_EQ(Stored(ownerId), ownerRecord);

    // Saving is the moment when matches left in memory from the guest would leak into the owner's
    // record, so both records are searched after it.
    Add(player, "DRAW");
    EXPECT_EQ(Rows(player).size(), 2u);
    EXPECT_THAT(Stored(ownerId), testing::Not(HasSubstr("VICTORY!")));
    EXPECT_THAT(Stored(guestId), testing::Not(HasSubstr("DRAW")));
}

// Minutes are padded to two places with a blank, and larger ages show two units. 400 days give 1
// year and 35 days, while 365 and a half days still count as 0 years.
TEST(HistoryTimes, AgesAndLengthsReadAsTheListShowsThem) {
    using std::chrono::hours;
    using std::chrono::milliseconds;
    using std::chrono::minutes;
    using Days = std::chrono::duration<std::int64_t, std::ratio<86400>>;
    const struct {
        milliseconds age;
        const char* text;
    } ages[] = {{30s, " 0m"},         {minutes(45), "45m"},   {minutes(61), "1h 1m"},
                {hours(25), "1d 1h"}, {Days(400), "1 y 35d"}, {Days(365) + hours(12), "0 y 365d"},
                {Days(731), "2 y 1d"}};
    for (const auto& step : ages) EXPECT_EQ(CombatLogUI::Age(step.age), step.text) << step.age.count();
    EXPECT_EQ(CombatLogUI::GameTime(125), "02:05");
    // Halves go to the even second: 0.5 becomes 0 here, while 59.5 became 60 in the restart test.
    // Minutes are not split into hours, so 3725.6 becomes 3726 seconds, or 62:06.
    EXPECT_EQ(CombatLogUI::GameTime(0.5f), "00:00");
    EXPECT_EQ(CombatLogUI::GameTime(3725.6f), "62:06");
}

}  // namespace
}  // namespace railhead
