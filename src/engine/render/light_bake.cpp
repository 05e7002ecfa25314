/*
 * Bakes two maps on one level grid: the height at which each sunbeam is stopped, and how much sun
 * and sky each ground cell sees. `FitGrid` chooses the area and resolution, `TraceHeights` slides
 * triangles along the light onto the ground, and `Raise` keeps the greatest height in each cell.
 * The tracing is done once toward the sun and once straight up, and `Blur` softens what the ground
 * gets from both. The sky's half runs as a task of its own beside the sun's, reading the same
 * grid.
 */
#include "engine/render/light_bake.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <future>
#include <limits>

#include "engine/render/viewpoint.h"

namespace railhead {
namespace {

constexpr float kMostCellsPerUnit = 48;
constexpr float kMostCells = 2'800'000;
/// Every OpenGL ES 3 driver takes textures of this size.
constexpr float kLongestSide = 2048;
/// Open ground around the casters, so that the clamped edge of the grid is fully lit.
constexpr float kMargin = 2;
constexpr float kPenumbra = 0.05f;
constexpr float kOcclusionReach = 0.42f;
/// Anything at least this tall hides as much of the sky as a wall does.
constexpr float kWallHeight = 1.1f;
// About 1024 steps to a unit, so that 64 units fill 16 bits.
constexpr float kStepsPerUnit = std::numeric_limits<std::uint16_t>::max() / BakedLight::kHeightRange;

/// Corners as (column, row, height in steps).
using GridTriangle = std::array<glm::vec3, 3>;

glm::vec2 Level(glm::vec3 point) {
    return {point.x, point.z};
}

/// Lays the grid over everything that stands on the ground and over its shadows.
bool FitGrid(BakedLight& light, std::span<const SceneryPiece> pieces, glm::vec3 towardSun,
             float groundHeight) {
    Extent covered;
    for (const SceneryPiece& piece : pieces) {
        const Extent box = Extent::Of(*piece.mesh, piece.pose);
        if (!piece.castsShadow || box.max.y <= groundHeight + kGroundThickness) continue;
        // Two opposite corners are enough: points of equal height are all shifted by the same
        // offset, so the extremes of the box give the extremes of its shadow.
        for (const glm::vec3 corner : {box.min, box.max}) {
            covered.Add(corner);
            covered.Add(Footprint({corner.x, box.max.y, corner.z}, towardSun, groundHeight));
        }
    }
    if (covered.IsEmpty()) return false;

    light.origin = Level(covered.min) - kMargin;
    light.extent = Level(covered.max - covered.min) + 2 * kMargin;
    // The tightest of three limits wins. For 100 by 50 units they are 48, 20.48 and about 23.7
    // cells per unit, so the grid becomes about 2048 by 1024.
    const float density =
        std::min({kMostCellsPerUnit, kLongestSide / std::max(light.extent.x, light.extent.y),
                  std::sqrt(kMostCells / (light.extent.x * light.extent.y))});
    light.size = glm::max(glm::ivec2(light.extent * density), 1);
    return true;
}

/// Raises every cell whose centre the triangle covers to the triangle's height there.
void Raise(std::vector<std::uint16_t>& heights, glm::ivec2 size, GridTriangle corners) {
    const glm::vec3 normal = glm::cross(corners[1] - corners[0], corners[2] - corners[0]);
    // Seen from above, x and z are a mirrored pair: faces toward the beam wind clockwise.
    if (normal.z > -1e-6f) return;
    // Height gained per column and per row on the triangle's plane. The test above also keeps this
    // divisor away from zero.
    const glm::vec2 slope = -glm::vec2(normal) / normal.z;

    // Sorting may reverse the winding, so the normal has to be taken before it.
    std::ranges::sort(corners, {}, [](const glm::vec3& corner) { return corner.y; });
    const auto& [first, middle, last] = corners;
    const auto crossing = [](glm::vec3 from, glm::vec3 to, float y) {
        return from.x + (to.x - from.x) * (y - from.y) / (to.y - from.y);
    };
    // The first cell whose centre lies at or beyond `edge`. Used for both ends, it leaves out a
    // centre right on the far edge, so neighbouring triangles share no cell: from 2.3 to 5.5 it
    // gives cells 2, 3 and 4.
    const auto cell = [](float edge, int count) {
        return static_cast<int>(std::ceil(std::clamp(edge - 0.5f, 0.0f, static_cast<float>(count))));
    };
    for (int row = cell(first.y, size.y), endRow = cell(last.y, size.y); row < endRow; ++row) {
        const float y = static_cast<float>(row) + 0.5f;
        const float longEdge = crossing(first, last, y);
        // Row centres run from `first.y` to just short of `last.y`, so the edge chosen here is not
        // level and `crossing` does not divide by zero.
        const float shortEdge = y < middle.y ? crossing(first, middle, y) : crossing(middle, last, y);
        const int start = cell(std::min(longEdge, shortEdge), size.x);
        const int end = cell(std::max(longEdge, shortEdge), size.x);
        float height =
            first.z + glm::dot(slope, glm::vec2(static_cast<float>(start) + 0.5f, y) - glm::vec2(first));
        std::uint16_t* cells = &heights[static_cast<std::size_t>(row) * size.x];
        for (int column = start; column < end; ++column, height += slope.x) {
            const auto steps = static_cast<std::uint16_t>(std::clamp(height, 0.0f, 65535.0f));
            cells[column] = std::max(cells[column], steps);
        }
    }
}

/// The height at which the scenery stops each cell's beam from the direction `toward`.
std::vector<std::uint16_t> TraceHeights(const BakedLight& grid, std::span<const SceneryPiece> pieces,
                                        glm::vec3 toward, float groundHeight) {
    // Cells that no triangle reaches stay 0: nothing stops their beam.
    std::vector<std::uint16_t> heights(static_cast<std::size_t>(grid.size.x) * grid.size.y);
    const glm::vec2 density = glm::vec2(grid.size) / grid.extent;
    std::vector<glm::vec3> points;
    for (const SceneryPiece& piece : pieces) {
        if (!piece.castsShadow) continue;
        points.clear();
        for (const glm::vec3& local : piece.mesh->positions) {
            const glm::vec3 point = piece.pose * glm::vec4(local, 1);
            // A corner lands on the grid where its shadow falls, but keeps its own height as the
            // third coordinate.
            points.emplace_back((Level(Footprint(point, toward, groundHeight)) - grid.origin) * density,
                                (point.y - groundHeight) * kStepsPerUnit);
        }
        const bool mirrored = glm::determinant(piece.pose) < 0;
        const auto& indices = piece.mesh->indices;
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            GridTriangle corners{points[indices[i]], points[indices[i + 1]], points[indices[i + 2]]};
            if (std::max({corners[0].z, corners[1].z, corners[2].z}) <= kGroundThickness * kStepsPerUnit)
                continue;
            // A mirroring pose reverses the winding, and `Raise` would then drop the wrong faces.
            if (mirrored) std::swap(corners[1], corners[2]);
            Raise(heights, grid.size, corners);
        }
    }
    return heights;
}

/// Averages `count` cells, `stride` apart, over a sliding window, for `lanes` neighbouring lines at once.
void BlurLines(const std::uint8_t* from, std::uint8_t* to, int count, std::ptrdiff_t stride,
               std::span<int> sums, int radius) {
    // A fixed-point reciprocal, so that no cell needs a division. The added 1 makes up for
    // truncation: with radius 2, five cells of 255 give 1275 * 13108 >> 16 = 255, where 13107
    // would give 254.
    const int scale = (1 << 16) / (2 * radius + 1) + 1;
    // Beyond either end the last cell repeats, so the window holds the same number of cells
    // everywhere.
    const auto at = [&](int index) { return from + std::clamp(index, 0, count - 1) * stride; };
    std::ranges::fill(sums, 0);
    for (int index = -radius; index <= radius; ++index) {
        for (std::size_t lane = 0; lane < sums.size(); ++lane) sums[lane] += at(index)[lane];
    }
    for (int index = 0; index < count; ++index, to += stride) {
        // Both cells are read after earlier results are written, so `to` must not be the same
        // buffer as `from`.
        const std::uint8_t* entering = at(index + radius + 1);
        const std::uint8_t* leaving = at(index - radius);
        for (std::size_t lane = 0; lane < sums.size(); ++lane) {
            to[lane] = static_cast<std::uint8_t>(sums[lane] * scale >> 16);
            sums[lane] += entering[lane] - leaving[lane];
        }
    }
}

/// Two box blurs in each direction, which is close enough to a bell.
void Blur(std::vector<std::uint8_t>& cells, const BakedLight& grid, float reach) {
    const glm::ivec2 size = grid.size;
    const int radius = std::max(1, static_cast<int>(std::lround(reach * size.x / grid.extent.x)));
    std::vector<std::uint8_t> spare(cells.size());
    std::vector<int> sums(size.x);
    // Each column is a lane here, so whole rows are added up in memory order. The second pass
    // brings the result back into `cells`.
    BlurLines(cells.data(), spare.data(), size.y, size.x, sums, radius);
    BlurLines(spare.data(), cells.data(), size.y, size.x, sums, radius);
    for (std::size_t row = 0; row < cells.size(); row += size.x) {
        int sum = 0;
        BlurLines(&cells[row], spare.data(), size.x, 1, {&sum, 1}, radius);
        BlurLines(spare.data(), &cells[row], size.x, 1, {&sum, 1}, radius);
    }
}

std::vector<std::uint8_t> OpenSky(const BakedLight& grid, std::span<const SceneryPiece> pieces,
                                  float groundHeight) {
    const std::vector<std::uint16_t> heights = TraceHeights(grid, pieces, {0, 1, 0}, groundHeight);
    std::vector<std::uint8_t> sky(heights.size());
    std::ranges::transform(heights, sky.begin(), [](int height) {
        // The wall's 1.1 units are 1126 steps: a height of 563 leaves 255 - 127 = 128, about half
        // the sky, and 1126 or more leaves 0.
        constexpr int kWall = static_cast<int>(kWallHeight * kStepsPerUnit);
        return 255 - std::min(height, kWall) * 255 / kWall;
    });
    Blur(sky, grid, kOcclusionReach);
    return sky;
}

}  // namespace

