#pragma once

#include "engine/core/behaviour.h"

namespace railhead {

/// The wobbling beam between a healing station, or the cart, and a player it serves.
// PENDING(stations)
class HealTether : public Behaviour {};

}  // namespace railhead
