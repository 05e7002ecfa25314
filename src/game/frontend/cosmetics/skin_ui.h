#pragma once

#include "engine/core/behaviour.h"

namespace railhead {

/// One item's tile in the customizer.
// PENDING(wardrobe)
class SkinUI : public Behaviour {
public:
    void Unlock() {}
};

}  // namespace railhead
