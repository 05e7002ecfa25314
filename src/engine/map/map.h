#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"
#include "engine/core/math.h"

namespace railhead {

class Assets;

/// A prop or a marker where a map puts it, in world space.
struct MapItem {
    /// A prop's model, or what a marker stands for.
    std::string name;
    Pose pose;
    float scale = 1;
    /// A marker with a size is a zone: a box around its position.
    Vec3 size{};

    Mat4 Matrix() const;
};

/// What a map file says, with its rows and its mirrored half spelt out. The format is in docs/maps.md.
struct Map {
    /// The height of the ground.
    float floor = 0;
    /// The playing field along x and z, centred on the origin.
    Vec2 size{};
    /// The control points of a Bézier curve on the floor; empty for a map without a path.
    std::vector<Vec3> path;
    /// In the file's order, each mirrored item followed by its twin.
    std::vector<MapItem> props;
    std::vector<MapItem> markers;

    std::vector<MapItem> MarkersNamed(std::string_view name) const;

    /// A failure names the member at fault.
    static Result<Map> Parse(std::string_view text);
    /// Reads "maps/<name>.json" for `Assets::Get`.
    static Map Load(Assets& assets, std::string_view name);
};

}  // namespace railhead
