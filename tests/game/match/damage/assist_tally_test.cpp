/*
 * Books each case's hits in an AssistTally in the order given, then asks it who helped the killer.
 */
#include "game/match/damage/assist_tally.h"

#include <gmock/gmock.h>

#include <utility>
#include <vector>

namespace railhead {
namespace {

TEST(AssistTally, GivesTheAssistToTheLargestOtherAttackerAndTheEarlierOfEquals) {
    struct Case {
        const char* story;
        std::vector<std::pair<int, float>> hits;
        int killer;
        // 0 when nobody helped.
        int accomplice;
    };
    // Hits add up per attacker before they are compared: 4's 10 + 5 = 15 loses to 2's 25 in the
    // fourth case and beats 2's 12 in the fifth.
    const Case cases[] = {
        {"only the killer", {{3, 100}}, 3, 0},
        {"a lone helper", {{2, 30}, {3, 70}}, 3, 2},
        {"equal helpers", {{4, 20}, {2, 20}, {3, 60}}, 3, 4},
        {"the larger helper, wherever it came", {{4, 10}, {2, 25}, {3, 60}, {4, 5}}, 3, 2},
        {"hits add up", {{4, 10}, {2, 12}, {4, 5}, {3, 60}}, 3, 4},
        {"nothing counts but damage", {{2, 0}, {3, 100}}, 3, 0},
        {"one attacker who is not the killer", {{2, 40}}, 5, 0},
        {"a killer who hit nothing, and two helpers", {{2, 40}, {4, 50}}, 5, 4},
    };
    for (const Case& test : cases) {
        // Fresh for each case, so no damage carries over.
        AssistTally tally;
        for (const auto& [attacker, amount] : test.hits) tally.Book(attacker, amount);
        EXPECT_EQ(tally.Accomplice(test.killer), test.accomplice) << test.story;
    }
}

}  // namespace
}  // namespace railhead
