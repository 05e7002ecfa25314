#pragma once

// What the game accepts in its forms. The service has stricter rules of its own.

#include <string_view>

namespace railhead {

/// Three characters or more.
bool IsDisplayName(std::string_view text);
/// Three or more ASCII letters and digits.
bool IsUserName(std::string_view text);
/// Six characters or more.
bool IsPassword(std::string_view text);
/// Takes time in proportion to the text's length, whatever it holds.
bool IsEmailAddress(std::string_view text);

}  // namespace railhead
