#pragma once

#include "game/weapons/projectiles/launched_projectile.h"

namespace railhead {

class MiniSentryGun;
class SphereCollider;

/// A thrown mini turret. It flies like any launched shot and never goes off: at its first touch of the
/// ground the shooter's copy becomes a networked `MiniSentryGun` and waits, switched off, in its launcher's
/// registry until it is recalled; the other copies go straight back into the pool.
class MiniSentry : public LaunchedProjectile {
public:
    static constexpr char kTurretResource[] = "MiniSentryGun";
    /// Each axis of the launch spin is a whole number below this.
    static constexpr int kSpinLimit = 500;

    Ref<SphereCollider> sphereCollider;
    /// On the shooter's copy, the turret it has become.
    Ref<Object> miniSentry;
    Ref<MiniSentryGun> miniSentryGun;
    bool collided = false;

    /// Back into the pool; on the shooter's copy its turret goes for every client, without an explosion.
    void ReturnToPool() override;

protected:
    void OnCreate() override;
    void OnLaunch() override;
    void OnCollisionEnter(const Collision& collision) override;
    void AppendTo(ProjectilePool& pool) override;
    bool IsOut() const override { return parked_ || LaunchedProjectile::IsOut(); }

private:
    void Land();

    /// Landed on the shooter's client: switched off, yet still its launcher's and not the pool's.
    bool parked_ = false;
};

}  // namespace railhead
