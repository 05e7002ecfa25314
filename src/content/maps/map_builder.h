#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/view/scenery.h"

namespace railhead {

class Assets;
class BezierPath;
class Scene;
struct Map;

/// Where one team starts.
struct TeamBase {
    std::vector<Vec3> spawns;
    /// On the floor; absent on a map without stations.
    std::optional<Pose> station;
};

/// What a scene needs to put the game's own objects on a map. Positions are in world space.
struct BuiltMap {
    /// For markers that only one mode knows.
    const Map& file;
    /// Runs from Blue's base to Red's; empty on a map without a cart.
    Ref<BezierPath> path;
    TeamBase blue;
    TeamBase red;
    /// Each point is followed by its counterpart on the other side.
    std::vector<Vec3> orbPoints;
    std::vector<Vec3> healthPacks;
    std::vector<Vec3> ammoPacks;
};

/// Adds all that stands still on a map: floor, colliders, navigation, bounds, the cart's path and, unless the
/// runtime is headless, the scenery. Also sets which layers meet. Throws `AssetError` for a damaged map.
BuiltMap BuildMap(Scene& scene, std::string_view name);

/// All that is seen of a map, for a `Scenery`.
std::shared_ptr<const SceneryPieces> MapScenery(Assets& assets, std::string_view name);

}  // namespace railhead
