/*
 * Equips an avatar with either of two bows and registers the templates of two arrows. Both bows go
 * through one shared helper and differ only in component type and release sound; both arrows go
 * through another and differ only in resource name, model, trail width and the ultimate flag. The
 * fire point does not come with the weapon: it is set separately, when the bow's model is rigged.
 */
#include "content/match/weapons/bows.h"

#include "content/actors/character.h"
#include "content/match/weapons/projectile_template.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/assets.h"
#include "engine/core/registry.h"
#include "engine/core/runtime.h"
#include "engine/effects/ribbon.h"
#include "engine/model/model.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/view/model_objects.h"
#include "game/common/layers.h"
#include "game/weapons/bows/archer_references.h"
#include "game/weapons/bows/bow.h"
#include "game/weapons/projectiles/arrow.h"

namespace railhead {
namespace {

constexpr float kAimLineWidth = 0.05f;
/// A launch force of 20 on a mass of 1, without gravity: 20 units a second, flat.
constexpr float kThrust = 20;
constexpr Vec3 kArrowBox{0.12f, 0.12f, 0.8f};
// At 20 units a second, 0.3 seconds of trail makes a streak of about 6 units behind the arrow.
constexpr float kTrailSeconds = 0.3f;

template <class Kind>
Weapon& AddArcher(Object& avatar, const char* sound) {
    Object& aim = avatar.CreateChild("AimLine");
    Line& line = aim.Add<Line>([&](Line& added) {
        added.width = kAimLineWidth;
        added.startColour = kWhite;
        added.endColour = kWhite.WithAlpha(0);
    });
    // Only the line component is switched off; its child object stays active, so enabling the
    // component is enough to show the line.
    line.SetEnabled(false);
    Kind& bow = avatar.Add<Kind>();
    bow.lineRenderer = line;
    bow.shootSound.clip = LoadSound(sound);
    return bow;
}

void AddArrow(Registry& registry, const char* resource, bool ultimate) {
    registry.AddTemplate(resource, [ultimate](Object& root) {
        // Added before the arrow, whose setup below needs it. As a trigger it reports overlaps and
        // does not push what it meets.
        BoxCollider& box = root.Add<BoxCollider>([](BoxCollider& added) {
            added.SetSize(kArrowBox);
            added.SetTrigger(true);
        });
        const ProjectileLook look{.model = ultimate ? "projectiles/ultimate_arrow" : "projectiles/arrow",
                                  .trailSeconds = kTrailSeconds,
                                  .trailWidth = ultimate ? 0.14f : 0.1f,
                                  .ultimate = ultimate,
                                  .gravity = false};
        BuildProjectile<Arrow>(root, look, [&](Arrow& arrow) {
            arrow.boxCollider = box;
            arrow.thrust = kThrust;
            arrow.projectileSound.clip = LoadSound("weapons/arrow_whistle");
        });
        root.SetActive(false);
    });
}

}  // namespace

Weapon& AddBow(Object& avatar) {
    return AddArcher<Bow>(avatar, "weapons/bow_loose");
}

Weapon& AddAutobow(Object& avatar) {
    return AddArcher<Autobow>(avatar, "weapons/autobow_loose");
}

void RigBow(Object& model, const GunPoints& points) {
    model.Add<ArcherReferences>().firePoint = points.firePoint;
}

void RegisterArrows(Registry& registry) {
    AddArrow(registry, "projectiles/Arrow", false);
    AddArrow(registry, "projectiles/UltimateArrow", true);
}

}  // namespace railhead
