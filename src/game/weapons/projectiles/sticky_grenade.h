#pragma once

#include "engine/core/behaviour.h"

namespace railhead {

/// A sticky grenade, which holds on to what it hits until it is set off.
// PENDING(launchers)
class StickyGrenade : public Behaviour {};

}  // namespace railhead
