/*
 * Looks weapon bytes up in a list copied from the weapon index at creation. The static getters go
 * through the instance and give an empty result without one.
 */
#include "game/common/index_manager.h"

namespace railhead {

void IndexManager::OnCreate() {
    instance = this;
    if (weaponsIndex) weapons = weaponsIndex->weaponIndex;
}

const WeaponIndex* IndexManager::Find(std::uint8_t index) const {
    // With 12 entries, byte 11 finds the last and byte 12 gives null.
    return index < weapons.size() ? &weapons[index] : nullptr;
}

std::string IndexManager::GetWeaponName(std::uint8_t index) {
    const WeaponIndex* entry = instance ? instance->Find(index) : nullptr;
    return entry ? entry->weaponName : std::string();
}

const Picture* IndexManager::GetWeaponSprite(std::uint8_t index) {
    const WeaponIndex* entry = instance ? instance->Find(index) : nullptr;
    return entry ? entry->weaponSprite : nullptr;
}

std::string IndexManager::GetWeaponIcon(std::uint8_t index) {
    const WeaponIndex* entry = instance ? instance->Find(index) : nullptr;
    return entry ? entry->weaponIcon : std::string();
}

}  // namespace railhead
