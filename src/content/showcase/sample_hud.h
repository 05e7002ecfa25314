#pragma once

#include <string_view>

#include "engine/core/math.h"

namespace railhead {

class Object;

/// Makes `root` the screen of a staged fight: as many widgets as a match shows, some of them changing.
void BuildSampleHud(Object& root);

/// Hangs a name and a health bar over `fighter`, turned to the main camera.
void AddSampleNameTag(Object& fighter, std::string_view name, bool ownSide, float health);

}  // namespace railhead
