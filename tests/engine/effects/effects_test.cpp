/*
 * Runs particle effects and a trail inside small worlds and judges them by the sprites, ribbon
 * points and events they give out. Sprites and points are looked at in worlds that are not
 * headless, while the stopped and collided events are also checked in headless ones, since game
 * logic may hang on them. Nothing moves until the world steps, so a test sets positions and
 * settings first, steps, and then reads.
 */
#include "engine/effects/effects.h"

#include <gmock/gmock.h>

#include "engine/physics/collider.h"
#include "support/world.h"

namespace railhead::test {
namespace {

const ParticleSettings kFlame{
    .emission = {.rate = 30, .duration = 0.25f, .loop = true}, .lifetime = {0.3f, 0.5f}, .speed = 20};

ParticleEffect& AddStream(Object& object, const ParticleSettings& settings) {
    return object.Add<ParticleEffect>([&](ParticleEffect& effect) { effect.settings = settings; });
}

std::vector<ParticleSprite> SpritesOf(const ParticleEffect& effect) {
    std::vector<ParticleSprite> sprites;
    effect.AppendSprites(sprites);
    return sprites;
}

TEST(Particles, AreBornAtTheSameRateWhateverTheFrameRate) {
    for (const int framesPerSecond : {10, 60, 144}) {
        World world({.headless = false});
        ParticleSettings settings = kFlame;
        // Longer than the run, so no particle dies and the sprites count all births.
        settings.lifetime = 100;
        settings.emission.burst = 5;
        const ParticleEffect& effect = AddStream(world.Create("Flame"), settings);

        for (int frame = 0; frame < 2.1 * framesPerSecond + 0.5; ++frame)
            world.runtime.RunFrame(1.0 / framesPerSecond);

        // Loops of 0.25 s begin at 0, 0.25 and so on up to 2.0, nine within 2.1 s, each with its
        // burst of 5; the steady rate adds about 30 * 2.1 = 63, and the tolerance of one takes up
        // rounding at the ends.
        EXPECT_NEAR(SpritesOf(effect).size(), 9 * 5 + 64, 1) << framesPerSecond;
    }
}

TEST(Particles, StayBehindUnlessTheyFollowTheirObject) {
    World world({.headless = false});
    Object& object = world.Create("Pooled");
    const ParticleEffect& smoke = AddStream(object, {.emission = {.burst = 1}});
    const ParticleEffect& aura = AddStream(object, {.emission = {.burst = 1}, .followsObject = true});

    // Placed only after its activation, as a pooled effect may be.
    object.SetPosition({1, 0, 0});
    // The burst must be born here, at x = 1, and not at the place where the object was created;
    // the next move then tells the two effects apart.
    world.Step();
    object.SetPosition({5, 0, 0});
    world.Step();

    EXPECT_EQ(SpritesOf(smoke).at(0).position.x, 1);
    EXPECT_EQ(SpritesOf(aura).at(0).position.x, 5);
}

TEST(Particles, AStoppedEffectReportsOnceAfterItsChildrenWithOrWithoutAWindow) {
    // Returns the frame numbers at which the root effect reported its stop, so that runs with and
    // without a window can be compared to the frame.
    const auto framesOfReports = [](bool headless) {
        World world({.headless = headless});
        Object& root = world.Create("Fire");
        ParticleEffect& fire = AddStream(root, kFlame);
        ParticleSettings lingering = kFlame;
        lingering.lifetime = {0.9f, 1.0f};
        // Smoke outlives the flame's own particles, so the root must wait for its child before it
        // reports.
        AddStream(root.CreateChild("Smoke"), lingering);
        std::vector<std::uint64_t> frames;
        fire.stopped.Subscribe(root, [&] { frames.push_back(world.runtime.GetClock().frame); });

        world.Step(60);
        fire.Stop();
        world.Step(120);
        fire.Play();
        world.Step(10);
        // Switching the object off cuts the second run short without a report; one would show up
        // as a second element in the list.
        root.SetActive(false);
        world.Step(120);

        // The world's generator still gives its very first number, so effects must draw their
        // chances from elsewhere; otherwise a purely visual change would shift the random numbers
        // the game gets.
        EXPECT_EQ(world.runtime.GetRandom().Next(), Random(RuntimeSettings().seed).Next());
        return frames;
    };

    EXPECT_THAT(framesOfReports(false),
                testing::ElementsAre(testing::AllOf(testing::Gt(110), testing::Lt(123))));
    EXPECT_EQ(framesOfReports(true), framesOfReports(false));
}

TEST(Particles, EachReportsTheFirstColliderOfItsLayersEvenWithoutAWindow) {
    World world;
    const auto wall = [&](const char* name, float z, Layer layer) {
        Object& object = world.Create(name, {0, 0, z});
        object.layer = layer;
        // At speed 100 a particle covers about 1.7 in a sixtieth of a second, far more than this
        // thickness of 0.05, so hits must be sought along the way and not just at the new
        // position.
        object.Add<BoxCollider>().SetSize({9, 9, 0.05f});
    };
    wall("Ignored", 1, Layer{1});
    wall("Near", 3, Layer::Default);
    wall("Far", 4, Layer::Default);
    Object& object = world.Create("Jet");
    ParticleEffect& jet =
        AddStream(object, {.emission = {.burst = 3}, .speed = 100, .collidesWith = {Layer::Default}});
    std::vector<std::string> hits;
    jet.collided.Subscribe(object,
                           [&](Collider& collider, Vec3) { hits.push_back(collider.GetObject().name); });

    world.Step(10);
    EXPECT_THAT(hits, testing::ElementsAre("Near", "Near", "Near"));
    EXPECT_FALSE(jet.IsPlaying());

    // The first hit switches the object off, and the other two particles of the burst must then
    // stay silent: 3 hits from before plus 1 makes 4.
    jet.collided.Subscribe(object, [&](Collider&, Vec3) { object.SetActive(false); });
    jet.Play();
    world.Step(10);
    EXPECT_EQ(hits.size(), 4);
}

TEST(Trail, CoversTheRecentWayAndDoesNotBridgeAJumpAfterClearing) {
    World world({.headless = false});
    Object& rocket = world.Create("Rocket");
    Trail& trail = rocket.Add<Trail>();
    trail.lifetime = 0.5f;
    const auto flyAndMeasure = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            rocket.SetPosition(rocket.Position() + kForward * 0.1f);
            world.Step();
        }
        std::vector<RibbonPoint> points;
        trail.AppendPoints(points);
        return glm::distance(points.at(0).position, points.back().position);
    };

    // Half a second holds 30 steps of 0.1, so the trail stays about 3 long however far the rocket
    // has flown.
    EXPECT_NEAR(flyAndMeasure(100), 3, 0.25f);
    trail.Clear();
    rocket.SetPosition({50, 0, 0});
    // Six points have five gaps of 0.1 between them; had the jump been bridged, the length would
    // be about 50.
    EXPECT_NEAR(flyAndMeasure(6), 0.5f, 0.01f);
}

}  // namespace
}  // namespace railhead::test
