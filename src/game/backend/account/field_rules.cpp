#include "game/backend/account/field_rules.h"

#include <re2/re2.h>

namespace railhead {
namespace {

constexpr char MatchUsernamePattern[] = ".{3,}";
constexpr char MatchPasswordPattern[] = ".{6,}";
constexpr char OnlyLettersAndNumbers[] = "^[a-zA-Z0-9]+$";

/// A mailbox, and then either four numbers or a domain whose ending has two to four letters.
std::string MatchEmailPattern() {
    const std::string word = R"([\pL\p{Mn}\p{Nd}\p{Pc}-])";
    const std::string number = "([0-1]?[0-9]{1,2}|25[0-5]|2[0-4][0-9])";
    const std::string mailbox = "(" + word + "+\\.)+" + word + "+|[a-zA-Z]|" + word + "{2,}";
    const std::string numbers = "(" + number + "\\.){3}" + number;
    const std::string domain = "([a-zA-Z]+" + word + "+\\.)+[a-zA-Z]{2,4}";
    return "^(" + mailbox + ")@(" + numbers + "|" + domain + ")$";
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
    static const RE2 kPattern(MatchEmailPattern());
    return Finds(kPattern, text);
}

}  // namespace railhead
