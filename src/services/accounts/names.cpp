/*
 * Decides which names, addresses, passwords and identifiers are acceptable, and folds text for
 * comparison. Display names and passwords are measured in Unicode characters, decoded by utf8proc;
 * user names, addresses and identifiers are limited to ASCII, so their bytes can be counted
 * directly. The profanity test works on folded text, so case and compatibility forms of letters
 * make no difference to it.
 */
#include "services/accounts/names.h"

#include <utf8proc.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <vector>

#include "protocol/bytes.h"

namespace railhead::services {
namespace {

constexpr std::size_t kShortestName = 3;
constexpr std::size_t kLongestDisplayName = 25;
constexpr std::size_t kLongestWord = 64;
constexpr std::size_t kLongestEmail = 254;
constexpr std::size_t kShortestPassword = 6;
constexpr std::size_t kLongestPassword = 128;

// Refused wherever they stand in a name.
constexpr std::array kProfaneParts{"asshole", "bitch", "faggot", "fuck",
                                   "hitler",  "nigga", "nigger", "whore"};
// Also parts of harmless words, so refused only when they stand alone.
constexpr std::array kProfaneWords{"ass", "cock", "cunt", "dick", "fag", "nazi", "rape", "shit", "slut"};

/// Empty for invalid UTF-8.
std::vector<utf8proc_int32_t> Characters(std::string_view text) {
    std::vector<utf8proc_int32_t> characters;
    while (!text.empty()) {
        const auto size =
            utf8proc_iterate(protocol::AsBytes(text).data(), std::ssize(text), &characters.emplace_back());
        // Drops what was decoded so far. The empty result then fails the minimum lengths in
        // IsDisplayName and IsPassword.
        if (size < 0) return {};
        text.remove_prefix(static_cast<std::size_t>(size));
    }
    return characters;
}

bool IsPrintable(utf8proc_int32_t character) {
    const auto category = utf8proc_category(character);
    // Control and format characters and line and paragraph separators are out. Ordinary spaces
    // have another category and pass.
    return category != UTF8PROC_CATEGORY_CC && category != UTF8PROC_CATEGORY_CF &&
           category != UTF8PROC_CATEGORY_ZL && category != UTF8PROC_CATEGORY_ZP;
}

bool IsLowerCase(char character) {
    return character >= 'a' && character <= 'z';
}

bool HasOnlyLettersDigitsAnd(std::string_view others, std::string_view text) {
    // Empty text fails, which is how IsEmail refuses "@host.example" and IsIdentifier refuses an
    // empty name.
    return !text.empty() && std::ranges::all_of(text, [&](char character) {
        return IsLowerCase(character) || (character >= 'A' && character <= 'Z') ||
               (character >= '0' && character <= '9') || others.find(character) != std::string_view::npos;
    });
}

}  // namespace

std::string FoldCase(std::string_view text) {
    // COMPAT replaces look-alike forms, such as the ligature "ﬁ" by "fi", CASEFOLD evens out case,
    // and IGNORE drops invisible characters.
    constexpr auto kOptions = static_cast<utf8proc_option_t>(
        UTF8PROC_STABLE | UTF8PROC_COMPOSE | UTF8PROC_COMPAT | UTF8PROC_CASEFOLD | UTF8PROC_IGNORE);
    utf8proc_uint8_t* folded = nullptr;
    const auto size = utf8proc_map(protocol::AsBytes(text).data(), std::ssize(text), &folded, kOptions);
    // utf8proc allocates the result with malloc, so it has to go back through free. On failure the
    // pointer may be null, which free accepts.
    const std::unique_ptr<void, void (*)(void*)> freeAtExit(folded, std::free);
    // Text that cannot be folded, such as invalid UTF-8, comes back unchanged.
    if (size < 0) return std::string(text);
    return std::string(protocol::AsText({folded, static_cast<std::size_t>(size)}));
}

std::string_view TrimSpaces(std::string_view text) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    while (text.ends_with(' ')) text.remove_suffix(1);
    return text;
}

bool IsDisplayName(std::string_view text) {
    const auto characters = Characters(text);
    // The last test folds first, because folding turns no-break and other wide spaces into plain
    // ones that TrimSpaces can remove. A name made up of them is refused.
    return characters.size() >= kShortestName && characters.size() <= kLongestDisplayName &&
           std::ranges::all_of(characters, IsPrintable) && !TrimSpaces(FoldCase(text)).empty();
}

bool IsProfane(std::string_view text) {
    std::string words = " " + FoldCase(text) + " ";
    // Whatever is not a to z becomes a space, and the added outer spaces let a word match at
    // either end. "Bass 2" becomes " bass   ", which does not contain " ass ".
    std::ranges::replace_if(words, std::not_fn(IsLowerCase), ' ');
    const auto has = [&](const std::string& part) { return words.find(part) != std::string::npos; };
    return std::ranges::any_of(kProfaneParts, has) ||
           std::ranges::any_of(kProfaneWords, [&](const std::string& word) { return has(" " + word + " "); });
}

bool IsUserName(std::string_view text) {
    return text.size() >= kShortestName && text.size() <= kLongestWord && HasOnlyLettersDigitsAnd("", text);
}

bool IsEmail(std::string_view text) {
    const std::size_t at = text.find('@');
    if (at == std::string_view::npos || text.size() > kLongestEmail) return false;
    const std::string_view domain = text.substr(at + 1);
    return HasOnlyLettersDigitsAnd("._+-", text.substr(0, at)) && HasOnlyLettersDigitsAnd("._-", domain) &&
           domain.find('.') != std::string_view::npos;
}

bool IsPassword(std::string_view text) {
    // Counts characters, not bytes: six accented letters are long enough, and would be even if
    // each took two bytes.
    const std::size_t length = Characters(text).size();
    return length >= kShortestPassword && length <= kLongestPassword;
}

bool IsIdentifier(std::string_view text) {
    return text.size() <= kLongestWord && HasOnlyLettersDigitsAnd("_", text);
}

}  // namespace railhead::services
