#pragma once

#include <string>
#include <string_view>

namespace railhead::ui {

/// Each byte that is not valid UTF-8 becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

/// In any script; "ß" becomes "SS".
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
void AppendUpper(char32_t character, std::u32string& text);

/// Control characters and line separators: what has no place inside a line.
bool IsControl(char32_t character);
/// Whether a reader sees a new character begin at `index`, rather than an accent or the rest of an emoji.
bool BeginsCharacter(std::u32string_view text, std::size_t index);

}  // namespace railhead::ui
