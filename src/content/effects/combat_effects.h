#pragma once

#include "content/effects/streams.h"

// Each builder makes `root` an effect and returns the stream that plays and stops the whole of it.

namespace railhead {

/// How a gun's shots look.
struct Gunfire {
    /// Seconds between the shots of an automatic gun.
    float interval = 0.11f;
    /// How far tracers fly from the barrel's tip, and how many degrees they stray.
    float reach = 7.5f;
    float spread = 1.5f;
    /// What stops a tracer.
    LayerMask obstacles{Layer::Default};
    Heat heat = kGunpowder;
};

/// For a barrel's tip: a flash, a tracer and a spent case for every shot, from `Play` until `Stop`.
ParticleEffect& BuildMuzzleFlash(Object& root, const Gunfire& gunfire = {});

// These play once, each time their object is activated, and are over within two seconds.

/// A flash, smoke and a fan of pellets along the object's forward axis.
ParticleEffect& BuildShotgunBlast(Object& root, const Gunfire& gunfire = {.reach = 5, .spread = 9});
/// A bullet strikes scenery.
ParticleEffect& BuildImpact(Object& root, const Heat& heat = kGunpowder);
/// A bullet strikes a player.
ParticleEffect& BuildPlayerHit(Object& root);
/// About 2.5 units in radius; scale the object for another.
ParticleEffect& BuildExplosion(Object& root, const Heat& heat = kGunpowder);
/// A burst of light round a character's feet, as its ultimate begins.
ParticleEffect& BuildUltimateBurst(Object& root, const Heat& heat = kUltimateHeat);

/// Sparks that rise round a character and follow it, from `Play` until `Stop`.
ParticleEffect& BuildUltimateGlow(Object& root, const Heat& heat = kUltimateHeat);

}  // namespace railhead
