/*
 * Builds the real maps in a test world and checks their geometry through physics, navigation and
 * scenery queries. A parameterized fixture builds one payload map per test, and its tests probe
 * the path, spawns, pickups and symmetry of that map. The flag map and the unknown map name have
 * plain tests that build their own world. Most positions are checked by overlapping a raised
 * sphere with the default layer or by asking for a path to them, so the map has to be built before
 * the first query.
 */
#include <gmock/gmock.h>

#include "content/maps/map_builder.h"
#include "engine/core/assets.h"
#include "engine/map/map.h"
#include "engine/navigation/bezier_path.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "engine/view/scenery.h"
#include "game/common/layers.h"
#include "game/common/tags.h"
#include "support/world.h"

namespace railhead {
namespace {

constexpr float kAvatarRadius = 0.6f;
constexpr float kMuzzleHeight = 1.2f;
constexpr float kStationRadius = 1;
constexpr float kStationReach = 4;
constexpr float kCartReach = 3;

// A half turn about the vertical axis through the origin: (3, 5, -10) becomes (-3, 5, 10). Height
// is kept, and turning twice gives the point back, so it serves to go from either team's side to
// the other.
Vec3 HalfTurned(Vec3 point) {
    return point * Vec3(-1, 1, -1);
}

std::string Describe(Vec3 point) {
    return fmt::format("at ({:.1f}, {:.1f})", point.x, point.z);
}

class PayloadMap : public testing::TestWithParam<const char*> {
protected:
    // The order of these three members matters: the map is built in a scene of the world, and path
    // refers to the curve reached through map. Members are initialized from top to bottom.
    test::World world{{.headless = false}};
    const BuiltMap map = BuildMap(world.Create("Anchor").GetScene(), GetParam());
    const BezierCurve& path = map.path->Curve();

    // The sphere is centred 1.2 above the foot, so at radius 0.6 it covers heights 0.6 to 1.8. At
    // kCartReach it reaches 1.8 below the foot, so the path check can pass only while the ground
    // there is not on the default layer.
    bool IsClear(Vec3 foot, float radius) {
        return Use<Physics>()
            .OverlapSphere(foot + kUp * kMuzzleHeight, radius, LayerMask{layers::kDefault})
            .empty();
    }

