#pragma once

#include <string>

#include "engine/core/math.h"

namespace railhead {

class Scene;

struct ShowcaseSettings {
    std::string map = "Westland";
    /// The x and z around which the fight goes on.
    Vec2 centre{};
    /// Follows one of Red, with camera and sun turned round.
    bool redSide = false;
};

/// A staged fight of three against three, as a player would see it. It has no rules and never ends: it shows
/// the game's look, and is what the drawing benchmark measures. Throws `AssetError` for a damaged asset.
void BuildShowcase(Scene& scene, const ShowcaseSettings& settings = {});

}  // namespace railhead
