#pragma once

#include "engine/core/behaviour.h"

namespace railhead {

/// A grenade in flight, which bounces until its fuse or a player ends it.
// PENDING(launchers)
class Grenade : public Behaviour {};

}  // namespace railhead
