#pragma once

namespace railhead {

class Object;
class Weapon;
struct GunPoints;

/// Gives an avatar, whose other parts are there, the assault rifle with its aim line and its firing loop.
Weapon& AddAssaultRifle(Object& avatar);

/// Hangs a normal and an ultimate flash on a gun model's barrel and names its muzzle, for any automatic gun.
void RigAutomaticGun(Object& model, const GunPoints& points);

}  // namespace railhead
