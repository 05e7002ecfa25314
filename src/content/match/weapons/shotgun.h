#pragma once

namespace railhead {

class Object;
class Weapon;
struct GunPoints;

/// Gives an avatar, whose other parts are there, the shotgun with its aim line and its blast sound.
Weapon& AddShotgun(Object& avatar);

/// Names the shotgun model's muzzle.
void RigShotgun(Object& model, const GunPoints& points);

}  // namespace railhead
