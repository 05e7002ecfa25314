#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/physics/shape.h"

namespace railhead {

/// The one body size that a map's walkable area is worked out for.
struct Walker {
    float radius = 0.6f;
    float height = 2.0f;
    float stepHeight = 0.3f;
    float slopeDegrees = 45.0f;
};

/// Where a walker can stand among some solid shapes. Immutable once baked, so runtimes share it.
struct WalkableArea {
    static constexpr float kCellSize = 0.2f;
    static constexpr float kCellHeight = 0.125f;
    static constexpr int kTileCells = 48;

    static WalkableArea Bake(std::span<const Shape> solids, const Walker& walker);

    Walker walker;
    Vec3 origin{0};
    /// One for each storey of each tile, in the tile cache's format.
    std::vector<std::vector<std::uint8_t>> layers;
};

}  // namespace railhead
