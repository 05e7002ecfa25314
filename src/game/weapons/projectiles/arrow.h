#pragma once

#include "engine/core/behaviour.h"

namespace railhead {

/// An arrow in flight, of the bow or the automatic bow.
// PENDING(launchers)
class Arrow : public Behaviour {};

}  // namespace railhead
