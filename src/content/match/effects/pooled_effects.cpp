#include "content/match/effects/pooled_effects.h"

#include "content/effects/combat_effects.h"
#include "engine/core/registry.h"
#include "game/common/index_manager.h"
#include "game/match/effects/particle_callbacks.h"
#include "game/match/effects/particle_pool.h"

namespace railhead {
namespace {

/// Impacts come in streams; everything else seldom more than a few at once.
constexpr int kImpactStock = 20;
constexpr int kOtherStock = 6;

/// A template that waits, switched off, for its user to place it.
template <class Build>
Registry::TemplateBuilder Stored(Build build) {
    return [build](Object& root) {
        build(root);
        root.SetActive(false);
    };
}

void AddImpact(Registry& registry, const char* resource, const char* type, void (*look)(Object&)) {
    registry.AddTemplate(resource, Stored([type, look](Object& root) {
                             look(root);
                             root.Add<ParticleCallback>().type = type;
                         }));
}

template <class Callback>
void AddBlast(Registry& registry, const char* resource, bool ultimate,
              ParticleEffect& (*look)(Object&, bool)) {
    registry.AddTemplate(resource, Stored([ultimate, look](Object& root) {
                             look(root, ultimate);
                             if constexpr (requires(Callback callback) { callback.ultimate; }) {
                                 root.Add<Callback>().ultimate = ultimate;
                             } else {
                                 root.Add<Callback>();
                             }
                         }));
}

const Heat& HeatOf(bool ultimate) {
    return ultimate ? kUltimateHeat : kGunpowder;
}

const WeaponsIndexScriptableObject kWeaponsIndex{{
    {0, "assault_rifle"},
    {1, "shotgun"},
    {2, "grenade_launcher"},
    {3, "flamethrower"},
    {4, "bow"},
    {5, "sticky_launcher"},
    {6, "rocket_launcher"},
    {7, "minigun"},
    {8, "ultimate_flame"},
    {9, "burn"},
    {10, "out_of_bounds"},
    {11, "buttercup"},
    {12, "bulldog"},
    {13, "autobow"},
    {14, "melee"},
    {15, "sentry_gun"},
    {16, "sentry_launcher"},
    {17, "ak47"},
}};

}  // namespace

void RegisterPooledEffects(Registry& registry) {
    AddImpact(registry, "particles/ProjectileCollision", ParticleCallback::kProjectileCollision,
              [](Object& root) { BuildImpact(root); });
    AddImpact(registry, "particles/PlayerProjectileCollision", ParticleCallback::kPlayerProjectileCollision,
              [](Object& root) { BuildPlayerHit(root); });
    AddImpact(registry, "particles/ProjectileUltimateCollision",
              ParticleCallback::kProjectileUltimateCollison,
              [](Object& root) { BuildImpact(root, kUltimateHeat); });

    const auto explosion = [](Object& root, bool ultimate) -> ParticleEffect& {
        return BuildExplosion(root, HeatOf(ultimate));
    };
    const auto blast = [](Object& root, bool ultimate) -> ParticleEffect& {
        Gunfire gunfire{.reach = 5, .spread = 9};
        gunfire.heat = HeatOf(ultimate);
        return BuildShotgunBlast(root, gunfire);
    };
    AddBlast<ExplosionCallback>(registry, "particles/Explosion", false, explosion);
    AddBlast<ExplosionCallback>(registry, "particles/UltimateExplosion", true, explosion);
    AddBlast<DestroyExplosionCallback>(registry, "particles/DestroyExplosion", false, explosion);
    AddBlast<ShotgunParticlesCallback>(registry, "particles/ShotgunParticles", false, blast);
    AddBlast<ShotgunParticlesCallback>(registry, "particles/ShotgunUltimateParticles", true, blast);
}

ParticlePool& AddParticlePool(Object& root) {
    return root.Add<ParticlePool>([](ParticlePool& pool) {
        pool.numberOfProjectileCollisions = kImpactStock;
        pool.numberOfPlayerProjectileCollisions = kImpactStock;
        pool.numberOfProjectileUltimateCollisions = kImpactStock;
        pool.numberOfExplosions = kOtherStock;
        pool.numberOfUltimateExplosions = kOtherStock;
        pool.numberOfDestroyExplosions = kOtherStock;
        pool.numberOfShotgunParticles = kOtherStock;
        pool.numberOfShotgunUltimateParticles = kOtherStock;
        pool.numberOfHealTether = kOtherStock;
        pool.numberOfPayloadTether = kOtherStock;
        pool.numberOfSparkleGreens = kOtherStock;
    });
}

void AddWeaponIndex(Object& root) {
    root.Add<IndexManager>([](IndexManager& index) { index.weaponsIndex = &kWeaponsIndex; });
}

}  // namespace railhead
