#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/navigation/walkable_area.h"

namespace railhead {

/// The way from one point toward another.
struct NavPath {
    /// From the walkable point nearest the start to the reachable point nearest the goal. Empty when the
    /// start is far from anything walkable.
    std::vector<Vec3> corners;
    /// False when the walkable point nearest the goal is cut off from the start.
    bool complete = false;

    float Length() const;
};

/// One runtime's polygons of a walkable area, with its own holes cut into them.
class NavMesh {
public:
    using Hole = std::uint32_t;

    /// `area` must outlive it.
    explicit NavMesh(const WalkableArea& area);
    ~NavMesh();

    std::optional<Vec3> NearestPoint(Vec3 point) const;
    /// Reuses the memory of `path`.
    void FindPath(Vec3 from, Vec3 to, NavPath& path) const;
    /// How far one gets by walking from `from` toward the nearby `to`, sliding along edges.
    std::optional<Vec3> Slide(Vec3 from, Vec3 to) const;

    /// Cuts out an upright box, widened by the walker's radius. Gives 0 when there are too many holes.
    Hole Cut(const Shape& box);
    void Mend(Hole hole);

private:
    struct Detour;
    std::unique_ptr<Detour> detour_;
};

}  // namespace railhead
