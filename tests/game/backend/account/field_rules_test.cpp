/*
 * Checks IsEmailAddress on short addresses that it must accept or refuse, then on very long ones.
 */
#include "game/backend/account/field_rules.h"

#include <gmock/gmock.h>

#include <string>

namespace railhead {
namespace {

TEST(EmailAddresses, AreAMailboxAndThenADomainOrFourNumbers) {
    for (const char* good : {"ann@example.org", "ann.lee-b@mail.example.co", "a@example.com",
                             "jo@192.168.0.1", "zoë.müller@example.de", "_x@example.info"}) {
        EXPECT_TRUE(IsEmailAddress(good)) << good;
    }
    // The trailing newline is among these because in some regex dialects an end anchor also
    // matches just before it.
    for (const char* bad :
         {"", "ann", "ann@", "@example.org", "ann@example", "ann@example.museum", "ann@b.co", "ann@256.1.1.1",
          "ann lee@example.org", "ann.@example.org", "ann@example.org\n", "ann@@example.org"}) {
        EXPECT_FALSE(IsEmailAddress(bad)) << bad;
    }
}

TEST(EmailAddresses, AreCheckedQuicklyWhateverTheyHold) {
    // Dots and words in a row, then no domain: ruinous for a matcher that backtracks.
    std::string text;
    for (int i = 0; i < 20000; ++i) text += "ab.";
    // The text is 60,000 characters with no @ in it. No time is asserted, so a slow matcher shows
    // as a stalled test.
    EXPECT_FALSE(IsEmailAddress(text + "!"));
    EXPECT_TRUE(IsEmailAddress(text + "ab@example.org"));
    // Here the fault, a digit in the last label, comes only at the very end.
    EXPECT_FALSE(IsEmailAddress("ann@" + text + "example.c0m"));
}

}  // namespace
}  // namespace railhead
