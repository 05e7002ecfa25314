#pragma once

namespace railhead {

class Object;
class Registry;
class Weapon;
struct GunPoints;

// Each gives an avatar, whose other parts are there, its bow with the aim line and its sounds.
Weapon& AddBow(Object& avatar);
Weapon& AddAutobow(Object& avatar);

/// Names a bow model's nock, for either bow.
void RigBow(Object& model, const GunPoints& points);

/// Registers the arrow and the ultimate arrow, each stored inactive.
void RegisterArrows(Registry& registry);

}  // namespace railhead