    std::vector<Vec3> EveryUnitOfThePath() const {
        std::vector<Vec3> points;
        // The extra unit keeps the end of the path from being skipped. A length of 39.6 gives
        // distances 0 to 40, the last of them 0.4 past the end.
        for (float along = 0; along < path.Length() + 1; ++along)
            points.push_back(path.PointAtDistance(along));
        return points;
    }
};

TEST_P(PayloadMap, HasWhatAMatchNeeds) {
    EXPECT_NEAR(path.Length(), 40, 0.5f);
    EXPECT_LT(path.PointAtTime(0).z, 0);
    EXPECT_EQ(map.orbPoints.size(), 8u);
    EXPECT_EQ(map.healthPacks.size(), 1u);
    EXPECT_EQ(map.ammoPacks.size(), 1u);
    EXPECT_LT(map.blue.station.value().position.z, 0);
    EXPECT_GT(world.runtime.Find<Scenery>()->pieces->size(), map.file.props.size());
    EXPECT_TRUE(world.runtime.GetAssets().Has(fmt::format("pictures/maps/{}.png", GetParam())));
    for (const Vec3 point : EveryUnitOfThePath()) EXPECT_TRUE(IsClear(point, kCartReach)) << Describe(point);
}

TEST_P(PayloadMap, SpawnsEveryoneOnOpenGroundWithinReachOfTheirStation) {
    const Shape bounds = world.runtime.FindByTag(tags::kMapBounds)->Get<Collider>()->WorldShape();
    for (const TeamBase& base : {map.blue, map.red}) {
        EXPECT_EQ(base.spawns.size(), 3u);
        for (const Vec3 point : base.spawns) {
            // Tries the four corners of a unit square at each spawn point, so the whole square has
            // to be usable and not just the marked spot.
            for (const Vec3 offset : {Vec3(0, 0, 0), Vec3(1, 0, 0), Vec3(0, 0, 1), Vec3(1, 0, 1)}) {
                const Vec3 spawn = point + offset;
                SCOPED_TRACE(Describe(spawn));
                const float toStation = glm::distance(spawn, base.station.value().position);
                EXPECT_LT(toStation, kStationReach);
                // Together with the limit above, this puts each spawn between 1.6 and 4 units from
                // the station's position, so that an avatar does not start inside the station.
                EXPECT_GT(toStation, kStationRadius + kAvatarRadius);
                EXPECT_TRUE(IsClear(spawn, kAvatarRadius));
                EXPECT_TRUE(Overlaps(Shape{.center = spawn, .radius = kAvatarRadius}, bounds));

                // The ray starts one unit up so that it does not begin on the ground's surface. If
                // it hits nothing, value() throws and the test fails.
                const auto below =
                    Use<Physics>().Raycast(spawn + kUp, -kUp, kEndless, layers::kSolid).value();
                EXPECT_EQ(below.GetObject().tag, tags::kGround);
                EXPECT_NEAR(below.point.y, 5, 0.01f);
            }
        }
    }
}

TEST_P(PayloadMap, LetsBotsWalkFromEverySpawnToTheCartAndThePickups) {
    std::vector<Vec3> goals = EveryUnitOfThePath();
    for (const auto& pickups : {map.orbPoints, map.healthPacks, map.ammoPacks}) {
        goals.insert(goals.end(), pickups.begin(), pickups.end());
    }
    for (const TeamBase& base : {map.blue, map.red}) {
        for (const Vec3 spawn : base.spawns) {
            for (const Vec3 goal : goals) {
                SCOPED_TRACE(Describe(goal));
                const NavPath way = Use<Navigation>().FindPath(spawn, goal);
                // Ends the test here, so that corners.back() is not read from an incomplete path.
                ASSERT_TRUE(way.complete);
                EXPECT_LT(glm::length(Flat(way.corners.back() - goal)), 0.1f);
                // Allows a detour of 30 percent plus 2 units: a goal 10 units away must be reached
                // in under 15.
                EXPECT_LT(way.Length(), 1.3f * glm::distance(spawn, goal) + 2);
            }
        }
    }
}

TEST_P(PayloadMap, CatchesNoRunnerWhoTurnsAsSlowlyAsABot) {
    constexpr float kRunningSpeed = 4;
    Object& runner = world.Create("Runner", map.blue.spawns.front());
    CharacterController& body = runner.Add<CharacterController>();
    body.SetRadius(kAvatarRadius);
    body.SetCenter(kUp);
    NavAgent& agent = runner.Add<NavAgent>();
    // With no speed of its own the agent is left to turn the runner, while body.Move below carries
    // it wherever it faces. A slow turn therefore swings wide of the path's corners, which is what
    // could catch it on a prop.
    agent.speed = 0;
    agent.angularSpeed = 300;

    // Each point is on the other side of the map from the one before, so the tour crosses it again and again.
    std::vector<Vec3> tour = map.orbPoints;
    tour.insert(tour.end(),
                {map.healthPacks.at(0), map.ammoPacks.at(0), map.red.spawns.at(1), map.blue.spawns.at(2)});
    // The runner is not reset between goals: each leg starts from the place and heading in which
    // the last one ended.
    for (const Vec3 goal : tour) {
        ASSERT_TRUE(agent.SetDestination(goal));
        // The time to run the remaining path at full speed plus one second for turning: 20 units
        // allow 6 seconds.
        const test::Duration limit(agent.RemainingDistance() / kRunningSpeed + 1);
        const auto runOn = [&] {
            // The condition itself moves the runner by one frame's step, so its speed is right
            // only if it is evaluated once per frame. The downward part keeps it on the ground.
            body.Move((runner.Forward() * kRunningSpeed - kUp) * static_cast<float>(test::World::kFrame));
            return glm::length(Flat(runner.Position() - goal)) < 1;
        };
        ASSERT_TRUE(world.RunUntil(runOn, limit)) << "caught " << Describe(runner.Position());
    }
}

TEST_P(PayloadMap, IsTheSameForBothTeams) {
    // Times up to 0.5 are enough, since each is compared with its counterpart at 1 - time. At 0.5
    // the point must be its own half turn, so the path's middle lies on the axis.
    for (const float time : {0.0f, 0.1f, 0.3f, 0.5f}) {
        EXPECT_LT(glm::distance(path.PointAtTime(time), HalfTurned(path.PointAtTime(1 - time))), 0.01f);
    }
    EXPECT_TRUE(Same(map.red.station.value().position, HalfTurned(map.blue.station.value().position)));

    // Twin props may look different, but must be in the way in the same places.
    const Vec2 half = map.file.size / 2.0f;
    for (float x = -half.x; x <= half.x; x += 0.37f) {
        // Stops at the middle because the other half is reached through HalfTurned.
        for (float z = -half.y; z <= 0; z += 0.37f) {
            const Vec3 point{x, map.file.floor, z};
            // The twin is probed with a slightly smaller sphere when this point is clear and a
            // slightly larger one when it is blocked. The 0.01 of slack keeps a prop's edge that
            // just touches the sphere from failing the test through rounding.
            if (IsClear(point, 0.11f)) {
                ASSERT_TRUE(IsClear(HalfTurned(point), 0.1f)) << Describe(point);
            } else {
                ASSERT_FALSE(IsClear(HalfTurned(point), 0.12f)) << Describe(point);
            }
        }
    }
}

// The map name becomes the test's suffix, so it may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Maps, PayloadMap, testing::Values("Westland", "RedGulch"),
                         [](const auto& info) { return std::string(info.param); });

TEST(FlagMap, KeepsEachFlagOnOpenGroundBehindItsBaseWithinReachOfEverySpawn) {
    constexpr float kZoneReach = 2;
    test::World world;
    const BuiltMap map = BuildMap(world.Create("Anchor").GetScene(), "WestlandCTF");
    // at(0) throws when the map has no such marker, so a missing flag fails the test instead of
    // reading past the end.
    const auto stand = [&](const char* marker) { return map.file.MarkersNamed(marker).at(0).pose.position; };
    const Vec3 blue = stand("FlagBlue");
    const Vec3 red = stand("FlagRed");
    EXPECT_TRUE(Same(red, HalfTurned(blue)));
    // Further from the middle than the team's station, so that a carrier runs the whole field.
    EXPECT_LT(blue.z, map.blue.station.value().position.z);
    for (const Vec3 flag : {blue, red}) {
        SCOPED_TRACE(Describe(flag));
        EXPECT_TRUE(Use<Physics>()
                        .OverlapSphere(flag + kUp * kMuzzleHeight, kZoneReach, LayerMask{layers::kDefault})
                        .empty());
        // Both teams' spawns are tried for each flag, since a flag has to be reachable by those
        // who take it as well as by those who defend it.
        for (const TeamBase& base : {map.blue, map.red}) {
            for (const Vec3 spawn : base.spawns) {
                const NavPath way = Use<Navigation>().FindPath(spawn, flag);
                ASSERT_TRUE(way.complete);
                EXPECT_LT(glm::length(Flat(way.corners.back() - flag)), 0.1f);
            }
        }
    }
}

TEST(Maps, AnUnknownMapIsNamedInTheError) {
    test::World world;
    // The error must be an AssetError and its message must contain the file's path, so that a
    // mistyped map name can be traced.
    EXPECT_THAT([&] { BuildMap(world.Create("Anchor").GetScene(), "Atlantis"); },
                testing::ThrowsMessage<AssetError>(testing::HasSubstr("maps/Atlantis.json")));
}

}  // namespace
}  // namespace railhead
