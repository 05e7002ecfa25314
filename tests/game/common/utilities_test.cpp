/*
 * Checks the number, grade, name and date helpers on values at their limits.
 */
#include "game/common/utilities.h"

#include <gmock/gmock.h>

#include "base/record.h"
#include "support/world.h"

namespace railhead::test {
namespace {

using namespace Utilities;

TEST(Utilities, AbbreviateNumbers) {
    // The unit is chosen before rounding, so 999999 gives 1000.00K and not 1M. Whole results drop
    // their decimals.
    const std::vector<std::pair<float, const char*>> cases{
        {0, "0"},       {12.5f, "12.5"},      {999, "999"},       {1500, "1.50K"}, {2000, "2K"},
        {-5000, "-5K"}, {999999, "1000.00K"}, {1234567, "1.23M"}, {3e9f, "3B"},    {1e12f, "1T"}};
    for (const auto& [number, label] : cases) EXPECT_EQ(AbbreviateNumber(number), label);
}

TEST(Utilities, GradesNamesAndDates) {
    World world({.calendar = {.utcOffset = 2h}});
    // Grades change exactly at the threshold: 9 wins give 0 and 10 give 1.
    for (const auto& [wins, grade] : {std::pair{-1, 0}, {9, 0}, {10, 1}, {249, 4}, {250, 5}, {10000, 10}}) {
        EXPECT_EQ(GetGrade(wins), grade);
    }
    EXPECT_THAT(GetRandomDisplayName(200), testing::MatchesRegex("user[0-8]{200}"));

    // The world's clock is two hours ahead of UTC, hence hour 2.
    const NewDateTime now = CreateNewDateTime(LocalNow());
    EXPECT_EQ(WriteRecord(now), R"({"second":0,"minute":0,"hour":2,"day":1,"month":1,"year":2026})");
    EXPECT_EQ(CreateDateTime(now), LocalNow());
    EXPECT_FALSE(CreateDateTime({}));
}

}  // namespace
}  // namespace railhead::test
