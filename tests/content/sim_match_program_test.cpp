#include <gmock/gmock.h>

#include "base/files.h"
#include "base/json.h"
#include "support/subprocess.h"

namespace railhead::test {
namespace {

using testing::AnyOf;
using testing::Eq;
using testing::HasSubstr;
using Words = std::vector<std::string>;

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
    SimRun run{.said = sim.ReadAll()};
    run.exitCode = sim.Wait();
    std::string_view text = run.said;
    while (text.ends_with('\n')) text.remove_suffix(1);
    if (const Result<Json> report = Json::Parse(text.substr(text.rfind('\n') + 1))) run.report = *report;
    return run;
}

TEST(SimMatchProgram, ReportsSixPlayersInOneMapAsTheLastLine) {
    const SimRun run = Match({"--players", "6", "--seed", "2", "--latency", "50"});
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

TEST(SimMatchProgram, FailsARunThatNeverFillsItsRoom) {
    const SimRun run = Match({"--players", "2"});
    EXPECT_EQ(run.exitCode, 1) << run.said;
    EXPECT_FALSE(run.report["agree"].Bool()) << run.said;
    EXPECT_TRUE(run.report["play_to_full_s"].IsNull());
    EXPECT_EQ(run.report["map"].String(), "");
    EXPECT_THAT(run.said, HasSubstr("the room has 2 of 6 players"));
}

TEST(SimMatchProgram, SaysInOneLineWhatIsWrongWithTheCommandLine) {
    const std::pair<Words, const char*> wrong[] = {
        {{"--until", "end"}, "--until"}, {{"--until", "spawn"}, "--until"}, {{"--players", "7"}, "--players"},
        {{"--map", "Nowhere"}, "--map"}, {{"--loss", "much"}, "--loss"},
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
