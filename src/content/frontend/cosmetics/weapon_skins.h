#pragma once

namespace railhead {

class Scene;

/// The weapon-skin browser, which the operator picker opens in the menu. Build it after the persistent
/// canvas, whose operator pictures it keeps showing the equipped skins.
void BuildWeaponSkins(Scene& scene);

}  // namespace railhead
