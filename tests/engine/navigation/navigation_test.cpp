/*
 * Builds small towns of boxes on a floor, asks Navigation for paths and nearest points, and lets
 * agents walk to their goals in simulated time. Agents are tried in two ways: moving the object
 * themselves at their own speed, or with speed 0 on a character that Legs pushes forward, where
 * the agent's part is to turn it. Town lays the floor and the NavSurface before anything else, and
 * a test adds its walls before it asks for a path or sets a destination.
 */
#include "engine/navigation/navigation.h"

#include "engine/navigation/nav_agent.h"
#include "engine/physics/yard.h"

namespace railhead::test {
namespace {

/// Stands for root motion: carries its character straight ahead.
class Legs : public Behaviour {
public:
    float pace = 5;

private:
    void Update() override {
        // Moves straight ahead whatever the agent wants, so a wrong heading carries the character
        // off course; the pull downwards keeps it on the floor.
        GetObject().Get<CharacterController>()->Move((GetObject().Forward() * pace - kUp) * DeltaTime());
    }
};

/// A 40 by 40 floor.
class Town : public Yard {
public:
    Town() {
        Floor(40);
        scenery.Add<NavSurface>();
    }

    Navigation& navigation = runtime.Use<Navigation>();

    NavAgent& Runner(Vec3 feet) {
        Object& object = Character(feet).GetObject();
        object.Add<Legs>();
        auto& agent = object.Add<NavAgent>();
        // The agent adds no movement of its own, which leaves Legs as the one thing that carries
        // the runner.
        agent.speed = 0;
        agent.radius = 1;
        agent.angularSpeed = 300;
        agent.stoppingDistance = 3;
        return agent;
    }

