/*
 * Fits an avatar with a shotgun and names the muzzle on the gun's model. `AddShotgun` makes the
 * aim line first and then hands it to the weapon, while `RigShotgun` works on the model alone and
 * needs no avatar.
 */
#include "content/match/weapons/shotgun.h"

#include "content/actors/character.h"
#include "engine/effects/ribbon.h"
#include "game/weapons/guns/shotgun.h"
#include "game/weapons/guns/shotgun_references.h"

namespace railhead {
namespace {

constexpr float kAimLineWidth = 0.08f;
/// The pellets fan out a tenth of a unit for each unit forward, and reach 5.5.
constexpr float kSpread = 0.1f;
constexpr float kDeployableDamage = 20;
constexpr float kUltimateDeployableDamage = 30;

}  // namespace

Weapon& AddShotgun(Object& avatar) {
    Object& aim = avatar.CreateChild("AimLine");
    Line& line = aim.Add<Line>([](Line& added) {
        added.width = kAimLineWidth;
        added.startColour = kWhite.WithAlpha(kShotgun.normalAlpha);
        added.endColour = kWhite.WithAlpha(kShotgun.normalAlpha);
    });
    // The line starts disabled, so it stays unseen until it is enabled through the reference that
    // the weapon gets below.
    line.SetEnabled(false);
    Shotgun& shotgun = avatar.Add<Shotgun>([](Shotgun& added) {
        added.spreadAngle = kSpread;
        added.range = kShotgun.range;
        added.damage = kDeployableDamage;
        added.ultimateDamage = kUltimateDeployableDamage;
    });
    shotgun.lineRenderer = line;
    return shotgun;
}

void RigShotgun(Object& model, const GunPoints& points) {
    model.Add<ShotgunReferences>().firePoint = points.firePoint;
}

}  // namespace railhead
