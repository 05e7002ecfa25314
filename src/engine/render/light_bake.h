#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/type_precision.hpp>

#include <cstdint>
#include <span>
#include <vector>

#include "engine/view/scenery.h"

namespace railhead {

/// Scenery that rises no higher than this above the ground is part of it: patches, ruts, painted marks.
constexpr float kGroundThickness = 0.08f;

/// The scenery's light and shadow for one direction of the sun, on a level grid at the ground's height.
struct BakedLight {
    /// Heights are stored as a share of this.
    static constexpr float kHeightRange = 64;

    /// The grid's lowest x and z, and how far it reaches from there.
    glm::vec2 origin{0};
    glm::vec2 extent{1};
    glm::ivec2 size{1};
    /// For the sunbeam aimed at each cell, the height above the ground at which it is stopped.
    std::vector<std::uint16_t> shadowHeights{0};
    /// How much of the sun and how much of the sky each cell of the ground sees.
    std::vector<glm::u8vec2> ground{glm::u8vec2(255)};
};

BakedLight BakeLight(std::span<const SceneryPiece> pieces, glm::vec3 towardSun, float groundHeight);

}  // namespace railhead
