#pragma once

#include "engine/core/behaviour.h"

namespace railhead {

/// A rocket in flight, which explodes on what it hits.
// PENDING(launchers)
class Rocket : public Behaviour {};

}  // namespace railhead
