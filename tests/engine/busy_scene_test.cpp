/*
 * Runs the benchmark scene to check that a seed repeats it exactly and that it stops allocating
 * once it has settled. Both tests also check the scene's tallies, because a scene in which nothing
 * happened would pass too.
 */
#include "bench/busy_scene.h"

#include <gtest/gtest.h>

#include "engine/allocations.h"
#include "engine/physics/collider_tree.h"
#include "engine/physics/physics.h"
#include "support/world.h"

namespace railhead::test {
namespace {

using bench::BusyScene;

TEST(BusyScene, ASeedRepeatsItExactly) {
    const auto play = [](std::uint64_t seed) {
        World world({.seed = seed});
        const BusyScene scene(world.runtime);
        world.Run(10s);
        EXPECT_GT(scene.tally.collisions, 50);
        return std::pair(scene.BodyPositions(), scene.tally);
    };
    const auto first = play(7);
    // Another seed must differ, or the equality below would prove nothing.
    EXPECT_FALSE(first == play(8));
    EXPECT_TRUE(first == play(7));
}

TEST(BusyScene, ASteadyFrameAllocatesNothing) {
    World world;
    const BusyScene scene(world.runtime);
    // Gives buffers and pools time to reach their lasting size before counting starts.
    world.Run(10s);
    const BusyScene::Tally before = scene.tally;

    EXPECT_EQ(CountAllocations([&] { world.Run(20s); }), 0);
    // Collisions, triggers and routines all went on during the counted 20 seconds.
    EXPECT_GT(scene.tally.collisions, before.collisions);
    EXPECT_GT(scene.tally.triggerEnters, before.triggerEnters);
    EXPECT_GT(scene.tally.resumptions, before.resumptions);

    // The count does see Bullet's own allocator: inserting a leaf uses nothing else.
    ColliderTree tree;
    Collider& collider = *scene.bodies[0]->Get<Collider>();
    EXPECT_GT(CountAllocations([&] { tree.Insert(collider, {}); }), 0);
}

}  // namespace
}  // namespace railhead::test
