/*
 * Replays the stored hex inputs, one per line, as one parameterized test per registered target, so
 * that they are run without the fuzzer.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "fuzz/targets.h"
#include "support/logged_lines.h"

namespace railhead::fuzz {
namespace {

class Corpus : public testing::TestWithParam<Target> {};

INSTANTIATE_TEST_SUITE_P(Fuzz, Corpus, testing::ValuesIn(Targets().begin(), Targets().end()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(Corpus, IsSurvived) {
    test::LoggedLines lines;
    Logger logger("fuzz", lines.Sink());
    const LogScope scope(logger);

    std::ifstream corpus(fmt::format("{}/{}.hex", RAILHEAD_CORPUS, GetParam().name));
    int inputs = 0;
    for (std::string digits; std::getline(corpus, digits); ++inputs) {
        EXPECT_NO_THROW(GetParam().run(protocol::FromHex(digits).value())) << digits;
    }
    // A corpus file that cannot be opened reads as zero lines, and without this count the test
    // would pass having run nothing.
    EXPECT_GT(inputs, 0);
}

}  // namespace
}  // namespace railhead::fuzz
