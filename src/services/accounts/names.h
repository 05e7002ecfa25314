#pragma once

// What players may call themselves, and the other short texts that they type.

#include <string>
#include <string_view>

namespace railhead::services {

inline constexpr std::string_view kPasswordRule = "A password has 6 to 128 characters";

/// Equal for texts that differ only in case, in invisible characters or in the way a letter is encoded.
std::string FoldCase(std::string_view text);
std::string_view TrimSpaces(std::string_view text);

/// 3 to 25 printable characters.
bool IsDisplayName(std::string_view text);
bool IsProfane(std::string_view text);
/// 3 to 64 ASCII letters and digits.
bool IsUserName(std::string_view text);
/// Also guarantees that the text is safe in a mail's header.
bool IsEmail(std::string_view text);
bool IsPassword(std::string_view text);
/// The name of a statistic or an event: up to 64 ASCII letters, digits and underscores.
bool IsIdentifier(std::string_view text);

}  // namespace railhead::services
