#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/instance.h"

namespace railhead {

struct Picture;

/// What the weapon byte of a damage message stands for.
struct WeaponIndex {
    std::uint8_t weaponIndex = 0;
    std::string weaponName;
    /// Null where there is no icon.
    const Picture* weaponSprite = nullptr;
    /// The same icon by its picture's name, for the HUD's images; empty where there is none.
    std::string weaponIcon;
};

/// The weapon index, in byte order: entry n describes weapon byte n.
struct WeaponsIndexScriptableObject {
    std::vector<WeaponIndex> weaponIndex;
};

/// Turns weapon bytes into names and icons for statistics, the kill feed and rewards.
class IndexManager : public Behaviour {
public:
    static constexpr Instance<IndexManager> instance{};

    const WeaponsIndexScriptableObject* weaponsIndex = nullptr;
    std::vector<WeaponIndex> weapons;

    // A byte past the index comes from a peer that knows more weapons, or from a faulty one: it gets an empty
    // name and no icon, so that the hit or death it came with still counts.
    static std::string GetWeaponName(std::uint8_t index);
    static const Picture* GetWeaponSprite(std::uint8_t index);

private:
    void OnCreate() override;

    const WeaponIndex* Find(std::uint8_t index) const;

public:
    // For the kill feed's images, which show pictures by name.
    static std::string GetWeaponIcon(std::uint8_t index);
};

}  // namespace railhead
