#pragma once

#include "engine/core/math.h"
#include "game/weapons/projectiles/launched_projectile.h"

namespace railhead {

class ParticleEffect;

/// A sticky grenade, which holds on to what it hits until it is set off. It has no time-out.
class StickyGrenade : public LaunchedProjectile {
public:
    /// The blinking of a stuck grenade, for the shooter and his opponents.
    Ref<ParticleEffect> glow;
    Colour teamColour;
    Colour enemyColour;
    bool stuck = false;

protected:
    void OnCreate() override;
    void OnLaunch() override;
    void OnTriggerEnter(Collider& other) override;
    void AppendTo(ProjectilePool& pool) override;

private:
    void StickTo(Object& surface);
    void ShowGlow(bool shown);
};

}  // namespace railhead
