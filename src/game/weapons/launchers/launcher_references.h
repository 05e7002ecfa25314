#pragma once

#include "engine/core/behaviour.h"

namespace railhead {

/// What a launcher takes from its model: the muzzle, where every shot leaves from.
class LauncherReferences : public Behaviour {
public:
    Ref<Object> firePoint;
};

}  // namespace railhead
