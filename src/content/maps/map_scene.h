#pragma once

#include <functional>
#include <string_view>

#include "engine/core/ref.h"

namespace railhead {

namespace ui {
class Canvas;
}
class BezierPath;
class Object;
class Scene;
class replenisher;
struct BuiltMap;

/// What the match's own pieces take from a map's scene. The objects carry the same names.
struct MapScene {
    /// Their children are the spawn points.
    Ref<Object> spawnPointsRed;
    Ref<Object> spawnPointsBlue;
    /// Where each team wants the cart: Red's at the path's start, Blue's at its end. Child 0 is the mark seen
    /// by the other team, child 1 the one seen by the zone's own; both are hidden.
    Ref<Object> TeamRedEndZone;
    Ref<Object> TeamBlueEndZone;
    /// The cart, a networked scene object with a trigger around it.
    Ref<Object> payload;
    Ref<BezierPath> path;
    Ref<Object> mainCamera;
    Ref<Object> lights;
    /// Each team's base station; absent where the map gives the team none.
    Ref<replenisher> replenisherRed;
    Ref<replenisher> replenisherBlue;
};

/// Adds a mode's own pieces to a map being staged, and returns the match's canvas, which it builds.
using ModeBuilder = std::function<ui::Canvas&(Scene& scene, const BuiltMap& map, MapScene& built)>;

/// Stages a map as its match starts, with what every mode plays on: the map, the teams' spawn points and
/// stations, the pools, the sun, the HUD and the camera above the local team's base; `mode` adds the rest.
/// Throws `AssetError` for a damaged map.
MapScene BuildMapScene(Scene& scene, std::string_view map, const ModeBuilder& mode);

/// Stages a payload map as its match starts: the map, the teams' spawn points and stations, the cart halfway
/// along its path, the end zones, the sun, and the camera above the local team's base. Throws `AssetError`
/// for a damaged map.
MapScene BuildPayloadMapScene(Scene& scene, std::string_view map);

/// "Westland".
void BuildWestlandScene(Scene& scene);
/// "RedGulch".
void BuildRedGulchScene(Scene& scene);

}  // namespace railhead
