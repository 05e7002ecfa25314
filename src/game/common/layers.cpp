/*
 * Limits which layers zones, placement previews and projectiles meet.
 */
#include "game/common/layers.h"

#include "engine/physics/physics.h"

namespace railhead::layers {

void SetUpCollisions(Physics& physics) {
    physics.SetLayerMeetsOnly(kZone, {kRed, kBlue});
    // Ground would otherwise stand in the way of everything placed on it.
    physics.SetLayerMeetsOnly(kPreview, kSolid.Without(kGround));
    physics.SetLayerMeetsOnly(kProjectile, kSolid);
}

}  // namespace railhead::layers
