#include "services/rooms/filter.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace railhead::services {
namespace {

TEST(Filter, ComparesNumbersAndFailsWhatIsAbsentOrNotANumber) {
    const protocol::Map room{{"C4", 10}, {"half", 0.5f}, {"text", "1"}, {"flag", true}};
    const std::pair<const char*, bool> cases[] = {
        {"", true},
        {"C8 IS NULL", true},
        {"flag IS NULL", false},
        {"C4 BETWEEN 0 AND 10 AND C4 between 10 and 20", true},
        {"C4 BETWEEN -5 AND 9", false},
        {"C4>=10 AND C4<=10 AND C4=10 AND C4<>9 AND C4!=11 AND C4>9 AND C4<11", true},
        {"C4 > 10", false},
        {"C4 < 10", false},
        {"half = 0.5;", true},
        {"C8 != 1", false},
        {"text = 1", false},
        {"flag >= 0", false},
    };
    for (const auto& [text, passes] : cases) {
        const std::optional<Filter> filter = ParseFilter(text);
        ASSERT_TRUE(filter && filter->size() == 1) << text;
        const auto holds = [&](const FilterCondition& condition) {
            return condition.Holds(room.Find(condition.key));
        };
        EXPECT_EQ(std::ranges::all_of(filter->front(), holds), passes) << text;
    }
}

TEST(Filter, RefusesWhatIsOutsideItsGrammar) {
    std::string endless = "C4 > 0";
    while (endless.size() < 100'000) endless += " AND C4 > 0";
    const std::string hostile[] = {
        "C8 IS NULL; DROP TABLE accounts",
        "C4 = 1 OR 1 = 1",
        "1 = 1",
        "C4 = '1'",
        "C4 = 1 -- comment",
        "(C4 = 1)",
        "C4 = (SELECT 1)",
        "C4 = nan",
        "C4 < inf",
        "C4 < 1e999",
        "C4 BETWEEN 1",
        "C4 >= 0 AND",
        "C4 IS",
        ";;",
        "\xff\xfe = 1",
        std::string("C4 = 1\0 AND", 11),
        endless,
    };
    for (const std::string& text : hostile) EXPECT_FALSE(ParseFilter(text)) << text.substr(0, 40);
}

}  // namespace
}  // namespace railhead::services
