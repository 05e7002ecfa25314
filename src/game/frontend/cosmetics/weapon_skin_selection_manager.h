#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/instance.h"
#include "game/match/player/skin_list.h"

namespace railhead {

namespace ui {
class Text;
}

/// The weapon-skin browser. When the menu starts it publishes the stored choice of skins, from which every
/// client puts them on this player's weapons in a match.
// PENDING(wardrobe): the browser itself and the shop.
class WeaponSkinSelectionManager : public Behaviour {
public:
    static constexpr Instance<WeaponSkinSelectionManager> instance{};

    /// The saved choices, in the order in which their weapons were first chosen for.
    std::vector<WeaponSelection> weaponSkinSelections;
    /// Stays empty until the browser is built.
    Ref<ui::Text> coins;

    bool IsActive() const { return false; }
    void ToggleModel(bool /*toggle*/) {}
    void WeaponSkinSelection(const std::string& /*weaponName*/, int /*weaponIndex*/) {}

private:
    void OnCreate() override;
    void Start() override;

    /// Takes the account's stored choices and publishes them; without any, publishes nothing.
    void Load();
    void SaveToPhoton(const std::string& selections);
};

}  // namespace railhead
