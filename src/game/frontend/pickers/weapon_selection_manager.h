#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/instance.h"

namespace railhead {

/// The operator picker.
// PENDING(progress)
class WeaponSelectionManager : public Behaviour {
public:
    static constexpr Instance<WeaponSelectionManager> instance{};

    void ToggleWeaponSelection(bool /*toggle*/, bool /*back*/) {}
};

}  // namespace railhead
