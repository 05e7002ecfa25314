#include "game/frontend/cosmetics/weapon_skin_selection_manager.h"

#include <algorithm>

#include "base/log.h"
#include "game/backend/gateway/play_fab_manager.h"
#include "online/rooms/rooms_client.h"

namespace railhead {

void WeaponSkinSelectionManager::OnCreate() {
    if (!instance) instance = this;
}

void WeaponSkinSelectionManager::Start() {
    Load();
}

void WeaponSkinSelectionManager::Load() {
    const PlayFabManager* gateway = PlayFabManager::instance.Get();
    const std::optional<std::string> record =
        gateway ? gateway->Record(records::kWeaponSelections) : std::nullopt;
    if (!record) return;
    const std::optional<WeaponSelections> stored = WeaponSelections::Read(*record);
    if (!stored) return log::Warning("The stored weapon skins are unreadable; every weapon wears its own");
    for (const WeaponSelection& entry : stored->weaponSkinSelections) {
        const auto known = std::ranges::find(weaponSkinSelections, entry.weapon, &WeaponSelection::weapon);
        if (known == weaponSkinSelections.end()) {
            weaponSkinSelections.push_back(entry);
        } else {
            known->selection = entry.selection;
        }
    }
    SaveToPhoton(WeaponSelections{.weaponSkinSelections = weaponSkinSelections}.Text());
}

void WeaponSkinSelectionManager::SaveToPhoton(const std::string& selections) {
    Rooms().LocalPlayer().SetProperty(look_properties::kWeaponSelections, selections);
}

}  // namespace railhead
