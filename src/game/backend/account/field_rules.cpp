#include "game/backend/account/field_rules.h"

#include <re2/re2.h>

#include <string>

namespace railhead {
namespace {

constexpr char MatchUsernamePattern[] = ".{3,}";
constexpr char MatchPasswordPattern[] = ".{6,}";
constexpr char OnlyLettersAndNumbers[] = "^[a-zA-Z0-9]+$";

/// A mailbox, and then either four numbers or a domain whose ending has two to four letters. Its nested
/// repeats would take exponential time in a backtracking matcher; RE2 takes linear time.
constexpr std::string_view MatchEmailPattern =
    R"(^(([\w-]+\.)+[\w-]+|([a-zA-Z]{1}|[\w-]{2,}))@((([0-1]?[0-9]{1,2}|25[0-5]|2[0-4][0-9])\.([0-1]?[0-9]{1,2}|25[0-5]|2[0-4][0-9])\.([0-1]?[0-9]{1,2}|25[0-5]|2[0-4][0-9])\.([0-1]?[0-9]{1,2}|25[0-5]|2[0-4][0-9])){1}|([a-zA-Z]+[\w-]+\.)+[a-zA-Z]{2,4})$)";

/// The e-mail pattern in RE2's terms: its word characters are those of every script, not only ASCII's.
std::string EmailPatternForRe2() {
    constexpr std::string_view kAsciiWord = R"(\w)";
    constexpr std::string_view kAnyWord = R"(\pL\p{Mn}\p{Nd}\p{Pc})";
    std::string pattern(MatchEmailPattern);
    for (std::size_t at = pattern.find(kAsciiWord); at != std::string::npos;
         at = pattern.find(kAsciiWord, at + kAnyWord.size())) {
        pattern.replace(at, kAsciiWord.size(), kAnyWord);
    }
    return pattern;
}

bool Finds(const RE2& pattern, std::string_view text) {
    return RE2::PartialMatch({text.data(), text.size()}, pattern);
}

}  // namespace

bool IsDisplayName(std::string_view text) {
    static const RE2 kPattern(MatchUsernamePattern);
    return Finds(kPattern, text);
}

bool IsUserName(std::string_view text) {
    static const RE2 kPattern(OnlyLettersAndNumbers);
    return IsDisplayName(text) && Finds(kPattern, text);
}

bool IsPassword(std::string_view text) {
    static const RE2 kPattern(MatchPasswordPattern);
    return Finds(kPattern, text);
}

bool IsEmailAddress(std::string_view text) {
    static const RE2 kPattern(EmailPatternForRe2());
    return Finds(kPattern, text);
}

}  // namespace railhead
