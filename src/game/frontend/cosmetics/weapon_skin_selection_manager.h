#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/instance.h"

namespace railhead {

namespace ui {
class Text;
}

/// The weapon-skin browser.
// PENDING(wardrobe)
class WeaponSkinSelectionManager : public Behaviour {
public:
    static constexpr Instance<WeaponSkinSelectionManager> instance{};

    Ref<ui::Text> coins;

    bool IsActive() const { return false; }
    void ToggleModel(bool /*toggle*/) {}
    void WeaponSkinSelection(const std::string& /*weaponName*/, int /*weaponIndex*/) {}
};

}  // namespace railhead
