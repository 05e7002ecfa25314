/*
 * Plays one seeded scene in two runtimes at once, on threads that share an Assets object, then
 * once more in a lone runtime with assets of its own. Both shared runs must end exactly as the
 * lone one did, so state leaking between runtimes can show up as a difference. Play builds its
 * scene, waits at the latch, and only then runs its frames.
 */
#include <gtest/gtest.h>

#include <future>
#include <latch>

#include "bench/busy_scene.h"
#include "engine/core/assets.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/character_controller.h"

namespace railhead::test {
namespace {

struct Outcome {
    std::vector<Vec3> bodies;
    bench::BusyScene::Tally tally;
    Vec3 walker{};

    // Compares positions without a tolerance, since the runs are meant to agree to the last bit.
    bool operator==(const Outcome&) const = default;
};

constexpr Vec3 kStart{-30, 5, -30};

/// Physics, routines, and a walker on a shared bake that passes a moving obstacle.
Outcome Play(std::shared_ptr<Assets> assets, std::latch& start) {
    Runtime runtime({.seed = 3, .assets = std::move(assets)});
    const Runtime::Scope scope(runtime);
    const bench::BusyScene scene(runtime);
    scene.scenery->Add<NavSurface>();
    scene.bodies[0]->Add<NavObstacle>();
    Object& walker = runtime.Instantiate("Walker", [](Object& root) {
        root.Add<CharacterController>().SetCenter(kUp);
        root.Add<NavAgent>();
    });

    // Holds each thread until the other has built its scene, so that the frames overlap. The
    // latch's count must equal the number of Play calls that share it.
    start.arrive_and_wait();
    walker.SetPosition(runtime.Use<Navigation>().NearestPoint(kStart).value());
    walker.Get<NavAgent>()->SetDestination({30, 5, 30});
    for (int frame = 0; frame < 600; ++frame) runtime.RunFrame(1.0 / 60);
    return {scene.BodyPositions(), scene.tally, walker.Position()};
}

TEST(TwoRuntimes, OnTwoThreadsPlayExactlyAsOneAlone) {
    const auto shared = std::make_shared<Assets>("");
    std::latch both(2);
    auto first = std::async(std::launch::async, Play, shared, std::ref(both));
    auto second = std::async(std::launch::async, Play, shared, std::ref(both));
    const std::array together{first.get(), second.get()};

    std::latch one(1);
    const Outcome alone = Play(std::make_shared<Assets>(""), one);
    // These two keep the comparison from passing on scenes where nothing happened. The walker's
    // goal is about 85 units from its start, so 15 shows real progress.
    EXPECT_GT(alone.tally.collisions, 0);
    EXPECT_GT(glm::distance(alone.walker, kStart), 15);
    for (const Outcome& outcome : together) EXPECT_TRUE(outcome == alone);
}

}  // namespace
}  // namespace railhead::test
