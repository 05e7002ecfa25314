#pragma once

namespace railhead {

class Object;
class Registry;
class Weapon;
struct GunPoints;

/// Gives an avatar, whose other parts are there, its flamethrower and its sounds.
Weapon& AddFlamethrower(Object& avatar);

/// Puts the normal and the ultimate flame, each with its damage stream, on a flamethrower model's nozzle.
void RigFlamethrower(Object& model, const GunPoints& points);

/// Registers the fire on a burning player, normal and ultimate, each stored inactive.
void RegisterFlames(Registry& registry);

}  // namespace railhead
