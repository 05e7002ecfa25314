#include "game/backend/account/field_rules.h"

#include <gmock/gmock.h>

#include <string>

namespace railhead {
namespace {

std::string Repeated(std::string_view piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

TEST(FieldRules, EmailAddressesNeedAMailboxAndADomainOrFourNumbers) {
    const std::pair<std::string, bool> addresses[] = {
        {"dusty@example.com", true},
        {"first.last-name@mail.example.org", true},
        {"d@example.info", true},
        {"jo_b@10.0.0.255", true},
        {"josé@example.es", true},
        {"dusty@example.museum", false},
        {"dusty@example", false},
        {"dusty@x.com", false},
        {"dusty@256.1.1.1", false},
        {"@example.com", false},
        {"dusty.@example.com", false},
        {"dusty example@example.com", false},
        {"dusty", false},
    };
    for (const auto& [address, accepted] : addresses) EXPECT_EQ(IsEmailAddress(address), accepted) << address;
}

TEST(FieldRules, ManyDotsDoNotHoldTheScreenUp) {
    // A matcher that backtracks would try each way of splitting these into labels.
    EXPECT_FALSE(IsEmailAddress(Repeated("ab.", 5000) + "!"));
    EXPECT_FALSE(IsEmailAddress("dusty@" + Repeated("ab.", 5000) + "example.c0m"));
    EXPECT_TRUE(IsEmailAddress(Repeated("ab.", 5000) + "c@example.com"));
}

}  // namespace
}  // namespace railhead
