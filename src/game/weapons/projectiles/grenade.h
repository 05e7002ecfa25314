#pragma once

#include "game/weapons/projectiles/launched_projectile.h"

namespace railhead {

class SphereCollider;

/// A grenade in flight, which bounces until its fuse or a player ends it.
class Grenade : public LaunchedProjectile {
public:
    static constexpr float kTimeOut = 3.5f;
    /// The radius that a grenade shrinks to a moment after a bounce.
    static constexpr float kBouncedRadius = 0.073f;

    /// The fuse, in seconds.
    float delay = 2;
    Ref<SphereCollider> sphereCollider;
    /// The shooter's copy has already reported a contact that sets it off.
    bool collided = false;

protected:
    void OnCreate() override;
    void OnLaunch() override;
    void AfterExplosion() override;
    void OnCollisionEnter(const Collision& collision) override;
    void AppendTo(ProjectilePool& pool) override;

private:
    Routine _Fuse();
    Routine _Shrink();

    float templateRadius_ = 0;
};

}  // namespace railhead
