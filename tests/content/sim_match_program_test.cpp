/*
 * Runs railhead-sim as a child process with its match command and judges it by the exit code and
 * the JSON report on the last line. Match builds the command line, collects the output and parses
 * the report, and the tests then compare the report's fields. The whole output goes into many
 * failure messages, since a run that breaks off may leave no report to look into. The runs stop at
 * a filled room, at the spawn or after a whole match, and one test passes wrong options.
 */
#include <gmock/gmock.h>

#include <map>

#include "base/files.h"
#include "base/json.h"
#include "content/match/player/operators.h"
#include "support/subprocess.h"

namespace railhead::test {
namespace {

using testing::AnyOf;
using testing::Eq;
using testing::HasSubstr;
using Words = std::vector<std::string>;

// What one run left behind. The report stays null when the last line isn't JSON, so a test checks
// the exit code before it reads any field.
struct SimRun {
    int exitCode = 0;
    std::string said;
    /// The last line, read as the report.
    Json report;
};

SimRun Match(const Words& options) {
    Words words{AssetFolder().parent_path() / "bin/railhead-sim", "match"};
    words.insert(words.end(), options.begin(), options.end());
    Subprocess sim(words);
    // Read to the end before waiting: a child blocked on a full output pipe would never exit, and
    // the wait would never return.
    SimRun run{.said = sim.ReadAll()};
    run.exitCode = sim.Wait();
    // Trailing newlines go first, or the last line would be empty. If only one line is left, rfind
    // gives npos, and npos + 1 wraps to 0, so the whole text is parsed.
    std::string_view text = run.said;
    while (text.ends_with('\n')) text.remove_suffix(1);
    if (const Result<Json> report = Json::Parse(text.substr(text.rfind('\n') + 1))) run.report = *report;
    return run;
}

TEST(SimMatchProgram, ReportsSixPlayersInOneMapAsTheLastLine) {
    // Six people fill the room by themselves, so no client may be a bot, and the run stops once
    // they are in the map.
    const SimRun run = Match({"--players", "6", "--seed", "2", "--latency", "50", "--until", "room"});
    ASSERT_EQ(run.exitCode, 0) << run.said;
    const Json& report = run.report;
    EXPECT_TRUE(report["agree"].Bool());
    EXPECT_EQ(report["errors"].Integer(), 0);
    EXPECT_THAT(report["map"].String(), AnyOf(Eq("Westland"), Eq("RedGulch")));
    EXPECT_EQ(report["digest"].String().size(), 16u);
    EXPECT_GT(report["play_to_full_s"].Number(), 0);
    EXPECT_GT(report["simulated_s"].Number(), report["play_to_full_s"].Number());

    int blue = 0;
    ASSERT_EQ(report["clients"].Items().size(), 6u) << run.said;
    for (const Json& client : report["clients"].Items()) {
        EXPECT_EQ(client["scene"].String(), report["map"].String());
        EXPECT_FALSE(client["bot"].Bool());
        EXPECT_THAT(client["team"].String(), AnyOf(Eq("Blue"), Eq("Red")));
        blue += client["team"].String() == "Blue";
    }
    EXPECT_EQ(blue, 3);
}

TEST(SimMatchProgram, OnTheFlagMapADeveloperComesStraightInWithoutBotsAndCarriesTheFlagsHome) {
    const SimRun run = Match({"--map", "WestlandCTF", "--seed", "1"});
    ASSERT_EQ(run.exitCode, 0) << run.said;
    const Json& report = run.report;
    EXPECT_TRUE(report["agree"].Bool());
    EXPECT_EQ(report["errors"].Integer(), 0);
    EXPECT_EQ(report["map"].String(), "WestlandCTF");
    // No room has to fill on this way in, so the time is null and not 0.
    EXPECT_TRUE(report["play_to_full_s"].IsNull());
    // Alone, the hand wins only by three captures; the time-out would be a draw.
    EXPECT_EQ(report["result"].String(), "Blue");
    ASSERT_EQ(report["clients"].Items().size(), 1u) << run.said;
    const Json& client = report["clients"].Items().front();
    EXPECT_FALSE(client["bot"].Bool());
    EXPECT_EQ(client["scene"].String(), "MatchMaking");
    EXPECT_EQ(client["stored"]["Wins"].Integer(), 1);
}

TEST(SimMatchProgram, OnePlayerAndFiveBotsPlayAWholeMatchBackToTheMenuAndTheSeedRepeatsIt) {
    const SimRun run = Match({"--players", "1", "--seed", "3"});
    ASSERT_EQ(run.exitCode, 0) << run.said;
    const Json& report = run.report;
    EXPECT_TRUE(report["agree"].Bool());
    EXPECT_EQ(report["errors"].Integer(), 0);
    EXPECT_THAT(report["result"].String(), AnyOf(Eq("Red"), Eq("Blue"), Eq("Draw")));
    EXPECT_THAT(report["map"].String(), AnyOf(Eq("Westland"), Eq("RedGulch")));
    EXPECT_GT(report["frame_p99_ms"].Number(), 0);
    EXPECT_GT(report["bytes_per_client_s"].Number(), 0);

    // Everyone is back in the menu; the hand and the bots have fought, and every kill is somebody's death.
    ASSERT_EQ(report["clients"].Items().size(), 6u) << run.said;
    int bots = 0;
    int blue = 0;
    std::map<std::string, std::int64_t> kills;
    std::int64_t deaths = 0;
    for (const Json& client : report["clients"].Items()) {
        EXPECT_EQ(client["scene"].String(), "MatchMaking");
        EXPECT_NE(client["operator"].String(), "");
        bots += client["bot"].Bool();
        blue += client["team"].String() == "Blue";
        kills[client["team"].String()] += client["kills"].Integer();
        deaths += client["deaths"].Integer();
        // The service holds the hand's match and nothing of the bots'.
        const Json& stored = client["stored"];
        ASSERT_TRUE(stored.IsObject()) << client.Text();
        if (client["bot"].Bool()) {
            // Null and not zero: nothing may be stored for a bot, and even a stored 0 would fail
            // here.
            for (const char* statistic : {"Kills", "Deaths", "Assists", "Wins", "Defeats", "Draws"})
                EXPECT_TRUE(stored[statistic].IsNull()) << statistic << " " << client.Text();
            continue;
        }
        for (const char* figure : {"kills", "deaths", "assists"}) {
            // The report's figures begin with a small letter and the stored statistics with a
            // capital, so "kills" is looked up as "Kills".
            std::string statistic = figure;
            statistic[0] = static_cast<char>(std::toupper(statistic[0]));
            EXPECT_EQ(stored[statistic].Integer(), client[figure].Integer()) << client.Text();
        }
        // After a draw the result is "Draw", which is no team's name, so no win is expected of the
        // hand.
        const bool won = client["team"].String() == report["result"].String();
        EXPECT_EQ(stored["Wins"].Integer(), won ? 1 : 0) << client.Text();
    }
    EXPECT_EQ(bots, 5);
    EXPECT_EQ(blue, 3);
    EXPECT_GT(kills["Blue"], 0);
    EXPECT_GT(kills["Red"], 0);
    EXPECT_EQ(kills["Blue"] + kills["Red"], deaths);
    // No bot stood against the scenery, and the bots were searching when the hand pressed Play.
    EXPECT_TRUE(report["stuck"].Items().empty()) << report["stuck"].Text();
    EXPECT_LE(report["play_to_full_s"].Number(), 2);

    // The digest and the clients must repeat exactly. Timings such as frame_p99_ms are not
    // compared.
    const SimRun again = Match({"--players", "1", "--seed", "3"});
    EXPECT_EQ(again.report["digest"].String(), report["digest"].String());
    EXPECT_EQ(again.report["clients"], report["clients"]);
}

TEST(SimMatchProgram, BotsFillTheRoomOfTwoPlayersAndEveryClientGetsItsAvatar) {
    const SimRun run = Match({"--players", "2", "--until", "spawn"});
    ASSERT_EQ(run.exitCode, 0) << run.said;
    EXPECT_TRUE(run.report["agree"].Bool());
    EXPECT_EQ(run.report["clients"].Items().size(), 2u);
    EXPECT_THAT(run.said, HasSubstr("every client has its avatar"));
}

/// The name under which a client reports its operator.
std::string WeaponOf(std::string_view operatorName) {
    // The command line takes an operator's name, but the report gives its weapon, so the test
    // translates one before comparing them.
    for (const OperatorKit& kit : Operators()) {
        if (kit.name == operatorName) return kit.weapon;
    }
    return {};
}

// One case of the suite. Each operator stands for one hand, in the order of the report's clients.
// An empty tactical item leaves its option out.
struct Arsenal {
    Words operators;
    std::string tactical;
    /// The item is put down by every hand at least once.
    bool placed = false;
};

class SimMatchArsenal : public testing::TestWithParam<Arsenal> {};

// A whole match for a handful of operators at once, one for each hand, with the hands' tactical item:
// every weapon worked as it is meant to be deals damage, and the match ends agreed and without an error.
TEST_P(SimMatchArsenal, EveryHandDealsDamageWithTheOperatorItPicked) {
    const Arsenal& arsenal = GetParam();
    std::string names;
    for (const std::string& name : arsenal.operators) names += (names.empty() ? "" : ",") + name;
    // The program wants one name for each hand, so the number of players is taken from the list.
    // Bots make up the six: two operators mean two hands and four bots.
    Words options{"--seed", "4", "--players", std::to_string(arsenal.operators.size()), "--operators", names};
    if (!arsenal.tactical.empty()) options.insert(options.end(), {"--tactical", arsenal.tactical});
    const SimRun run = Match(options);
    ASSERT_EQ(run.exitCode, 0) << run.said;
    EXPECT_TRUE(run.report["agree"].Bool());
    EXPECT_EQ(run.report["errors"].Integer(), 0);
    const std::vector<Json>& clients = run.report["clients"].Items();
    ASSERT_EQ(clients.size(), 6u) << run.said;
    // The hands come first in the report, in the order of the operators given, so one index serves
    // both lists.
    for (std::size_t i = 0; i < arsenal.operators.size(); ++i) {
        EXPECT_FALSE(clients[i]["bot"].Bool());
        EXPECT_EQ(clients[i]["operator"].String(), WeaponOf(arsenal.operators[i]));
        EXPECT_GT(clients[i]["damage"].Number(), 0) << arsenal.operators[i];
        if (arsenal.placed) {
            EXPECT_GT(clients[i]["placed"].Integer(), 0) << arsenal.operators[i];
        }
    }
    // Pools and effects reuse what they made: after the first minute the scenes hardly grow.
    for (const Json& client : clients) {
        // Bots are held to this as well. With 1000 objects at the minute, the peak may reach about
        // 1150, so a pool that kept making new ones would show.
        EXPECT_LE(client["objects_peak"].Number(), 1.15 * client["objects_at_minute"].Number())
            << client["name"].String();
    }
}

// The first operator names the case, so it must differ in each row: GoogleTest needs unique names
// within a suite.
INSTANTIATE_TEST_SUITE_P(
    Operators, SimMatchArsenal,
    testing::Values(Arsenal{{"AssaultRifle", "Shotgun", "AK47", "Minigun", "Buttercup", "Bulldog"}},
                    Arsenal{{"GrenadeLauncher", "StickyGrenadeLauncher", "RocketLauncher", "Flamethrower",
                             "Bow", "Autobow"},
                            "Melee"},
                    Arsenal{{"Shotgun", "AssaultRifle"}, "SentryGun", true},
                    Arsenal{{"AK47", "Minigun"}, "MiniReplenisher", true},
                    Arsenal{{"SentryLauncher", "RocketLauncher", "Shotgun", "StickyGrenadeLauncher",
                             "Autobow", "AK47"}}),
    [](const testing::TestParamInfo<Arsenal>& info) { return info.param.operators.front(); });

// Each wrong option must end the program with code 2 and a line that names the trouble. Players of
// 0 and 7 lie just outside the 1 to 6 used by the other tests, and two operators given without a
// number of players don't match the hands.
TEST(SimMatchProgram, SaysInOneLineWhatIsWrongWithTheCommandLine) {
    const std::pair<Words, const char*> wrong[] = {
        {{"--until", "later"}, "--until"},
        {{"--players", "0"}, "--players"},
        {{"--players", "7"}, "--players"},
        {{"--map", "Nowhere"}, "--map"},
        {{"--loss", "much"}, "--loss"},
        {{"--operators", "Slingshot"}, "no operator Slingshot"},
        {{"--operators", "Shotgun,AK47"}, "name one for each hand"},
        {{"--tactical", "Umbrella"}, "no tactical item Umbrella"},
    };
    for (const auto& [options, subject] : wrong) {
        const SimRun run = Match(options);
        EXPECT_EQ(run.exitCode, 2) << subject;
        EXPECT_THAT(run.said, HasSubstr(subject));
        EXPECT_EQ(std::ranges::count(run.said, '\n'), 1) << run.said;
    }
}

}  // namespace
}  // namespace railhead::test
