/*
 * Turns a map asset into the static part of a scene and hands back the places where a match puts
 * its own objects. BuildMap creates a "Map" root with two branches: Field, which carries the
 * navigation surface, and Outskirts, which does not. Floors and solid props are sorted between the
 * branches by whether they touch the playing area, and a trigger box marks that area. What is seen
 * is gathered separately by MapScenery from the same map, so colliders and visible pieces come
 * from one source but do not depend on each other.
 */
#include "content/maps/map_builder.h"

#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/assets.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/map/map.h"
#include "engine/map/prop.h"
#include "engine/model/model.h"
#include "engine/navigation/bezier_path.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"
#include "engine/view/scenery.h"
#include "game/common/layers.h"
#include "game/common/tags.h"

namespace railhead {
namespace {

constexpr float kFloorThickness = 2;
/// The floor goes on this far past the bounds: further than anyone gets before the countdown ends.
constexpr float kOutskirts = 60;
// The full height of a box centred on the floor, so it reaches 20 above the floor and 20 below.
constexpr float kBoundsHeight = 40;
/// Props further past the bounds cast no shadow, which keeps the shadows on the field sharp.
constexpr float kShadowMargin = 10;
/// Wider than an avatar, because bots swing out as they turn.
constexpr float kWalkerRadius = 0.9f;

BoxCollider& AddBox(Object& parent, std::string name, Vec3 center, Vec3 size) {
    BoxCollider& box = parent.CreateChild(std::move(name), center).Add<BoxCollider>();
    box.SetSize(size);
    return box;
}

// `height` is the surface that is walked on, so the box hangs below it: at height 0 its middle is
// at -1 and it spans -2 to 0.
void AddFloor(Object& parent, float height, Vec2 center, Vec2 size) {
    const Vec3 middle{center.x, height - kFloorThickness / 2, center.y};
    Object& floor = AddBox(parent, "Floor", middle, {size.x, kFloorThickness, size.y}).GetObject();
    floor.tag = tags::kGround;
    floor.layer = layers::kGround;
}

/// The outskirts lie around the field's floor and not under it, so that nothing lands twice.
void AddFloors(Object& field, Object& outskirts, const Map& map) {
    AddFloor(field, map.floor, {0, 0}, map.size);
    for (const float side : {-1.0f, 1.0f}) {
        // For a map of 100 by 60 and side 1 this gives (80, 60). The x strip covers x 50 to 110
        // beside the field; the z strip covers z 30 to 90 and is 220 wide, so it fills the corners
        // too.
        const Vec2 center = side * (map.size + kOutskirts) / 2.0f;
        AddFloor(outskirts, map.floor, {center.x, 0}, {kOutskirts, map.size.y});
        AddFloor(outskirts, map.floor, {0, center.y}, {map.size.x + 2 * kOutskirts, kOutskirts});
    }
}

// Looks at the prop's colliders in world space, so its pose, scale and colliders have to be in
// place before the call.
bool ReachesIntoField(const Object& prop, const Map& map) {
    const Shape field{.center = {0, map.floor, 0},
                      .halfExtents = Vec3(map.size.x, kBoundsHeight, map.size.y) / 2.0f};
    return std::ranges::any_of(prop.GetAllInChildren<Collider>(), [&](const Ref<Collider>& collider) {
        return Overlaps(collider->WorldShape(), field);
    });
}

void AddProps(Object& field, Object& outskirts, const Map& map) {
    for (const MapItem& item : map.props) {
        const Prop& prop = field.GetRuntime().GetAssets().Get<Prop>(item.name);
        // A prop without solids needs no object here; GatherScenery reads the map's props itself
        // and still draws it.
        if (prop.solids.empty()) continue;
        Object& object = outskirts.CreateChild(item.name);
        object.SetLocalPose(item.pose);
        object.SetLocalScale(Vec3(item.scale));
        prop.AddColliders(object);
        // Both branches are created without a position of their own under the same root, so
        // keeping the local pose leaves the prop where it was tested.
        if (ReachesIntoField(object, map)) object.SetParent(&field, Keep::LocalPose);
    }
}

void AddBounds(Object& root, const Map& map) {
    BoxCollider& bounds =
        AddBox(root, "MapBounds", {0, map.floor, 0}, {map.size.x, kBoundsHeight, map.size.y});
    bounds.SetTrigger(true);
    bounds.GetObject().tag = tags::kMapBounds;
    bounds.GetObject().layer = layers::kZone;
}

SceneryPieces GatherScenery(Assets& assets, const Map& map, std::string_view name) {
    SceneryPieces pieces;
    const Model& terrain = assets.Get<Model>(fmt::format("terrain/{}", name));
    const Mat4 onFloor = glm::translate(Mat4(1), kUp * map.floor);
    for (const ModelNode& node : terrain.nodes) {
        if (node.mesh)
            pieces.push_back({node.mesh, onFloor * terrain.NodeToModel(node), node.name != "Backdrop"});
    }
    // Half the map plus the margin: on a map 100 wide, props less than 60 from the middle in x
    // cast a shadow. The prop's position decides, not its extent.
    const Vec2 shadowed = map.size / 2.0f + kShadowMargin;
    for (const MapItem& item : map.props) {
        const Vec3 out = glm::abs(item.pose.position);
        AddToScenery(pieces, assets.Get<Prop>(item.name).model, item.Matrix(),
                     out.x < shadowed.x && out.z < shadowed.y);
    }
    return pieces;
}

Ref<BezierPath> AddPath(Object& root, const Map& map) {
    // A map without a path gives an empty reference, which callers have to test before they use
    // the curve.
    if (map.path.empty()) return {};
    BezierPath& path = root.CreateChild("Path").Add<BezierPath>();
    path.SetCurve(BezierCurve(map.path));
    return &path;
}

// Keeps the order in which the map lists the markers; the pairing of the orb points rests on it.
std::vector<Vec3> PositionsOf(const Map& map, std::string_view marker) {
    std::vector<Vec3> positions;
    for (const MapItem& item : map.MarkersNamed(marker)) positions.push_back(item.pose.position);
    return positions;
}

TeamBase BaseOf(const Map& map, const std::string& team) {
    // The team's name completes the marker's: "Blue" looks for "SpawnBlue" and "StationBlue". If
    // there are several stations, the first one counts.
    TeamBase base{.spawns = PositionsOf(map, "Spawn" + team)};
    const std::vector<MapItem> stations = map.MarkersNamed("Station" + team);
    if (!stations.empty()) base.station = stations.front().pose;
    return base;
}

}  // namespace

std::shared_ptr<const SceneryPieces> MapScenery(Assets& assets, std::string_view name) {
    const Map& map = assets.Get<Map>(name);
    return assets.Shared<std::shared_ptr<const SceneryPieces>>(
        name, [&] { return std::make_shared<SceneryPieces>(GatherScenery(assets, map, name)); });
}

BuiltMap BuildMap(Scene& scene, std::string_view name) {
    Runtime& runtime = scene.GetRuntime();
    const Map& map = runtime.GetAssets().Get<Map>(name);
    layers::SetUpCollisions(runtime.Use<Physics>());

    Ref<BezierPath> path;
    runtime.Build([&] {
        Object& root = scene.Create("Map");
        // Only the field is baked for navigation, which keeps bots within the bounds.
        Object& field = root.CreateChild("Field");
        Object& outskirts = root.CreateChild("Outskirts");
        field.Add<NavSurface>().walker.radius = kWalkerRadius;
        AddFloors(field, outskirts, map);
        AddProps(field, outskirts, map);
        AddBounds(root, map);
        path = AddPath(root, map);
        if (!runtime.IsHeadless()) root.Add<Scenery>().pieces = MapScenery(runtime.GetAssets(), name);
    });
    // `file` refers to the map held by the assets and copies nothing, so the result must not
    // outlive that asset.
    return {
        .file = map,
        .path = path,
        .blue = BaseOf(map, "Blue"),
        .red = BaseOf(map, "Red"),
        .orbPoints = PositionsOf(map, "Orb"),
        .healthPacks = PositionsOf(map, "HealthPack"),
        .ammoPacks = PositionsOf(map, "AmmoPack"),
    };
}

}  // namespace railhead
