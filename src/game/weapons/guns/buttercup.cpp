/*
 * Weakens a shot's rolled damage with distance, by whole-number division.
 */
#include "game/weapons/guns/buttercup.h"

#include <algorithm>

namespace railhead {

float Buttercup::DamageAt(const CastHit& hit) const {
    const int steps = static_cast<int>(std::clamp(hit.distance, 1.0f, 7.0f));
    // A roll of 12.8 at 3.6 units gives 12 / 3 = 4.
    return static_cast<float>(static_cast<int>(dmg) / steps);
}

}  // namespace railhead
