#pragma once

namespace railhead {

class Registry;

/// The heal beams of the stations and the cart, and the sparkle round a player who is being healed: stored
/// inactive, for the effect pool to hand out.
void RegisterTethers(Registry& registry);

}  // namespace railhead
