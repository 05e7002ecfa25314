#pragma once

#include "game/match/damage/weapon_bytes.h"
#include "game/weapons/projectiles/straight_shot.h"

namespace railhead {

/// An arrow in flight, of the bow or the automatic bow. It flies on through players, hurting the opponents
/// among them on the shooter's copy, stops at anything else, and returns to the projectile pool two seconds
/// after it left.
class Arrow : public StraightShot {
public:
    /// The shooter's actor number.
    int owner = 0;

    Arrow() { weapon = weapon_bytes::kBow; }

protected:
    void OnTriggerEnter(Collider& other) override;
    void AppendTo(ProjectilePool& pool) override;
};

}  // namespace railhead
