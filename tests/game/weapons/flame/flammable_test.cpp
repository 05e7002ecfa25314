#include "game/weapons/flame/flammable.h"

#include <gtest/gtest.h>

#include "engine/effects/particle_effect.h"
#include "support/world.h"

namespace railhead::test {
namespace {

TEST(Flammable, BurnsForItsDelayAndPuttingItOutForgetsTheEndThatLightingItPlanned) {
    World world;
    Object& crate = world.Create("Crate");
    Object& fire = crate.CreateChild("Flame");
    ParticleEffect& flame = fire.Add<ParticleEffect>([](ParticleEffect& added) {
        added.settings = {.emission = {.rate = 20, .duration = 1, .loop = true}, .lifetime = 0.2f};
    });
    fire.SetActive(false);
    Flammable& flammable = crate.Add<Flammable>([&](Flammable& added) { added.flame = flame; });
    world.Step();

    flammable.LightFlames();
    EXPECT_TRUE(fire.IsActiveSelf());
    world.Run(2.8s);
    flammable.LightFlames();
    EXPECT_TRUE(flame.IsPlaying());
    // Out at 3 s from the first lighting; the second, while it burned, planned nothing.
    world.Run(0.5s);
    EXPECT_FALSE(flame.IsPlaying());

    // Put out early and lit again: the first lighting's end would have come at 3 s.
    flammable.LightFlames();
    world.Run(1s);
    flammable.ExtinguishFlames();
    world.Run(0.5s);
    EXPECT_FALSE(flame.IsPlaying());
    flammable.LightFlames();
    world.Run(2.3s);
    EXPECT_TRUE(flame.IsPlaying());
    world.Run(1s);
    EXPECT_FALSE(flame.IsPlaying());
}

}  // namespace
}  // namespace railhead::test
