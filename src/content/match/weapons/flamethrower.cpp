#include "content/match/weapons/flamethrower.h"

#include "content/actors/character.h"
#include "content/effects/streams.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/registry.h"
#include "engine/effects/particle_effect.h"
#include "game/common/layers.h"
#include "game/weapons/flame/fire.h"
#include "game/weapons/flame/flame_thrower.h"
#include "game/weapons/flame/flame_thrower_references.h"
#include "game/weapons/flame/flamethrower_fire.h"
#include "game/weapons/flame/flamethrower_particle_collisions.h"
#include "game/weapons/flame/flammable.h"

namespace railhead {
namespace {

using Origin = ParticleSource::Shape;

/// The jet reaches five units: its damage stream flies at 10 for half a second.
constexpr float kJetSpeed = 10;
constexpr float kJetSeconds = 0.5f;
constexpr float kJetAngle = 6;
/// What a damage particle dies on; the players' and the deployables' colliders are reported.
constexpr LayerMask kFlameMeets{layers::kDefault, layers::kGround, layers::kRed, layers::kBlue,
                                layers::kDestroyable};
constexpr Colour kSoot = Colour::Hex(0x2A211C);
constexpr Heat kFlameHeat{Colour::Hex(0xFFF6C8), Colour::Hex(0xFF9A1F), Colour::Hex(0xD8380E)};
constexpr Heat kUltimateFlameHeat{Colour::Hex(0xFFFFFF), Colour::Hex(0x8FE3FF), Colour::Hex(0x3A5BFF)};
/// Round the burning player's body, and how high.
constexpr float kBodyRadius = 0.35f;
constexpr Vec3 kBodyHeight{0, 0.9f, 0};

Gradient Burning(const Heat& heat) {
    return {{0, heat.core}, {0.25f, heat.flame}, {0.6f, heat.rim}, {1, kSoot}};
}

/// The visible jet: tongues of flame that widen and darken as they go, and a few sparks.
ParticleEffect& BuildFlame(Object& root, const Heat& heat) {
    Streams streams(root);
    ParticleSettings tongues = streams.Puffs(0, Burning(heat), {0.35f, 0.6f}, {kJetSpeed * 0.9f, kJetSpeed},
                                             {kJetSeconds * 0.8f, kJetSeconds});
    tongues.emission = {.rate = 70, .duration = 1, .loop = true};
    tongues.source = {.shape = Origin::Cone, .radius = 0.05f, .angle = kJetAngle};
    tongues.sizeOverLife = {{0, 0.3f}, {0.5f, 1.6f}, {1, 2.4f}};
    tongues.gravity = -3;
    tongues.drag = 0.6f;
    tongues.playOnEnable = false;
    ParticleSettings sparks = streams.Sparks(0, heat, {8, 12});
    sparks.emission = {.rate = 25, .duration = 1, .loop = true};
    sparks.source = {.shape = Origin::Cone, .radius = 0.05f, .angle = kJetAngle * 2};
    sparks.gravity = 3;
    sparks.playOnEnable = false;
    ParticleEffect& whole = streams.Add("Tongues", tongues);
    streams.Add("Sparks", sparks);
    return whole;
}

/// Unseen particles along the jet that report what they meet; walls stop them, and with them the damage.
ParticleEffect& BuildDamageStream(Object& root) {
    ParticleSettings stream{
        .emission = {.rate = 40, .duration = 1, .loop = true},
        .source = {.shape = Origin::Cone, .radius = 0.1f, .angle = kJetAngle},
        .lifetime = kJetSeconds,
        .speed = kJetSpeed,
        .size = 0,
        .colourOverLife = Gradient(kWhite.WithAlpha(0)),
        .playOnEnable = false,
        .collidesWith = kFlameMeets,
        .collisionRadius = 0.25f,
    };
    return root.Add<ParticleEffect>([&](ParticleEffect& effect) { effect.settings = std::move(stream); });
}

/// One flame and its damage stream under the nozzle; the damage plays and stops with the flame.
std::pair<ParticleEffect*, ParticleEffect*> AddFlame(Object& nozzle, const char* name, const Heat& heat) {
    Object& flameObject = nozzle.CreateChild(name);
    ParticleEffect& flame = BuildFlame(flameObject, heat);
    Object& damageObject = flameObject.CreateChild("Damage");
    ParticleEffect& damage = BuildDamageStream(damageObject);
    damageObject.Add<FlamethrowerParticleCollisions>();
    return {&flame, &damage};
}

/// Flames that lick up round a burning player and follow him.
ParticleEffect& BuildBurning(Object& root, const Heat& heat) {
    Streams streams(root);
    ParticleSettings flames = streams.Puffs(0, Burning(heat), {0.25f, 0.45f}, {1, 2}, {0.4f, 0.7f});
    flames.emission = {.rate = 30, .duration = 1, .loop = true};
    flames.source = {.shape = Origin::Sphere, .radius = kBodyRadius, .offset = kBodyHeight};
    flames.gravity = -6;
    flames.drag = 2;
    flames.followsObject = true;
    return streams.Add("Flames", flames);
}

void AddFire(Registry& registry, const char* resource, bool ultimate) {
    registry.AddTemplate(resource, [ultimate](Object& root) {
        BuildBurning(root, ultimate ? kUltimateFlameHeat : kFlameHeat);
        root.Add<Fire>([&](Fire& fire) { fire.ultimate = ultimate; });
        root.SetActive(false);
    });
}

/// A prop's fire, out until the scene lights it, and out again by itself a few seconds later.
void AddFlammable(Registry& registry) {
    registry.AddTemplate("props/Flammable", [](Object& root) {
        Object& flameObject = root.CreateChild("Flame");
        ParticleEffect& flame = BuildBurning(flameObject, kFlameHeat);
        flameObject.SetActive(false);
        root.Add<Flammable>().flame = flame;
    });
}

}  // namespace

Weapon& AddFlamethrower(Object& avatar) {
    FlameThrower& flamethrower = avatar.Add<FlameThrower>();
    flamethrower.aimSound.clip = LoadSound("weapons/flame_ignite");
    flamethrower.flameSound.clip = LoadSound("weapons/flame_roar");
    return flamethrower;
}

void RigFlamethrower(Object& model, const GunPoints& points) {
    // From the muzzle, which every model has at the same place, so that no flame has an edge in reach.
    Object& nozzle = *points.firePoint;
    const auto [flame, damage] = AddFlame(nozzle, "Flame", kFlameHeat);
    const auto [ultimateFlame, ultimateDamage] = AddFlame(nozzle, "UltimateFlame", kUltimateFlameHeat);
    Object& sweep = nozzle.CreateChild("FlameCollider");
    sweep.Add<FlamethrowerFire>();
    sweep.SetActive(false);
    model.Add<FlameThrowerReferences>([&](FlameThrowerReferences& references) {
        references.flameThrower = *flame;
        references.flameThrowerUltimate = *ultimateFlame;
        references.damageParticles = *damage;
        references.damageParticlesUltimate = *ultimateDamage;
        references.flameCollider = sweep;
    });
}

void RegisterFlames(Registry& registry) {
    AddFire(registry, "particles/Fire", false);
    AddFire(registry, "particles/UltimateFire", true);
    AddFlammable(registry);
}

}  // namespace railhead
