#pragma once

#include <string>

#include "content/kit/labels.h"

namespace railhead::kit {

/// The text of `key` in the string tables, kept in the chosen language.
Words Tr(std::string key);
/// The text of `key` in the language chosen now, for what cannot follow a change, such as a dropdown's
/// options; the key itself in a scene that has no string tables.
std::string TrNow(std::string_view key);

}  // namespace railhead::kit
