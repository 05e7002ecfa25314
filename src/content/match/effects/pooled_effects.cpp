/*
 * Registers the templates for a match's short-lived combat effects and sets up the objects that
 * use them. Each template pairs a look, built by the combat effects code, with a callback
 * component that carries its type or its ultimate flag, and is left switched off. The Add helpers
 * differ in what they pass to the look: nothing, the ultimate flag or the ultimate heat.
 * AddParticlePool then sets how many of each effect the pool stocks, and AddWeaponIndex gives the
 * index manager the table of weapon ids, names and icons.
 */
#include "content/match/effects/pooled_effects.h"

#include "content/effects/combat_effects.h"
#include "engine/core/registry.h"
#include "game/common/index_manager.h"
#include "game/match/effects/particle_callbacks.h"
#include "game/match/effects/particle_pool.h"
#include "game/weapons/launchers/explosion_damage.h"

namespace railhead {
namespace {

/// Impacts come in streams; everything else seldom more than a few at once.
constexpr int kImpactStock = 20;
constexpr int kOtherStock = 6;

/// A template that waits, switched off, for its user to place it.
template <class Build>
Registry::TemplateBuilder Stored(Build build) {
    // Captures `build` by value, because the registry runs the builder after this function has
    // returned. Switching off comes last, once the look and its callback are both on the object.
    return [build](Object& root) {
        build(root);
        root.SetActive(false);
    };
}

// The lambda keeps the `type` pointer and not a copy of the text, so pass a constant that lasts as
// long as the registry. `look` is a plain function pointer, which rules out lambdas that capture.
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
                             // Decided at compile time for each callback type: one with an
                             // `ultimate` member is given the flag, any other is merely added. The
                             // look gets the flag in both cases, so the heat is right even where
                             // the callback does not know it.
                             if constexpr (requires(Callback callback) { callback.ultimate; }) {
                                 root.Add<Callback>().ultimate = ultimate;
                             } else {
                                 root.Add<Callback>();
                             }
                         }));
}

// These effects belong to ultimates alone, so the heat is fixed here and no flag is passed.
void AddUltimateEffect(Registry& registry, const char* resource, const char* type,
                       ParticleEffect& (*look)(Object&, const Heat&)) {
    registry.AddTemplate(resource, Stored([type, look](Object& root) {
                             look(root, kUltimateHeat);
                             root.Add<UltimateParticleCallback>().particleType = type;
                         }));
}

// Returns a reference to one of two shared constants, and the effects below take their heat from
// it.
const Heat& HeatOf(bool ultimate) {
    return ultimate ? kUltimateHeat : kGunpowder;
}

// Each row's id equals its place in the table, from 0 to 17, so a new entry belongs at the end
// with the next number. Some rows are causes of damage and not weapons, such as "burn" and
// "out_of_bounds". IndexManager holds a pointer to this table, so it has to last as long as the
// program.
const WeaponsIndexScriptableObject kWeaponsIndex{{
    {0, "assault_rifle", nullptr, "icons/gun"},
    {1, "shotgun", nullptr, "icons/gun"},
    {2, "grenade_launcher", nullptr, "icons/grenade"},
    {3, "flamethrower", nullptr, "icons/flame"},
    {4, "bow", nullptr, "icons/bow"},
    {5, "sticky_launcher", nullptr, "icons/sticky"},
    {6, "rocket_launcher", nullptr, "icons/rocket"},
    {7, "minigun", nullptr, "icons/gun"},
    {8, "ultimate_flame", nullptr, "icons/flame"},
    {9, "burn", nullptr, "icons/flame"},
    {10, "out_of_bounds", nullptr, "icons/skull"},
    {11, "buttercup", nullptr, "icons/gun"},
    {12, "bulldog", nullptr, "icons/gun"},
    {13, "autobow", nullptr, "icons/crossbow"},
    {14, "melee", nullptr, "icons/melee"},
    {15, "sentry_gun", nullptr, "icons/turret"},
    {16, "sentry_launcher", nullptr, "icons/turret"},
    {17, "ak47", nullptr, "icons/gun"},
}};

}  // namespace

