/*
 * Puts together the particle effects of combat: shots, impacts, hits, explosions and the light of
 * an ultimate. A builder wraps its root in a Streams, takes ready settings from it, changes some
 * fields and hands them to Add, then returns the root's own stream through Whole. The order of the
 * Add calls matters twice: the first stream lands on the root and stands for the effect, and later
 * ones are drawn over earlier ones. Builders share no changing state; a gun's look comes in
 * through Gunfire and Heat.
 */
#include "content/effects/combat_effects.h"

namespace railhead {
namespace {

using Form = ParticleLook::Form;
using Origin = ParticleSource::Shape;

constexpr float kTracerSpeed = 48;
constexpr float kFlashSeconds = 0.06f;
constexpr Colour kPaleDust = Colour::Hex(0xFFFAEE);
constexpr Colour kDust = Colour::Hex(0xFBE6C2);
constexpr Colour kSoot = Colour::Hex(0x524C4E);
constexpr Colour kAsh = Colour::Hex(0xBCBAC0);
constexpr Colour kSplinter = Colour::Hex(0x5E3B25);
constexpr Colour kBrass = Colour::Hex(0xFFC83D);
constexpr Heat kSting{Colour::Hex(0xFFFFFF), Colour::Hex(0xFFB09A), Colour::Hex(0xE8283C)};

/// A flame that stands on the muzzle and points down the barrel.
ParticleSettings Tongue(const Streams& streams, Colour colour, float length) {
    ParticleSettings tongue = streams.Flash("tongue", colour, length, kFlashSeconds);
    // The shift grows with the length: a flame of 1.5 has its source 1.35 ahead of the muzzle, one
    // of 0.95 only 0.855.
    tongue.source.offset = kForward * length * 0.9f;
    // It needs a speed only to have a direction.
    tongue.speed = 1;
    tongue.sizeOverLife = {{0, 1}, {1, 0.75f}};
    tongue.followsObject = true;
    tongue.look.form = Form::Streak;
    return tongue;
}

// Turns stock sparks into shots that fly straight and end at the gun's reach. The shotgun takes
// nine of them and then varies their speed and size.
ParticleSettings Tracers(const Streams& streams, int count, const Gunfire& gunfire) {
    ParticleSettings tracers = streams.Sparks(count, gunfire.heat, kTracerSpeed);
    // The whole source is replaced, so the small sphere set by Sparks goes too and only the spread
    // angle remains.
    tracers.source = {.angle = gunfire.spread};
    // Reach becomes a lifetime: 7.5 units at 48 a second take about 0.156 seconds. This needs a
    // constant speed, hence no gravity or drag below. A caller that changes the speed afterwards
    // changes the reach as well.
    tracers.lifetime = gunfire.reach / kTracerSpeed;
    tracers.size = 0.28f;
    tracers.sizeOverLife = Curve(1);
    tracers.colourOverLife = {{0, gunfire.heat.core}, {1, Lerp(gunfire.heat.core, gunfire.heat.flame, 0.6f)}};
    tracers.gravity = 0;
    tracers.drag = 0;
    tracers.collidesWith = gunfire.obstacles;
    tracers.collisionRadius = 0.02f;
    tracers.look.streakSeconds = 0.045f;
    return tracers;
}

}  // namespace

ParticleEffect& BuildMuzzleFlash(Object& root, const Gunfire& gunfire) {
    Streams streams(root);
    // Makes a stream give one particle per shot interval, over and over. It replaces the emission
    // that the settings came with and turns off playing on enable, so that shots wait for Play.
    // The shared interval keeps flash, tracer and case in step.
    const auto everyShot = [&](std::string name, ParticleSettings settings) -> Object& {
        settings.emission = {.burst = 1, .duration = gunfire.interval, .loop = true};
        settings.playOnEnable = false;
        return streams.Add(std::move(name), std::move(settings)).GetObject();
    };

    ParticleSettings star = streams.Flash("burst", gunfire.heat.flame, {0.7f, 1.0f}, kFlashSeconds);
    star.source.offset = kForward * 0.12f;
    star.followsObject = true;
    ParticleSettings spentCase = streams.Debris(1, kBrass, 0.15f, {2.5f, 4});
    spentCase.source = {.angle = 20};

    // The long rim-coloured flame comes first and so sits on the root; the shorter core is added
    // later to be drawn over it.
    everyShot("Flame", Tongue(streams, gunfire.heat.rim, 1.5f));
    everyShot("Star", star);
    everyShot("Core", Tongue(streams, gunfire.heat.core, 0.95f));
    everyShot("Tracer", Tracers(streams, 1, gunfire));
    // The pose moves and turns the case's stream alone, because it is on a child. On the first
    // stream it would move the root, and the whole effect with it.
    everyShot("Case", spentCase).SetLocalPose({{0.1f, 0, -0.9f}, Euler(-45, 95, 0)});
    return streams.Whole();
}

ParticleEffect& BuildShotgunBlast(Object& root, const Gunfire& gunfire) {
    Streams streams(root);
    ParticleSettings star = streams.Flash("burst", gunfire.heat.flame, 1.6f, 0.09f);
    star.source.offset = kForward * 0.45f;
    ParticleSettings pellets = Tracers(streams, 9, gunfire);
    // The lifetime stays at reach / 48, so slower pellets stop short. With a reach of 5 it is
    // about 0.104 seconds, and speeds of 31.2 to 48 end 3.25 to 5 units out.
    pellets.speed = {0.65f * kTracerSpeed, kTracerSpeed};
    pellets.size = {0.14f, 0.2f};
    pellets.look.streakSeconds = 0.03f;
    ParticleSettings smoke = streams.Puffs(6, Gradient(kPaleDust), {0.3f, 0.55f}, {2, 8}, {0.35f, 0.6f});
    smoke.source = {.radius = 0.1f, .angle = 22, .offset = kForward * 0.4f};
    smoke.emission.delay = 0.04f;

    streams.Add("Flame", Tongue(streams, gunfire.heat.rim, 2.6f));
    streams.Add("Star", star);
    streams.Add("Core", Tongue(streams, gunfire.heat.core, 1.8f));
    streams.Add("Pellets", pellets);
    streams.Add("Smoke", smoke);
    return streams.Whole();
}

ParticleEffect& BuildImpact(Object& root, const Heat& heat) {
    Streams streams(root);
    streams.Add("Dust", streams.Puffs(4, {{0, kPaleDust}, {1, kDust}}, {0.35f, 0.6f}, {1, 3}, {0.3f, 0.55f}));
    streams.Add("Splinters", streams.Debris(3, kSplinter, {0.12f, 0.2f}, {3, 6}));
    streams.Add("Flash", streams.Flash("burst", heat.flame, {1.1f, 1.5f}, 0.08f));
    streams.Add("Sparks", streams.Sparks(4, heat, {5, 10}));
    return streams.Whole();
}

ParticleEffect& BuildPlayerHit(Object& root) {
    Streams streams(root);
    // The red rim is wider than the white core drawn over it and outlasts it by 0.03 seconds, so
    // the hit ends in red.
    streams.Add("Rim", streams.Flash("burst", kSting.rim, {1.9f, 2.3f}, 0.13f));
    streams.Add("Core", streams.Flash("burst", kSting.core, {1.2f, 1.4f}, 0.1f));
    streams.Add("Sparks", streams.Sparks(7, kSting, {7, 12}));
    return streams.Whole();
}

ParticleEffect& BuildExplosion(Object& root, const Heat& heat) {
    Streams streams(root);
    // The last colour is the rim mixed 70 percent towards soot, so the fire darkens into the smoke
    // that follows.
    const Gradient burning{
        {0, heat.core}, {0.2f, heat.flame}, {0.55f, heat.rim}, {1, Lerp(heat.rim, kSoot, 0.7f)}};
    ParticleSettings fire = streams.Puffs(14, burning, {1.1f, 2.1f}, {4, 12}, {0.3f, 0.6f});
    fire.drag = 7;
    ParticleSettings smoke =
        streams.Puffs(12, {{0, kSoot}, {0.7f, kAsh}}, {0.8f, 1.6f}, {3, 8}, {0.8f, 1.4f});
    // Smoke waits until the 0.09-second flash is over, while the fire still burns. It is also the
    // last to go: 0.14 plus at most 1.4 seconds makes 1.54, within the promised two.
    smoke.emission.delay = 0.14f;
    smoke.gravity = -9;
    ParticleSettings dust =
        streams.Puffs(14, {{0, kPaleDust}, {1, kDust}}, {0.5f, 0.85f}, {9, 12}, {0.45f, 0.75f});
    dust.source = {.shape = Origin::Ring, .radius = 0.6f};
    // Stock puffs drift upward; without gravity the dust keeps to the way its ring throws it.
    dust.gravity = 0;
    ParticleSettings wave = streams.Wave(heat.core, 5.6f, 0.24f);
    wave.source.offset = kUp * 0.12f;
    wave.look.form = Form::Flat;
    ParticleSettings sparks = streams.Sparks(14, heat, {14, 24});
    sparks.source.shape = Origin::Dome;
    sparks.lifetime = {0.3f, 0.55f};
    sparks.size = {0.18f, 0.28f};
    ParticleSettings flash = streams.Flash("burst", heat.core, 4.6f, 0.09f);
    flash.source.offset = kUp * 1.1f;

    streams.Add("Fire", fire);
    streams.Add("Smoke", smoke);
    streams.Add("Dust", dust);
    streams.Add("Debris", streams.Debris(10, kSplinter, {0.2f, 0.4f}, {7, 12}));
    streams.Add("Wave", wave);
    streams.Add("Sparks", sparks);
    streams.Add("Flash", flash);
    return streams.Whole();
}

ParticleEffect& BuildUltimateBurst(Object& root, const Heat& heat) {
    Streams streams(root);
    ParticleSettings wave = streams.Wave(heat.flame, 3.2f, 0.3f);
    wave.source.offset = kUp * 0.1f;
    wave.look.form = Form::Flat;
    ParticleSettings sparks = streams.Sparks(18, heat, {6, 11});
    sparks.source = {.shape = Origin::Ring, .radius = 0.5f};
    // Negative gravity lifts these sparks, where the stock ones fall.
    sparks.gravity = -6;
    ParticleSettings flash = streams.Flash("burst", heat.core, 2.6f, 0.12f);
    flash.source.offset = kUp * 1.0f;
    streams.Add("Wave", std::move(wave));
    streams.Add("Sparks", std::move(sparks));
    streams.Add("Flash", std::move(flash));
    return streams.Whole();
}

ParticleEffect& BuildUltimateGlow(Object& root, const Heat& heat) {
    Streams streams(root);
    // The burst count is 0 because the emission below replaces it with a steady rate. At 26 a
    // second, living 0.5 to 0.9 seconds, some 13 to 23 sparks are up at once.
    ParticleSettings rising = streams.Sparks(0, heat, {1.2f, 2.4f});
    rising.emission = {.rate = 26, .duration = 1, .loop = true};
    rising.source = {.shape = Origin::Ring, .radius = 0.65f};
    rising.lifetime = {0.5f, 0.9f};
    rising.gravity = -3;
    rising.drag = 1;
    rising.followsObject = true;
    // Alpha starts and ends at 0, so puffs fade in and out instead of popping while the stream
    // loops.
    ParticleSettings haze = streams.Puffs(
        0, {{0, heat.flame.WithAlpha(0)}, {0.3f, heat.flame.WithAlpha(0.45f)}, {1, heat.rim.WithAlpha(0)}},
        {0.45f, 0.8f}, {0.4f, 0.9f}, {0.5f, 0.8f});
    haze.emission = {.rate = 10, .duration = 1, .loop = true};
    haze.source = {.shape = Origin::Ring, .radius = 0.55f};
    haze.followsObject = true;
    streams.Add("Rising", std::move(rising));
    streams.Add("Haze", std::move(haze));
    return streams.Whole();
}

}  // namespace railhead
