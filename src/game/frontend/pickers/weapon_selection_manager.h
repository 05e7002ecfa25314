#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/instance.h"

namespace railhead {

/// The operator picker.
// PENDING(progress)
class WeaponSelectionManager : public Behaviour {
public:
    static constexpr Instance<WeaponSelectionManager> instance{};

    void ToggleWeaponSelection(bool /*toggle*/, bool /*back*/) {}

    /// Marks the operator of this name as the one in play.
    void CurrentSelection(std::string name) { currentSelection = std::move(name); }

    std::string currentSelection;
};

}  // namespace railhead
