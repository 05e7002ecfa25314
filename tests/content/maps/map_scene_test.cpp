/*
 * Loads each of the two maps into a test world and compares the scene's objects with the map
 * file's markers and the cart's path. Load sets the local player's team before the scene, since
 * the camera's place is expected to depend on it, and takes a step before anything is looked up.
 */
#include <gmock/gmock.h>

#include "content/registry.h"
#include "engine/core/assets.h"
#include "engine/core/scenes.h"
#include "engine/map/map.h"
#include "engine/navigation/bezier_path.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "engine/view/camera.h"
#include "game/common/tags.h"
#include "online/objects/network_object.h"
#include "online/rooms/rooms_client.h"
#include "support/world.h"

namespace railhead {
namespace {

std::vector<Vec3> PositionsOfChildren(const Object& group) {
    std::vector<Vec3> positions;
    for (const Object* child : group.Children()) positions.push_back(child->Position());
    return positions;
}

class MapSceneLoad : public testing::TestWithParam<const char*> {
protected:
    test::World world{{.registry = GameRegistry()}};

    Object& Load(Team team) {
        world.runtime.Use<RoomsClient>().LocalPlayer().SetTeam(team);
        world.runtime.GetScenes().Load(GetParam());
        world.Step();
        EXPECT_EQ(world.runtime.GetScenes().Active().Name(), GetParam());
        return Find("mainCamera");
    }

    // Throws instead of returning nothing, so that a missing object fails the test by name and
    // callers can use the reference at once.
    Object& Find(std::string_view name) {
        const Ref<Object> found = world.runtime.FindByName(name);
        if (!found) throw std::runtime_error(fmt::format("no {}", name));
        return *found;
    }

    // Read from world's assets, so it has to stay declared after world.
    const Map& file = world.runtime.GetAssets().Get<Map>(GetParam());
};

TEST_P(MapSceneLoad, HasBothTeamsSpawnsTheCartOnItsPathAndTheEndZones) {
    Load(Team::Blue);
    for (const auto& [group, marker] :
         {std::pair{"spawnPointsBlue", "SpawnBlue"}, {"spawnPointsRed", "SpawnRed"}}) {
        std::vector<Vec3> markers;
        for (const MapItem& item : file.MarkersNamed(marker)) markers.push_back(item.pose.position);
        // Without this check a map with no markers would match an empty group and pass.
        ASSERT_FALSE(markers.empty());
        EXPECT_THAT(PositionsOfChildren(Find(group)), testing::UnorderedElementsAreArray(markers)) << group;
    }

    const BezierCurve& path = world.runtime.Find<BezierPath>()->Curve();
    Object& cart = Find("payload");
    // The cart starts at the middle of the curve's parameter. Red's end zone lies at 0 and Blue's
    // at 1.
    EXPECT_TRUE(Same(cart.Position(), path.PointAtTime(0.5f)));
    EXPECT_EQ(cart.tag, tags::kCart);
    EXPECT_TRUE(cart.Get<Collider>()->IsTrigger());
    EXPECT_GT(cart.Get<NetworkObject>()->sceneId, 0);
    // The cart has two colliders on two objects: the cart itself is a trigger, while the body
    // found by its tag is solid.
    const Ref<Object> body = world.runtime.FindByTag(tags::kCartModel);
    ASSERT_TRUE(body);
    EXPECT_FALSE(body->Get<NavObstacle>()->carving);
    EXPECT_FALSE(body->Get<Collider>()->IsTrigger());

    EXPECT_TRUE(Same(Find("TeamRedEndZone").Position(), path.PointAtTime(0)));
    EXPECT_TRUE(Same(Find("TeamBlueEndZone").Position(), path.PointAtTime(1)));
    for (const char* zone : {"TeamRedEndZone", "TeamBlueEndZone"}) {
        ASSERT_EQ(Find(zone).Children().size(), 2u) << zone;
        for (const Object* mark : Find(zone).Children()) EXPECT_FALSE(mark->IsActiveSelf()) << zone;
    }
}

TEST_P(MapSceneLoad, ShowsEachTeamTheFieldFromAboveItsOwnBase) {
    for (const Team team : {Team::Blue, Team::Red}) {
        SCOPED_TRACE(TeamName(team));
        const Object& camera = Load(team);
        const Camera& eye = *camera.Get<Camera>();
        const Vec3 base =
            Find(team == Team::Red ? "spawnPointsRed" : "spawnPointsBlue").Children()[0]->Position();
        const Vec3 other =
            Find(team == Team::Red ? "spawnPointsBlue" : "spawnPointsRed").Children()[0]->Position();
        EXPECT_NEAR(camera.Position().y, 18, 0.01f);
        // The product is positive when both lie on the same side of z = 0: a camera at -30 and a
        // base at -20 give 600, a base at 20 gives -600.
        EXPECT_GT(camera.Position().z * base.z, 0);
        // The own base is in the lower half of the picture, the cart beyond it, and the other base out of
        // sight.
        const Vec3 onScreen = eye.WorldToScreen(base);
        const Vec3 cart = eye.WorldToScreen(Find("payload").Position());
        // On the screen z is the depth, positive in front of the camera, and y grows upward.
        EXPECT_GT(onScreen.z, 0);
        EXPECT_GT(cart.y, onScreen.y);
        EXPECT_GT(eye.WorldToScreen(other).z, glm::distance(camera.Position(), Find("payload").Position()));
    }
}

// The map's name becomes the suffix of the test's name, so a failure tells which map it was.
INSTANTIATE_TEST_SUITE_P(Maps, MapSceneLoad, testing::Values("Westland", "RedGulch"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace railhead
