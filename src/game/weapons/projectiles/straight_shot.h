#pragma once

#include "game/weapons/projectiles/launched_projectile.h"

namespace railhead {

class BoxCollider;

/// A launched projectile that hurts what it touches itself, with no explosion: the arrows and the turret's
/// bullet. The shooter's copy alone hurts, and books its flight as one hit or one miss when it goes back
/// into the pool; every copy stops and shows its impact where the kind says it stops.
class StraightShot : public LaunchedProjectile {
public:
    static constexpr float kLifetime = 2;

    /// This shot's damage, written at launch.
    float damage = 10;
    Ref<BoxCollider> boxCollider;
    Sound3D projectileSound;
    bool hasCollided = false;
    bool dealtDamage = false;
    /// Where the shooter stood at launch, named as the direction of every hit.
    Vec3 ownerPosition{};

    StraightShot();

protected:
    void OnLaunch() override;
    void OnDisable() override;

    /// On the shooter's copy: hurts `hit` if it is an opponent or the opponents' shield, turret or station.
    void Hurt(const Object& hit);
    /// Comes to rest where it is, unseen and untouchable, until its time is up.
    void Stop();
    void ShowImpact();
};

}  // namespace railhead
