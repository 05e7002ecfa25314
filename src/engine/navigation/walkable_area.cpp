/*
 * Turns solid shapes into compact walkable layers with Recast, one square tile at a time. `Bake`
 * lays a grid of tiles over the joint bounds of the solids. For each tile a `TileBaker` is sized
 * by its constructor, takes every solid through `Fill`, and then `Finish` filters, shrinks and
 * splits the result and appends it to the shared `area_.layers`. `Finish` has to come last, since
 * it reads the height field that the fills build up. A Recast or Detour step that fails ends the
 * whole bake with an exception.
 */
#include "engine/navigation/walkable_area.h"

#include <recastnavigation/Recast.h>

#include <cmath>
#include <memory>
#include <stdexcept>

#include "engine/navigation/layer_copier.h"

namespace railhead {
namespace {

constexpr float kCell = WalkableArea::kCellSize;
constexpr float kRise = WalkableArea::kCellHeight;
/// Keeps a surface that lies exactly on a cell boundary from being rounded up a whole cell.
constexpr float kRoundingSlack = 0.01f;

void Require(bool done) {
    if (!done) throw std::runtime_error("Could not bake the walkable area: the scene is too intricate");
}

/// Bakes one square of the map, together with a border that lets it see its neighbours' walls.
class TileBaker {
public:
    // Radius and height round up and the step rounds down, so that the walker is not taken for
    // slimmer or nimbler than it is. The default walker gets a radius of 0.6 / 0.2 = 3 cells, a
    // height of 2 / 0.125 = 16, a climb of 2.4 cut to 2, a border of 6 and 48 + 12 = 60 cells a
    // side.
    TileBaker(WalkableArea& area, float top, int tileX, int tileZ)
        : area_(area),
          tileX_(tileX),
          tileZ_(tileZ),
          radius_(static_cast<int>(std::ceil(area.walker.radius / kCell - kRoundingSlack))),
          height_(static_cast<int>(std::ceil(area.walker.height / kRise))),
          climb_(static_cast<int>(area.walker.stepHeight / kRise)),
          border_(radius_ + 3),
          cells_(WalkableArea::kTileCells + 2 * border_) {
        // Moved back by the border, so that the tile proper begins `border_` cells in. With a
        // border of 6, tile 1 starts at cell 48 - 6 = 42, which is 8.4 from the origin.
        const Vec3 corner =
            Vec3(tileX, 0, tileZ) * float{WalkableArea::kTileCells} - Vec3(border_, 0, border_);
        bounds_.min = area.origin + corner * kCell;
        bounds_.max = {bounds_.min.x + cells_ * kCell, top, bounds_.min.z + cells_ * kCell};
        Require(rcCreateHeightfield(&context_, field_, cells_, cells_, &bounds_.min.x, &bounds_.max.x, kCell,
                                    kRise));
    }

    /// Fills whole columns rather than surfaces, so that no floor is found inside a building.
    void Fill(const Shape& solid) {
        // The extra cell lets the probes start clear of the solid and reach columns that it only
        // grazes. A solid wholly beside the tile gives a `last` below `first`, and nothing is
        // filled.
        const Extent bounds = solid.Bounds().Grown(kCell);
        const glm::ivec3 first = glm::max(glm::floor((bounds.min - bounds_.min) / kCell), 0.0f);
        const glm::ivec3 last = glm::min(glm::floor((bounds.max - bounds_.min) / kCell), cells_ - 1.0f);
        for (int z = first.z; z <= last.z; ++z) {
            for (int x = first.x; x <= last.x; ++x) FillColumn(solid, bounds, x, z);
        }
    }

