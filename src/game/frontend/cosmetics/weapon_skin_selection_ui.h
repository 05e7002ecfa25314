#pragma once

#include "engine/core/behaviour.h"

namespace railhead {

/// One skin's tile in the weapon-skin browser.
// PENDING(wardrobe)
class WeaponSkinSelectionUI : public Behaviour {
public:
    void SetIsUnlocked(bool /*unlocked*/) {}
};

}  // namespace railhead
