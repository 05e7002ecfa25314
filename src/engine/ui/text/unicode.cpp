/*
 * Converts between UTF-8 and UTF-32 and answers questions about characters, with utf8proc
 * supplying the Unicode data. Changing case goes through UTF-32 and back, so invalid bytes come
 * out as U+FFFD there too.
 */
#include "engine/ui/text/unicode.h"

#include <utf8proc.h>

#include <array>

namespace railhead::ui {

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string decoded;
    while (!text.empty()) {
        utf8proc_int32_t character = 0;
        const auto length = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                                             std::ssize(text), &character);
        // A failed read yields one U+FFFD and skips one byte, so the loop moves on whatever the
        // input: the bytes 41 FF 42 give "A", U+FFFD, "B".
        decoded += length > 0 ? static_cast<char32_t>(character) : U'\uFFFD';
        text.remove_prefix(length > 0 ? length : 1);
    }
    return decoded;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string encoded;
    for (const char32_t character : text) {
        std::array<utf8proc_uint8_t, 4> bytes{};
        const auto length = utf8proc_encode_char(static_cast<utf8proc_int32_t>(character), bytes.data());
        encoded.append(bytes.begin(), bytes.begin() + length);
    }
    return encoded;
}

void AppendUpper(char32_t character, std::u32string& text) {
    // The simple mapping below gives one character for one, which cannot express this case. The
    // result can therefore be longer than the input: "Straße" has 6 characters and becomes
    // "STRASSE" with 7.
    if (character == U'ß') {
        text += U"SS";
    } else {
        text += static_cast<char32_t>(utf8proc_toupper(static_cast<utf8proc_int32_t>(character)));
    }
}

std::string ToUpper(std::string_view text) {
    std::u32string upper;
    for (const char32_t character : DecodeUtf8(text)) AppendUpper(character, upper);
    return EncodeUtf8(upper);
}

std::string ToLower(std::string_view text) {
    std::u32string lower = DecodeUtf8(text);
    for (char32_t& character : lower) character = utf8proc_tolower(static_cast<utf8proc_int32_t>(character));
    return EncodeUtf8(lower);
}

bool IsControl(char32_t character) {
    const utf8proc_category_t category = utf8proc_category(static_cast<utf8proc_int32_t>(character));
    return category == UTF8PROC_CATEGORY_CC || category == UTF8PROC_CATEGORY_ZL ||
           category == UTF8PROC_CATEGORY_ZP;
}

bool BeginsCharacter(std::u32string_view text, std::size_t index) {
    // Both ends of the text count as beginnings, so a search that steps through the text stops
    // there at the latest.
    if (index == 0 || index >= text.size()) return true;
    return utf8proc_grapheme_break(static_cast<utf8proc_int32_t>(text[index - 1]),
                                   static_cast<utf8proc_int32_t>(text[index]));
}

}  // namespace railhead::ui