    void Finish() {
        // The order matters: this pass makes low steps walkable, and the next two take ledges and
        // places without headroom away again, which it could otherwise undo.
        rcFilterLowHangingWalkableObstacles(&context_, climb_, field_);
        rcFilterLedgeSpans(&context_, height_, climb_, field_);
        rcFilterWalkableLowHeightSpans(&context_, height_, field_);

        const std::unique_ptr<rcCompactHeightfield, void (*)(rcCompactHeightfield*)> open(
            rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
        const std::unique_ptr<rcHeightfieldLayerSet, void (*)(rcHeightfieldLayerSet*)> storeys(
            rcAllocHeightfieldLayerSet(), rcFreeHeightfieldLayerSet);
        Require(rcBuildCompactHeightfield(&context_, height_, climb_, field_, *open));
        // Draws the floor back from walls and drops by the walker's radius, so that a path can
        // treat the walker as a point. Walls in the border shrink this tile's floor too.
        Require(rcErodeWalkableArea(&context_, radius_, *open));
        // Floors above one another are split into flat layers, without the border.
        Require(rcBuildHeightfieldLayers(&context_, *open, border_, height_, *storeys));
        for (int storey = 0; storey < storeys->nlayers; ++storey) Store(storeys->layers[storey], storey);
    }

private:
    /// Probes with a ball as wide as the cell, which no fence is thin enough to slip past.
    void FillColumn(const Shape& solid, const Extent& bounds, int x, int z) {
        // One ball is dropped from above and one raised from below; where they touch the solid are
        // the top and bottom of the column. A miss means that the solid does not reach this cell.
        Shape probe{.center = bounds_.min + Vec3(x + 0.5f, 0, z + 0.5f) * kCell, .radius = kCell / 2};
        probe.center.y = bounds.max.y;
        const auto top = Sweep(probe, {0, -1, 0}, bounds.Size().y, solid);
        if (!top) return;
        probe.center.y = bounds.min.y;
        const auto bottom = Sweep(probe, {0, 1, 0}, bounds.Size().y, solid);
        if (!bottom) return;

        // Height in cells above the tile's floor, clamped so that the casts below stay within what
        // a span can hold.
        const auto level = [&](float y) {
            return std::clamp((y - bounds_.min.y) / kRise, 0.0f, kHighestLevel);
        };
        const auto low = static_cast<unsigned short>(level(bottom->point.y));
        // A top 1.0 up is level 8, and an error that makes it 8.001 still gives 8 thanks to the
        // slack. A top at 1.05 is level 8.4 and becomes 9.
        const auto high = static_cast<unsigned short>(std::ceil(level(top->point.y) - kRoundingSlack));
        const bool gentle = top->normal.y >= std::cos(glm::radians(area_.walker.slopeDegrees));
        // Steep columns are added as well, because they still block the way. Where spans overlap
        // and their tops are within `climb_`, the walkable mark wins.
        Require(
            rcAddSpan(&context_, field_, x, z, low, high, gentle ? RC_WALKABLE_AREA : RC_NULL_AREA, climb_));
    }

    void Store(const rcHeightfieldLayer& layer, int storey) {
        dtTileCacheLayerHeader header{};
        header.magic = DT_TILECACHE_MAGIC;
        header.version = DT_TILECACHE_VERSION;
        header.tx = tileX_;
        // Detour's tile grid calls its second axis y; here that is the world's z.
        header.ty = tileZ_;
        header.tlayer = storey;
        std::copy_n(layer.bmin, 3, header.bmin);
        std::copy_n(layer.bmax, 3, header.bmax);
        header.hmin = layer.hmin;
        header.hmax = layer.hmax;
        header.width = layer.width;
        header.height = layer.height;
        header.minx = layer.minx;
        header.maxx = layer.maxx;
        header.miny = layer.miny;
        header.maxy = layer.maxy;

        LayerCopier copier;
        unsigned char* data = nullptr;
        int size = 0;
        Require(dtStatusSucceed(
            dtBuildTileCacheLayer(&copier, &header, layer.heights, layer.areas, layer.cons, &data, &size)));
        // Detour allocated the data, so `dtFree` must release it, also if the copy into `layers`
        // throws.
        const std::unique_ptr<unsigned char, void (*)(void*)> owned(data, dtFree);
        area_.layers.emplace_back(data, data + size);
    }

    static constexpr float kHighestLevel = RC_SPAN_MAX_HEIGHT;

    WalkableArea& area_;
    int tileX_;
    int tileZ_;
    // The walker and the tile, measured in cells.
    int radius_;
    // This and `climb_` count cells of `kRise`; the other measures count cells of `kCell`.
    int height_;
    int climb_;
    int border_;
    int cells_;
    Extent bounds_;
    rcContext context_{false};
    rcHeightfield field_;
};

}  // namespace

WalkableArea WalkableArea::Bake(std::span<const Shape> solids, const Walker& walker) {
    WalkableArea area{.walker = walker};
    if (solids.empty()) return area;

    Extent bounds = solids.front().Bounds();
    for (const Shape& solid : solids) bounds = bounds.Joined(solid.Bounds());
    // A whole unit is 5 cells across and 8 cells up, so cell borders fall on the same world
    // positions wherever the scenery begins.
    area.origin = glm::floor(bounds.min);
    // A tile is 48 * 0.2 = 9.6 wide, so scenery 25 wide takes 2.6, rounded up to 3 tiles.
    const glm::ivec3 tiles = glm::ceil((bounds.max - area.origin) / (kTileCells * kCell));
    for (int z = 0; z < tiles.z; ++z) {
        for (int x = 0; x < tiles.x; ++x) {
            // The headroom above the highest solid leaves space for a walker on top of it.
            TileBaker tile(area, bounds.max.y + walker.height, x, z);
            for (const Shape& solid : solids) tile.Fill(solid);
            tile.Finish();
        }
    }
    return area;
}

}  // namespace railhead
