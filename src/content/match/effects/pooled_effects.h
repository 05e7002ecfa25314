#pragma once

namespace railhead {

class Object;
class ParticlePool;
class Registry;

/// Registers the effect templates of the pool's kinds that the guns and explosions use, each stored
/// inactive with the callback that returns it.
void RegisterPooledEffects(Registry& registry);

/// Makes `root` the map scene's effect pool, with a stock of each kind that `RegisterPooledEffects` knows.
ParticlePool& AddParticlePool(Object& root);

/// Makes `root` the map scene's weapon index.
void AddWeaponIndex(Object& root);

}  // namespace railhead
