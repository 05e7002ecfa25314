#include "content/match/weapons/automatic_guns.h"

#include "content/actors/character.h"
#include "content/effects/combat_effects.h"
#include "engine/audio/audio_clip.h"
#include "engine/effects/ribbon.h"
#include "game/common/layers.h"
#include "game/weapons/guns/assault_rifle.h"
#include "game/weapons/guns/assault_rifle_references.h"

namespace railhead {
namespace {

constexpr float kAimLineWidth = 0.06f;
constexpr char kRifleBurst[] = "weapons/assault_rifle_burst";

}  // namespace

Weapon& AddAssaultRifle(Object& avatar) {
    Object& aim = avatar.CreateChild("AimLine");
    Line& line = aim.Add<Line>([](Line& added) {
        added.width = kAimLineWidth;
        added.startColour = kWhite;
        added.endColour = kWhite.WithAlpha(0.4f);
    });
    line.SetEnabled(false);
    AssaultRifle& rifle = avatar.Add<AssaultRifle>();
    rifle.lineRenderer = line;
    rifle.shootLayer.clip = LoadSound(kRifleBurst);
    rifle.shootLayer.loop = true;
    return rifle;
}

void RigAutomaticGun(Object& model, const GunPoints& points) {
    Object& tip = points.barrelTip ? *points.barrelTip : model;
    // Tracers stop at what the shots themselves would hit.
    const Gunfire normal{
        .interval = kAssaultRifle.interval, .reach = kAssaultRifle.range, .obstacles = kShotMask};
    Gunfire ultimate = normal;
    ultimate.heat = kUltimateHeat;
    ParticleEffect& flash = BuildMuzzleFlash(tip.CreateChild("MuzzleFlash"), normal);
    ParticleEffect& ultimateFlash = BuildMuzzleFlash(tip.CreateChild("MuzzleFlashUltimate"), ultimate);
    model.Add<AssaultRifleReferences>([&](AssaultRifleReferences& references) {
        references.firePoint = points.firePoint;
        references.muzzleFlash = flash;
        references.muzzleFlashUltimate = ultimateFlash;
    });
}

}  // namespace railhead
