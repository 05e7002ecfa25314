#pragma once

#include <string>

#include "content/kit/labels.h"

namespace railhead::kit {

/// The text of `key` in the string tables, kept in the chosen language.
Words Tr(std::string key);

}  // namespace railhead::kit
