#pragma once

#include "engine/core/behaviour.h"

namespace railhead {

/// A thrown mini turret, which becomes a turret where it lands.
// PENDING(launchers)
class MiniSentry : public Behaviour {};

}  // namespace railhead
