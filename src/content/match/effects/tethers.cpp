/*
 * Builds the templates for two beams and one looping particle effect, and registers them by path.
 * Both beams come from one builder and differ only in colour, so a change to the width or the wave
 * shows in both. Each builder fills the root it is given and then switches it off.
 */
#include "content/match/effects/tethers.h"

#include "content/effects/streams.h"
#include "engine/core/registry.h"
#include "engine/effects/ribbon.h"
#include "game/weapons/stations/heal_tether.h"

namespace railhead {
namespace {

constexpr Colour kHealing = Colour::Hex(0x6CF58E);
constexpr Colour kPayloadBeam = Colour::Hex(0xFFD23E);
constexpr float kBeamWidth = 0.2f;
// From near white through the beam's own green to a dark green, so the sparkle matches the healing
// beam.
constexpr Heat kGreenSparks{Colour::Hex(0xF2FFF4), kHealing, Colour::Hex(0x2E9E4F)};

void BuildTether(Object& root, Colour colour) {
    root.Add<Line>([&](Line& line) {
        line.width = kBeamWidth;
        line.startColour = colour;
        line.endColour = colour.WithAlpha(0.75f);
    });
    root.Add<HealTether>([](HealTether& tether) {
        tether.segments = 20;
        tether.curveSize = 3;
        tether.scrollSpeed = 2;
        tether.animSpeed = 3;
        tether.heightAdjustment = 1;
        // A sine along the beam, fading over the bounce and vanishing at both ends.
        tether.curve = Curve{{0, 0}, {0.25f, 1}, {0.5f, 0}, {0.75f, -1}, {1, 0}};
        tether.effectOverTime = Curve{{0, 1}, {1, 0}};
        tether.curveEffectOverDistance = Curve{{0, 0}, {0.5f, 1}, {1, 0}};
    });
    root.SetActive(false);
}

/// Green motes that rise round a player for as long as it is shown.
void BuildSparkleGreen(Object& root) {
    Streams streams(root);
    ParticleSettings motes =
        streams.Puffs(0, {{0, kGreenSparks.core}, {0.4f, kGreenSparks.flame}, {1, kGreenSparks.rim}},
                      {0.1f, 0.2f}, {0.4f, 1}, {0.6f, 1});
    motes.source = {.shape = ParticleSource::Shape::Sphere, .radius = 0.7f};
    motes.emission.rate = 16;
    motes.emission.duration = 1;
    // Looping keeps new motes coming until the object is switched off.
    motes.emission.loop = true;
    // Negative, so the motes drift up instead of falling.
    motes.gravity = -2;
    streams.Add("Motes", motes);
    root.SetActive(false);
}

}  // namespace

void RegisterTethers(Registry& registry) {
    // The registry passes only a root, so a lambda supplies the colour.
    registry.AddTemplate("particles/HealTether", [](Object& root) { BuildTether(root, kHealing); });
    registry.AddTemplate("particles/PayloadTether", [](Object& root) { BuildTether(root, kPayloadBeam); });
    registry.AddTemplate("particles/SparkleGreen", BuildSparkleGreen);
}

}  // namespace railhead
