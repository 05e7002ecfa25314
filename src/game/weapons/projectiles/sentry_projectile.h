#pragma once

#include <cstdint>
#include <string>

#include "game/weapons/projectiles/straight_shot.h"

namespace railhead {

/// A bullet of a placed turret. Every client flies its own copy; only the owner's copy hurts, and books the
/// shot as a hit or a miss when it goes back into the projectile pool, 2 s after the shot. It stops at
/// whatever it touches first, a team-mate of the turret's owner included.
class SentryProjectile : public StraightShot {
public:
    struct Shot {
        float damage;
        std::uint8_t weapon;
        Vec3 position;
        Quat rotation;
        Vec3 ownerPosition;
        bool isMaster;
        /// The turret's, "Red" or "Blue".
        std::string team;
    };

    /// Places it at the muzzle and lets it fly.
    void Fire(const Shot& shot);

protected:
    void OnTriggerEnter(Collider& other) override;
    void AppendTo(ProjectilePool& pool) override;
};

}  // namespace railhead
