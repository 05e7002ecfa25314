#pragma once

#include "engine/core/behaviour.h"

namespace railhead {

/// A shot of the placeable sentry turret.
// PENDING(launchers)
class SentryProjectile : public Behaviour {};

}  // namespace railhead
