#pragma once

namespace railhead {

class Object;
class ProjectilePool;
class Registry;
class Weapon;
struct GunPoints;

/// The thrown mini sentry's size: it comes to rest with its middle this far above the ground.
inline constexpr float kMiniSentryRadius = 0.2f;

// Each gives an avatar, whose other parts are there, its launcher with the aim line or arc and its sounds.
Weapon& AddRocketLauncher(Object& avatar);
Weapon& AddGrenadeLauncher(Object& avatar);
Weapon& AddStickyGrenadeLauncher(Object& avatar);
Weapon& AddSentryLauncher(Object& avatar);

/// Names a launcher model's muzzle, for any launcher.
void RigLauncher(Object& model, const GunPoints& points);

/// Registers the rockets, grenades and sticky grenades, normal and ultimate, and the thrown mini sentry, each
/// stored inactive.
void RegisterLauncherProjectiles(Registry& registry);

/// Makes `root` the map scene's projectile pool, with a stock of each kind that is registered.
ProjectilePool& AddProjectilePool(Object& root);

}  // namespace railhead
