#pragma once

#include <string_view>

#include "engine/core/layer.h"

namespace railhead {

class Physics;

namespace layers {

/// Walls and cover.
inline constexpr Layer kDefault = Layer::Default;
/// A team's avatars and deployables.
inline constexpr Layer kRed{1};
inline constexpr Layer kBlue{2};
inline constexpr Layer kDestroyable{3};
inline constexpr Layer kGround{4};
/// Volumes that only the teams can enter: bounds, healing zones and pickups.
inline constexpr Layer kZone{5};
/// The trigger of something about to be placed, which feels for what is in its way.
inline constexpr Layer kPreview{6};
/// Projectiles hit what is solid and pass through one another.
inline constexpr Layer kProjectile{7};

/// Everything that a shot can hit.
inline constexpr LayerMask kSolid{kDefault, kRed, kBlue, kDestroyable, kGround};

/// The layer of "Red" or "Blue"; `kDefault` for any other name.
constexpr Layer OfTeam(std::string_view team) {
    if (team == "Red") return kRed;
    return team == "Blue" ? kBlue : kDefault;
}

/// Tells a runtime's physics which layers meet.
void SetUpCollisions(Physics& physics);

}  // namespace layers
}  // namespace railhead