void RegisterPooledEffects(Registry& registry) {
    // The small lambdas adapt the builders to the plain signature that AddImpact takes: they drop
    // any result and settle the heat, which is named only for the ultimate impact.
    AddImpact(registry, "particles/ProjectileCollision", ParticleCallback::kProjectileCollision,
              [](Object& root) { BuildImpact(root); });
    AddImpact(registry, "particles/PlayerProjectileCollision", ParticleCallback::kPlayerProjectileCollision,
              [](Object& root) { BuildPlayerHit(root); });
    AddImpact(registry, "particles/ProjectileUltimateCollision",
              ParticleCallback::kProjectileUltimateCollison,
              [](Object& root) { BuildImpact(root, kUltimateHeat); });

    // These looks capture nothing, so that they convert to the function pointer AddBlast expects.
    // The written return type matters as well: without it the lambda would return the effect by
    // value and no longer fit.
    const auto explosion = [](Object& root, bool ultimate) -> ParticleEffect& {
        return BuildExplosion(root, HeatOf(ultimate));
    };
    const auto blast = [](Object& root, bool ultimate) -> ParticleEffect& {
        Gunfire gunfire{.reach = 5, .spread = 9};
        gunfire.heat = HeatOf(ultimate);
        return BuildShotgunBlast(root, gunfire);
    };
    // The same look as `explosion`, but with a component that deals damage, which gets the
    // ultimate flag too. Choosing between the two decides whether an explosion hurts or is only
    // seen.
    const auto launcherExplosion = [](Object& root, bool ultimate) -> ParticleEffect& {
        ParticleEffect& look = BuildExplosion(root, HeatOf(ultimate));
        root.Add<ExplosionDamage>([&](ExplosionDamage& damage) { damage.ultimate = ultimate; });
        return look;
    };
    // Uses the shotgun's builder with other numbers: a reach of 1.5 instead of 5 and a spread of
    // 20 instead of 9, so a short, wide burst.
    const auto sparks = [](Object& root, bool ultimate) -> ParticleEffect& {
        Gunfire gunfire{.reach = 1.5f, .spread = 20};
        gunfire.heat = HeatOf(ultimate);
        return BuildShotgunBlast(root, gunfire);
    };
    // Each normal and ultimate pair shares its callback and look, and only the flag differs. It
    // must agree with the name, since nothing checks one against the other.
    AddBlast<ExplosionCallback>(registry, "particles/Explosion", false, launcherExplosion);
    AddBlast<ExplosionCallback>(registry, "particles/UltimateExplosion", true, launcherExplosion);
    AddBlast<SparksParticleCallback>(registry, "particles/Sparks", false, sparks);
    AddBlast<SparksParticleCallback>(registry, "particles/SparksUltimate", true, sparks);
    // Takes the plain explosion, so this effect carries no ExplosionDamage.
    AddBlast<DestroyExplosionCallback>(registry, "particles/DestroyExplosion", false, explosion);
    AddBlast<ShotgunParticlesCallback>(registry, "particles/ShotgunParticles", false, blast);
    AddBlast<ShotgunParticlesCallback>(registry, "particles/ShotgunUltimateParticles", true, blast);

    // Blue and Red look the same here; the type on the callback is what tells them apart.
    AddUltimateEffect(registry, "particles/UltimateBlue", UltimateParticleCallback::kBlue, BuildUltimateGlow);
    AddUltimateEffect(registry, "particles/UltimateRed", UltimateParticleCallback::kRed, BuildUltimateGlow);
    AddUltimateEffect(registry, "particles/UltimateActivate", UltimateParticleCallback::kActivate,
                      BuildUltimateBurst);
}

// The stock is counted for each kind: three kinds of impact at 20 and fourteen others at 6 come to
// 144 effects. Raising either constant therefore multiplies across its whole group.
ParticlePool& AddParticlePool(Object& root) {
    return root.Add<ParticlePool>([](ParticlePool& pool) {
        pool.numberOfProjectileCollisions = kImpactStock;
        pool.numberOfPlayerProjectileCollisions = kImpactStock;
        pool.numberOfProjectileUltimateCollisions = kImpactStock;
        pool.numberOfExplosions = kOtherStock;
        pool.numberOfUltimateExplosions = kOtherStock;
        pool.numberOfDestroyExplosions = kOtherStock;
        pool.numberOfSparks = kOtherStock;
        pool.numberOfSparksUltimate = kOtherStock;
        pool.numberOfShotgunParticles = kOtherStock;
        pool.numberOfShotgunUltimateParticles = kOtherStock;
        pool.numberOfHealTether = kOtherStock;
        pool.numberOfPayloadTether = kOtherStock;
        pool.numberOfSparkleGreens = kOtherStock;
        pool.numberOfUltimateBlues = kOtherStock;
        pool.numberOfUltimateActivates = kOtherStock;
        pool.numberOfFire = kOtherStock;
        pool.numberOfUltimateFire = kOtherStock;
    });
}

void AddWeaponIndex(Object& root) {
    // Hands over the address of the constant table, so every index manager set up this way reads
    // the same rows and none owns them.
    root.Add<IndexManager>([](IndexManager& index) { index.weaponsIndex = &kWeaponsIndex; });
}

}  // namespace railhead
