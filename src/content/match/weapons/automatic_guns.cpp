#include "content/match/weapons/automatic_guns.h"

#include <algorithm>
#include <cmath>

#include "content/actors/character.h"
#include "content/effects/combat_effects.h"
#include "engine/audio/audio_clip.h"
#include "engine/effects/ribbon.h"
#include "game/common/layers.h"
#include "game/weapons/guns/ak47.h"
#include "game/weapons/guns/assault_rifle.h"
#include "game/weapons/guns/assault_rifle_references.h"
#include "game/weapons/guns/bulldog.h"
#include "game/weapons/guns/buttercup.h"
#include "game/weapons/guns/minigun.h"

namespace railhead {
namespace {

constexpr float kAimLineWidth = 0.06f;
/// Degrees that the tracers of a gun that shoots straight stray all the same.
constexpr float kTracerStray = 1.5f;

// Each gun's flame, so that its bursts can be told from the others': the carbine's runs red, the rotary
// gun's pale, the scatter gun's green-gold.
constexpr Heat kCarbinePowder{Colour::Hex(0xFFEBD6), Colour::Hex(0xFF6A2A), Colour::Hex(0xC01E16)};
constexpr Heat kRotaryPowder{Colour::Hex(0xFFFFFF), Colour::Hex(0xFFF0B8), Colour::Hex(0xFFB347)};
constexpr Heat kFlowerPowder{Colour::Hex(0xFFFDE6), Colour::Hex(0xF7E13C), Colour::Hex(0x8CC63F)};

template <class Gun>
Weapon& AddGun(Object& avatar, const char* loop) {
    Object& aim = avatar.CreateChild("AimLine");
    Line& line = aim.Add<Line>();
    line.SetEnabled(false);
    Gun& gun = avatar.Add<Gun>();
    line.width = kAimLineWidth;
    line.startColour = kWhite.WithAlpha(gun.Profile().normalAlpha);
    line.endColour = kWhite.WithAlpha(0.4f);
    gun.lineRenderer = line;
    // A blasting gun has no loop: each blast brings its own sound.
    if (loop) {
        gun.shootLayer.clip = LoadSound(loop);
        gun.shootLayer.loop = true;
    }
    return gun;
}

/// Names the muzzle, and hangs a flash in `heat` and an ultimate one on the barrel unless the gun blasts.
void RigGun(Object& model, const GunPoints& points, const GunProfile& profile, const Heat& heat) {
    Ref<ParticleEffect> flash;
    Ref<ParticleEffect> ultimateFlash;
    if (!profile.blasts) {
        Object& tip = points.barrelTip ? *points.barrelTip : model;
        // Tracers stop at what the shots themselves would hit, and stray as far as they do.
        const float stray = std::max(profile.spread.x, profile.spread.y);
        const Gunfire normal{.interval = profile.interval,
                             .reach = profile.range,
                             .spread = kTracerStray + glm::degrees(std::atan(stray)),
                             .obstacles = kShotMask,
                             .heat = heat};
        Gunfire ultimate = normal;
        ultimate.heat = kUltimateHeat;
        flash = BuildMuzzleFlash(tip.CreateChild("MuzzleFlash"), normal);
        ultimateFlash = BuildMuzzleFlash(tip.CreateChild("MuzzleFlashUltimate"), ultimate);
    }
    model.Add<AssaultRifleReferences>([&](AssaultRifleReferences& references) {
        references.firePoint = points.firePoint;
        references.muzzleFlash = flash;
        references.muzzleFlashUltimate = ultimateFlash;
    });
}

}  // namespace

Weapon& AddAssaultRifle(Object& avatar) {
    return AddGun<AssaultRifle>(avatar, "weapons/assault_rifle_burst");
}

Weapon& AddAk47(Object& avatar) {
    return AddGun<AK47>(avatar, "weapons/ak47_burst");
}

Weapon& AddMinigun(Object& avatar) {
    return AddGun<Minigun>(avatar, "weapons/minigun_burst");
}

Weapon& AddButtercup(Object& avatar) {
    return AddGun<Buttercup>(avatar, "weapons/buttercup_burst");
}

Weapon& AddBulldog(Object& avatar) {
    return AddGun<Bulldog>(avatar, nullptr);
}

void RigAutomaticGun(Object& model, const GunPoints& points) {
    RigGun(model, points, kAssaultRifle, kGunpowder);
}

void RigAk47(Object& model, const GunPoints& points) {
    RigGun(model, points, kAk47, kCarbinePowder);
}

void RigMinigun(Object& model, const GunPoints& points) {
    RigGun(model, points, kMinigun, kRotaryPowder);
}

void RigButtercup(Object& model, const GunPoints& points) {
    RigGun(model, points, kButtercup, kFlowerPowder);
}

void RigBulldog(Object& model, const GunPoints& points) {
    RigGun(model, points, kBulldog, kGunpowder);
}

}  // namespace railhead
