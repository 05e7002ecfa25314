#pragma once

#include "engine/core/behaviour.h"

namespace railhead {

/// What the shotgun takes from its model: the muzzle, whose first child starts every pellet.
class ShotgunReferences : public Behaviour {
public:
    Ref<Object> firePoint;
};

}  // namespace railhead
