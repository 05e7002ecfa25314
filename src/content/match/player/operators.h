#pragma once

#include <span>

namespace railhead {

class Object;
class Registry;
class Weapon;
struct GunPoints;

/// What sets one operator's avatar apart from the others.
struct OperatorKit {
    /// Its avatar is the template "operators/<name>", and its weapon's model the template "weapons/<name>".
    const char* name;
    /// Its name in the weapon index and the statistics, and that of the file in models/weapons/.
    const char* weapon;
    float ammo = 100;
    /// Adds the weapon's behaviour to the avatar, whose other parts are there by then. The references and
    /// sound records of the `Weapon` base are wired afterwards.
    Weapon& (*addWeapon)(Object& avatar) = nullptr;
    /// Adds to the bare model what `Weapon::SetWeaponReferences` takes from it: muzzle effects and the like.
    void (*rigModel)(Object& model, const GunPoints& points) = nullptr;
};

std::span<const OperatorKit> Operators();

/// Registers every operator's avatar and weapon model, and the shield and the pick that they all carry.
void RegisterOperators(Registry& registry);

}  // namespace railhead
