/*
 * Wraps Detour's tile cache, mesh and query behind plain points and paths. The constructor loads
 * the area's layers and builds their polygons, throwing if Detour fails. Each query first uses
 * Locate to snap its points to polygons, and answers with an empty result when nothing walkable is
 * near. Cut and Mend change the obstacles and rebuild the affected tiles before they return, so
 * the next query sees the change. Rebuilding can invalidate polygon references, so none is kept
 * between calls.
 */
#include "engine/navigation/nav_mesh.h"

#include <fmt/format.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/DetourTileCache.h>

#include <array>
#include <cmath>
#include <span>
#include <stdexcept>

#include "engine/navigation/layer_copier.h"

namespace railhead {
namespace {

constexpr int kMaxHoles = 32;
constexpr int kMaxPolygonsPerTile = 512;
constexpr int kSearchNodes = 2048;
// A way through more polygons than this is cut short and reported as incomplete.
constexpr int kMaxPathPolygons = 256;
constexpr int kMaxCorners = 64;
constexpr int kMaxSlidePolygons = 16;
constexpr float kEdgeErrorCells = 1.1f;
/// Ever larger half-sizes of the box in which the nearest polygon is sought. The first ones are flat, so that
/// a point inside a building finds the street before the roof.
constexpr std::array<Vec3, 4> kSearchBoxes{{{1, 1, 1}, {4, 1, 4}, {12, 3, 12}, {200, 200, 200}}};

void Require(dtStatus status) {
    if (dtStatusFailed(status)) {
        throw std::runtime_error(fmt::format("Could not build the navigation mesh (status {:#x})", status));
    }
}

struct OpenAllPolygons : dtTileCacheMeshProcess {
    void process(dtNavMeshCreateParams* tile, unsigned char*, unsigned short* flags) override {
        // Detour's default filter rejects polygons whose flags are all zero, so each needs at
        // least one bit. This runs for every tile built, including those rebuilt around holes.
        std::fill_n(flags, tile->polyCount, 1);
    }
};

struct Spot {
    dtPolyRef polygon = 0;
    Vec3 point{0};
};

}  // namespace

// The members point at one another: the cache at the allocator, copier and opener, the query at
// the mesh. Their order matters, since members are destroyed in reverse and the ones pointed at
// must go last.
struct NavMesh::Detour {
    Walker walker;
    dtTileCacheAlloc allocator;
    LayerCopier copier;
    OpenAllPolygons opener;
    dtTileCache tiles;
    dtNavMesh mesh;
    dtNavMeshQuery query;
    dtQueryFilter filter;

    /// Rebuilds the tiles whose holes have changed.
    void Refresh() {
        // One update rebuilds at most one tile, so it is repeated until the cache reports that
        // nothing is pending.
        for (bool done = false; !done;) Require(tiles.update(0, &mesh, &done));
    }

    std::optional<Spot> Locate(Vec3 point) {
        // One NaN or infinite coordinate makes the whole sum non-finite, so a single test covers
        // all three.
        if (!std::isfinite(point.x + point.y + point.z)) return std::nullopt;
        for (const Vec3& box : kSearchBoxes) {
            Spot spot;
            query.findNearestPoly(&point.x, &box.x, &filter, &spot.polygon, &spot.point.x);
            // A hit near a box's corner may not be the nearest. One at (0.9, 0, 0.9) from the
            // point is 1.27 away, while a polygon 1.1 straight to the side lies outside the first
            // box; the next box settles it.
            const bool nothingNearerOutside = glm::distance(point, spot.point) <= box.x;
            if (spot.polygon != 0 && nothingNearerOutside) return spot;
        }
        return std::nullopt;
    }

    bool IsInSight(const Spot& from, Vec3 to) const {
        dtRaycastHit hit{};
        query.raycast(from.polygon, &from.point.x, &to.x, &filter, 0, &hit);
        // Detour gives a fraction up to 1 where the ray meets a wall, and a huge value when it
        // arrives unhindered.
        return hit.t > 1;
    }

