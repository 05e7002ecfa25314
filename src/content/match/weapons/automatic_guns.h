#pragma once

namespace railhead {

class Object;
class Weapon;
struct GunPoints;

// Each gives an avatar, whose other parts are there, its automatic gun with the aim line and firing sound.
Weapon& AddAssaultRifle(Object& avatar);
Weapon& AddAk47(Object& avatar);
Weapon& AddMinigun(Object& avatar);
Weapon& AddButtercup(Object& avatar);
Weapon& AddBulldog(Object& avatar);

// Each names the muzzle of its gun's model and hangs the gun's normal and ultimate flashes on the barrel.
void RigAutomaticGun(Object& model, const GunPoints& points);
void RigAk47(Object& model, const GunPoints& points);
void RigMinigun(Object& model, const GunPoints& points);
void RigButtercup(Object& model, const GunPoints& points);
void RigBulldog(Object& model, const GunPoints& points);

}  // namespace railhead
