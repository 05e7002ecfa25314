/*
 * Runs railhead-sim with its soak command over a range of seeds and checks the report on the last
 * line. Soak starts the program and fills a SoakRun, whose report stays null if that line isn't
 * JSON. The main test plays three evenings on two jobs, then one of them alone, and compares the
 * digests.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "base/files.h"
#include "base/json.h"
#include "support/subprocess.h"

namespace railhead::test {
namespace {

using Words = std::vector<std::string>;

struct SoakRun {
    int exitCode = 0;
    std::string said;
    Json report;
};

SoakRun Soak(const Words& options) {
    Words words{AssetFolder().parent_path() / "bin/railhead-sim", "soak"};
    words.insert(words.end(), options.begin(), options.end());
    Subprocess sim(words);
    SoakRun run{.said = sim.ReadAll()};
    run.exitCode = sim.Wait();
    std::string_view text = run.said;
    while (text.ends_with('\n')) text.remove_suffix(1);
    if (const Result<Json> report = Json::Parse(text.substr(text.rfind('\n') + 1))) run.report = *report;
    return run;
}

// The report holds a count for each kind of fault. The sum lets the test ask for enough faults,
// whichever kinds came up.
int Total(const Json& faults) {
    int total = 0;
    for (const auto& [kind, count] : faults.Entries()) total += static_cast<int>(count.Integer());
    return total;
}

TEST(SimSoakProgram, EveningsSideBySideHoldEveryInvariantAndASeedAloneReplaysItsEvening) {
    const SoakRun run = Soak({"--seeds", "1-3", "--jobs", "2"});
    ASSERT_EQ(run.exitCode, 0) << run.said;
    const Json& report = run.report;
    EXPECT_EQ(report["seeds"].Integer(), 3);
    EXPECT_GE(report["matches"].Integer(), 3) << run.said;
    EXPECT_TRUE(report["failed"].Items().empty()) << run.said;
    EXPECT_GT(Total(report["faults"]), 3) << run.said;

    // Alone, the second evening is the one it was beside the others, to the last message.
    const SoakRun alone = Soak({"--seeds", "2-2"});
    ASSERT_EQ(alone.exitCode, 0) << alone.said;
    EXPECT_EQ(alone.report["seeds"].Integer(), 1);
    const std::string& digest = alone.report["digest"].String();
    EXPECT_EQ(digest.size(), 16u);
    // The lone run's digest is looked for in the line that the first run printed for seed 2, so
    // any difference in the replay fails here.
    EXPECT_THAT(run.said,
                testing::ContainsRegex("seed 2 passed in [0-9.]+ s: [0-9]+ matches, digest " + digest));
}

TEST(SimSoakProgram, ASeedRangeThatEndsBeforeItBeginsIsAWrongCommandLine) {
    const SoakRun run = Soak({"--seeds", "5-2"});
    EXPECT_NE(run.exitCode, 0);
    EXPECT_TRUE(run.report.IsNull()) << run.said;
}

}  // namespace
}  // namespace railhead::test