    /// Runs, and walks the last stretch.
    bool Arrives(NavAgent& runner, Duration limit) {
        return RunUntil(
            [&] {
                const float distance = glm::distance(runner.GetObject().Position(), runner.Destination());
                // At pace 5 and 300 degrees a second the tightest circle has a radius of 5 / 5.24,
                // about 0.95, so a runner could orbit a goal it must come within 0.5 of; at pace 1
                // the radius is about 0.19.
                runner.GetObject().Get<Legs>()->pace = distance < 2.5f ? 1 : 5;
                return distance < 0.5f;
            },
            limit);
    }
};

TEST(Navigation, LeadsAroundAThinFenceAndSnapsToWhatCanBeReached) {
    Town town;
    town.Box("Fence", {-5, 6, 0}, {30, 2, 0.02f});
    town.Box("House", {-10, 7, 10}, {8, 4, 8});
    town.Zone("Zone", {0, 6, -10}, Vec3(6));

    const NavPath open = town.navigation.FindPath({-15, 5, -15}, {17, 5, -4});
    // The straight line crosses the zone near (0, -10), so two corners mean that a zone does not
    // block the way.
    EXPECT_EQ(open.corners.size(), 2u);
    const NavPath around = town.navigation.FindPath({0, 5, -2}, {0, 5, 2});
    EXPECT_TRUE(around.complete);
    // The fence reaches from the floor's edge at x = -20 to x = 10, which leaves the way round its
    // right end: two legs of a little over 11 each.
    EXPECT_NEAR(around.Length(), 23, 1.5f);
    // The point lies inside the house, whose nearest side is at x = -6; the answer keeps about 0.7
    // away from it, as the next one does from the floor's edge at z = 20.
    EXPECT_THAT(town.navigation.NearestPoint({-7, 5, 10}).value(), IsWithin(0.3f, Vec3(-5.3f, 5, 10)));
    EXPECT_THAT(town.navigation.NearestPoint({0, 7, 70}).value(), IsWithin(0.4f, Vec3(0, 5, 19.2f)));

    const NavPath toRoof = town.navigation.FindPath({0, 5, 10}, {-10, 9, 10});
    EXPECT_FALSE(toRoof.complete);
    // The roof at height 9 cannot be reached, so the path has to end on the floor and not on top
    // of the house.
    EXPECT_NEAR(toRoof.corners.back().y, Yard::kFloor, 1e-3f);

    town.scenery.SetActive(false);
    EXPECT_TRUE(town.navigation.FindPath({0, 5, -2}, {0, 5, 2}).corners.empty());
}

TEST(Navigation, AnObstacleIsCutOutWhereItIsNow) {
    Town town;
    auto& cart = town.Create("Cart", {0, 6, 0}).Add<NavObstacle>();
    cart.size = {1, 2, 8};
    const auto isFree = [&](Vec3 point) {
        // A point is free when the nearest walkable point is that point itself.
        return glm::distance(town.navigation.NearestPoint(point).value(), point) < 0.01f;
    };
    // The turn lays the 8 long cart along the diagonal through (2, 2), about 2.8 from its middle
    // and so within its half length of 4, while (-2, 2) falls beside it.
    cart.GetObject().SetRotation(Euler(0, 45, 0));
    EXPECT_FALSE(isFree({2, 5, 2}));
    EXPECT_TRUE(isFree({-2, 5, 2}));

    for (int step = 0; step < 300; ++step) {
        cart.GetObject().SetPosition({step * 0.04f, 6, 0});
        // Asked after each small move, so a cut-out that is refreshed late or only after a larger
        // move would fail.
        ASSERT_FALSE(isFree({step * 0.04f, 5, 0}));
    }
    EXPECT_TRUE(isFree({2, 5, 2}));
    cart.carving = false;
    // The cart still stands at x = 11.96; it is the switched-off carving that frees the spot.
    EXPECT_TRUE(isFree({12, 5, 0}));
}

TEST(NavAgent, WalksAtItsSpeedStopsResumesAndHaltsAtItsStoppingDistance) {
    Town town;
    town.Box("Wall", {0, 6, 0}, {10, 2, 1});
    Object& object = town.Create("Agent", {0, 6, -10});
    auto& agent = object.Add<NavAgent>();
    // Holds the object 1 above the floor of 5, hence the height of 6 in the checks below.
    agent.baseOffset = 1;
    agent.stoppingDistance = 3;
    ASSERT_TRUE(agent.SetDestination({0, 5, 10}));
    town.Run(1s);
    EXPECT_NEAR(glm::length(agent.Velocity()), agent.speed, 0.01f);
    EXPECT_LT(Angle(object.Forward(), agent.Velocity()), 2);

    agent.Stop();
    town.Run(1s);
    const Vec3 halt = object.Position();
    town.Run(1s);
    // No tolerance at all: a stopped agent must not creep.
    EXPECT_THAT(object.Position(), IsWithin(0.0f, halt));

    agent.Resume();
    town.Run(10s);
    EXPECT_NEAR(glm::distance(object.Position(), Vec3(0, 6, 10)), 3, 0.1f);
    EXPECT_NEAR(object.Position().y, 6, 1e-3f);
}

TEST(NavAgent, CarriedByRootMotionReachesEveryDestinationAmongClutterBystandersAndTeleports) {
    // Fixed seeds make each town repeatable, and the failure message names the seed and the trip.
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        Town town;
        Random random(seed);
        const auto spot = [&] { return Vec3(random.Range(-17.0f, 17.0f), 5, random.Range(-17.0f, 17.0f)); };
        // Takes the end of a path from one fixed start, so the runner, the bystander and the goals
        // share connected ground. Clutter is centred at most 17 * 0.9 = 15.3 out and reaches 3
        // further, which leaves the start at z = -19 uncovered.
        const auto freeSpot = [&] { return town.navigation.FindPath({0, 5, -19}, spot()).corners.back(); };
        for (const float side : {-20.0f, 20.0f}) {
            town.Box("Wall", {side, 7, 0}, {0.2f, 4, 40});
            town.Box("Wall", {0, 7, side}, {40, 4, 0.2f});
        }
        for (int i = 0; i < 25; ++i) {
            const Vec3 size = i % 2 == 0 ? Vec3(2, 2, 2) : Vec3(6, 2, 0.1f);
            Object& clutter = town.Box("Clutter", spot() * Vec3(0.9f, 1, 0.9f) + kUp, size);
            clutter.SetRotation(Euler(0, random.Range(0.0f, 180.0f), 0));
        }
        Object& bystander = town.Character(freeSpot()).GetObject();
        NavAgent& runner = town.Runner(freeSpot());

        for (int trip = 0; trip < 25; ++trip) {
            ASSERT_TRUE(runner.SetDestination(spot()));
            // The jump comes after the destination is set, so the agent has to find its way anew
            // from a place its path never touched.
            if (trip % 5 == 0) runner.GetObject().SetPosition(freeSpot());
            // On every third trip the bystander stands right on the destination, and the runner
            // must still count as arrived.
            bystander.SetPosition(trip % 3 == 0 ? runner.Destination() : freeSpot());
            ASSERT_TRUE(town.Arrives(runner, 40s)) << "seed " << seed << ", trip " << trip;
        }
    }
}

TEST(NavAgent, GoesRoundSomebodyDeadAheadAndRoundAMovingCart) {
    Town town;
    town.Character({0, 5, -8});
    Object& cart = town.Create("Cart", {0, 6, 0});
    cart.Add<BoxCollider>().SetSize({6, 2, 2});
    cart.Add<NavObstacle>().size = {6, 2, 2};
    NavAgent& runner = town.Runner({0, 5, -15});
    runner.SetDestination({0, 5, 10});

    EXPECT_TRUE(town.RunUntil(
        [&] {
            // The cart drifts while the runner is on its way, so a path planned once around its
            // first place goes stale. The straight 25 would take 5 s at pace 5, which leaves 2 s
            // for both detours.
            cart.SetPosition(cart.Position() + Vec3(0.3f, 0, -0.3f) * float{World::kFrame});
            return glm::distance(runner.GetObject().Position(), Vec3(0, 5, 10)) < 1;
        },
        7s));
}

TEST(NavAgent, TakesAnotherWayWhenSomebodyStandsInTheDoor) {
    Town town;
    town.Box("Wall", {-11, 6, 0}, {19.6f, 2, 1});
    town.Box("Wall", {6, 6, 0}, {9.6f, 2, 1});
    // The walls leave a door from x = -1.2 to 1.2, and this proves that the direct way leads
    // through it. Once it is blocked, the way past the right wall's end at x = 10.8 is about 25
    // long, 5 s at pace 5.
    ASSERT_NEAR(town.navigation.FindPath({0, 5, -5}, {0, 5, 5}).Length(), 10, 0.1f);
    town.Character({0, 5, 0});
    NavAgent& runner = town.Runner({0, 5, -5});
    runner.SetDestination({0, 5, 5});

    EXPECT_TRUE(town.Arrives(runner, 12s));
    EXPECT_THAT(runner.GetObject().Position(), IsWithin(0.5f, Vec3(0, 5, 5)));
}

}  // namespace
}  // namespace railhead::test
