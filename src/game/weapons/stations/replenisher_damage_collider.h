#pragma once

#include "engine/core/behaviour.h"

namespace railhead {

class replenisher;

/// Marks the body of a base station, which the shots of its opponents hit.
class ReplenisherDamageCollider : public Behaviour {
public:
    Ref<replenisher> rep;
};

}  // namespace railhead