    /// The search prefers tile borders, which bends a path across open ground; this cuts those bends off.
    void Straighten(std::vector<Vec3>& corners, const Spot& start) const {
        constexpr float kShortOfEdge = 0.999f;
        // Corners often lie on the mesh's edge, where a ray could count as blocked, so it stops
        // just short. If the third corner is visible from the start, the second goes and the test
        // repeats: A B C D becomes A C D, then D is tried. Bends further along stay.
        while (corners.size() > 2 && IsInSight(start, glm::mix(start.point, corners[2], kShortOfEdge))) {
            corners.erase(corners.begin() + 1);
        }
    }
};

float NavPath::Length() const {
    float length = 0;
    for (std::size_t i = 1; i < corners.size(); ++i) length += glm::distance(corners[i - 1], corners[i]);
    return length;
}

NavMesh::NavMesh(const WalkableArea& area) : detour_(std::make_unique<Detour>()) {
    Detour& detour = *detour_;
    // An area without layers still gets room for one tile, so the mesh can be set up and its
    // queries simply find nothing.
    const int layerCount = std::max(1, static_cast<int>(area.layers.size()));
    const Vec3 origin = area.origin;
    const dtTileCacheParams cache{.orig = {origin.x, origin.y, origin.z},
                                  .cs = WalkableArea::kCellSize,
                                  .ch = WalkableArea::kCellHeight,
                                  .width = WalkableArea::kTileCells,
                                  .height = WalkableArea::kTileCells,
                                  .walkableHeight = area.walker.height,
                                  .walkableRadius = area.walker.radius,
                                  .walkableClimb = area.walker.stepHeight,
                                  .maxSimplificationError = kEdgeErrorCells,
                                  .maxTiles = layerCount,
                                  .maxObstacles = 2 * kMaxHoles};
    // The mesh's tile grid has to match the cache's, or rebuilt tiles would not line up.
    constexpr float kTileSize = WalkableArea::kTileCells * WalkableArea::kCellSize;
    const dtNavMeshParams mesh{
        {origin.x, origin.y, origin.z}, kTileSize, kTileSize, layerCount, kMaxPolygonsPerTile};
    Require(detour.tiles.init(&cache, &detour.allocator, &detour.copier, &detour.opener));
    Require(detour.mesh.init(&mesh));
    Require(detour.query.init(&detour.mesh, kSearchNodes));

    for (const auto& layer : area.layers) {
        // The cache only reads a layer that it is not told to own.
        auto* bytes = const_cast<std::uint8_t*>(layer.data());
        dtCompressedTileRef tile = 0;
        // With flags of 0 the cache keeps a pointer into the area and neither copies nor frees the
        // bytes. It reads them again whenever a hole makes it rebuild the tile.
        Require(detour.tiles.addTile(bytes, static_cast<int>(layer.size()), 0, &tile));
        Require(detour.tiles.buildNavMeshTile(tile, &detour.mesh));
    }
    detour.walker = area.walker;
}

NavMesh::~NavMesh() = default;

std::optional<Vec3> NavMesh::NearestPoint(Vec3 point) const {
    const auto spot = detour_->Locate(point);
    return spot ? std::optional(spot->point) : std::nullopt;
}

void NavMesh::FindPath(Vec3 from, Vec3 to, NavPath& path) const {
    path.corners.clear();
    path.complete = false;
    const auto start = detour_->Locate(from);
    auto goal = detour_->Locate(to);
    if (!start || !goal) return;

    const dtNavMeshQuery& query = detour_->query;
    std::array<dtPolyRef, kMaxPathPolygons> polygons;
    int polygonCount = 0;
    // If the goal cannot be reached, Detour returns the way to the polygon it found nearest to it.
    query.findPath(start->polygon, goal->polygon, &start->point.x, &goal->point.x, &detour_->filter,
                   polygons.data(), &polygonCount, kMaxPathPolygons);
    if (polygonCount == 0) return;
    const dtPolyRef last = polygons[polygonCount - 1];
    path.complete = last == goal->polygon;
    // The path then ends at the point of that last polygon nearest to the requested one, instead
    // of at a goal beyond a gap.
    if (!path.complete) query.closestPointOnPoly(last, &to.x, &goal->point.x, nullptr);

    int cornerCount = 0;
    // The vector is stretched so that Detour can write the corners straight into it as packed
    // floats, then cut to the number written. Its capacity survives for the next search.
    path.corners.resize(kMaxCorners);
    query.findStraightPath(&start->point.x, &goal->point.x, polygons.data(), polygonCount, &path.corners[0].x,
                           nullptr, nullptr, &cornerCount, kMaxCorners);
    path.corners.resize(cornerCount);
    detour_->Straighten(path.corners, *start);
}

std::optional<Vec3> NavMesh::Slide(Vec3 from, Vec3 to) const {
    const auto start = detour_->Locate(from);
    if (!start) return std::nullopt;

    std::array<dtPolyRef, kMaxSlidePolygons> visited;
    int count = 0;
    Vec3 end = start->point;
    detour_->query.moveAlongSurface(start->polygon, &start->point.x, &to.x, &detour_->filter, &end.x,
                                    visited.data(), &count, kMaxSlidePolygons);
    // Moving along the surface does not settle the height, so it is looked up on the last polygon
    // visited. The start's height remains if that lookup fails.
    end.y = start->point.y;
    if (count > 0) detour_->query.getPolyHeight(visited[count - 1], &end.x, &end.y);
    return end;
}

NavMesh::Hole NavMesh::Cut(const Shape& box) {
    if (!box.IsFinite()) return 0;
    const Walker& walker = detour_->walker;
    // It reaches down by a walker's height: the floor under a hanging box is no place to stand either.
    const Vec3 center = box.center - Vec3(0, walker.height / 2, 0);
    // The centre drops by half a walker's height and the half-size grows by as much, so the top
    // stays put. A box from 2.5 to 3.5 with a walker 2 high becomes one from 0.5 to 3.5.
    const Vec3 half = box.halfExtents + Vec3(walker.radius, walker.height / 2, walker.radius);
    const Vec3 forward = box.rotation * Vec3(0, 0, 1);
    dtObstacleRef hole = 0;
    // Only the turn about the vertical axis is kept; any tilt is dropped. If Detour has no room
    // for another obstacle, `hole` stays 0.
    detour_->tiles.addBoxObstacle(&center.x, &half.x, std::atan2(forward.x, forward.z), &hole);
    detour_->Refresh();
    return hole;
}

void NavMesh::Mend(Hole hole) {
    detour_->tiles.removeObstacle(hole);
    detour_->Refresh();
}

}  // namespace railhead
