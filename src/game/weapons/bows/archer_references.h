#pragma once

#include "engine/core/behaviour.h"

namespace railhead {

/// What a bow takes from its model: the nock, where every arrow leaves from.
class ArcherReferences : public Behaviour {
public:
    Ref<Object> firePoint;
};

}  // namespace railhead