BakedLight BakeLight(std::span<const SceneryPiece> pieces, glm::vec3 towardSun, float groundHeight) {
    BakedLight light;
    // Without casters the defaults serve: a single cell with no shadow and full sun and sky.
    if (!FitGrid(light, pieces, towardSun, groundHeight)) return light;

    // The task reads `origin`, `extent` and `size` while this thread fills `shadowHeights`, so
    // those three must not change before `get`. If this thread throws, the future's destructor
    // waits for the task, which keeps its references valid.
    auto openSky = std::async(std::launch::async, [&] { return OpenSky(light, pieces, groundHeight); });
    light.shadowHeights = TraceHeights(light, pieces, towardSun, groundHeight);
    std::vector<std::uint8_t> sun(light.shadowHeights.size());
    // Any height above 0 counts as full shade; the blur then makes the soft edge.
    std::ranges::transform(light.shadowHeights, sun.begin(), [](int height) { return height > 0 ? 0 : 255; });
    Blur(sun, light, kPenumbra);

    const std::vector<std::uint8_t> sky = openSky.get();
    light.ground.resize(sun.size());
    for (std::size_t cell = 0; cell < sun.size(); ++cell) light.ground[cell] = {sun[cell], sky[cell]};
    return light;
}

}  // namespace railhead
