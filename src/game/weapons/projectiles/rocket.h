#pragma once

#include "game/weapons/projectiles/launched_projectile.h"

namespace railhead {

class BoxCollider;

/// A rocket in flight, which explodes on what it hits. An exploded rocket stays hidden until its time is up.
class Rocket : public LaunchedProjectile {
public:
    static constexpr float kTimeOut = 3;

    Sound3D projectileSound;
    Ref<BoxCollider> boxCollider;
    /// The shooter's copy has already reported its contact.
    bool collided = false;

protected:
    void OnCreate() override;
    void OnLaunch() override;
    void AfterExplosion() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;
    void AppendTo(ProjectilePool& pool) override;
};

}  // namespace railhead
