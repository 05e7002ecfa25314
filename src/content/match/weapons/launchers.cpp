/*
 * Equips avatars with four kinds of launcher, registers the templates of what they fire, and
 * stocks the pool that holds those projectiles. The launchers share one helper and differ in
 * component type, line width and shot sound. Each projectile template follows the same path: its
 * collider first, then the common projectile build with a look that depends on the ultimate flag,
 * then changes to the rigid body where the kind bounces, and last the switch to inactive. The
 * muzzle is set apart from the weapon, when the launcher's model is rigged.
 */
#include "content/match/weapons/launchers.h"

#include "content/actors/character.h"
#include "content/effects/combat_effects.h"
#include "content/effects/streams.h"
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
#include "game/match/projectile_pool.h"
#include "game/weapons/launchers/grenade_launcher.h"
#include "game/weapons/launchers/launcher_references.h"
#include "game/weapons/launchers/rocket_launcher.h"
#include "game/weapons/launchers/sentry_launcher.h"
#include "game/weapons/launchers/sticky_grenade_launcher.h"
#include "game/weapons/projectiles/grenade.h"
#include "game/weapons/projectiles/mini_sentry.h"
#include "game/weapons/projectiles/rocket.h"
#include "game/weapons/projectiles/sticky_grenade.h"

namespace railhead {
namespace {

constexpr float kAimLineWidth = 0.07f;
constexpr float kArcWidth = 0.09f;
/// Ten of each kind is more than a launcher's reload lets out at once.
constexpr int kProjectileStock = 10;

constexpr float kRocketScale = 0.5f;
constexpr Vec3 kRocketBox{0.3f, 0.3f, 1.1f};
constexpr float kGrenadeRadius = 0.15f;
// Shared by the grenades and the thrown mini sentry, so a change here alters how both rebound.
constexpr float kGrenadeBounce = 0.4f;
constexpr float kStickyRadius = 0.12f;
constexpr float kMiniSentryAngularDrag = 3;
// Given to the bouncing and the sticky grenades, whose bodies keep the zero angular drag they are
// built with; the mini sentry gets no torque here.
constexpr Vec3 kSpin{0, 0, 1000};
constexpr float kTrailSeconds = 0.35f;
constexpr float kRocketTrailSeconds = 0.6f;
constexpr Colour kStickyTeamGlow = Colour::Hex(0x49D3FF);
constexpr Colour kStickyEnemyGlow = Colour::Hex(0xFF3B30);

/// A template that waits, switched off, for its user to place it.
template <class Build>
Registry::TemplateBuilder Stored(Build build) {
    // The builder is captured by value because the returned function outlives this call. Switching
    // off comes after the build, so that every child and component is in place by then.
    return [build](Object& root) {
        build(root);
        root.SetActive(false);
    };
}

// `Kind` must be a Weapon with a `lineRenderer` and a `shootSound`. The reference returned is to
// the component that now sits on the avatar.
template <class Kind>
Weapon& AddLauncher(Object& avatar, float lineWidth, const char* shot) {
    Object& aim = avatar.CreateChild("AimLine");
    Line& line = aim.Add<Line>([&](Line& added) {
        added.width = lineWidth;
        added.startColour = kWhite;
        added.endColour = kWhite;
    });
    // The component is off but its object stays active, so that showing the line takes no more
    // than enabling it.
    line.SetEnabled(false);
    Kind& launcher = avatar.Add<Kind>();
    launcher.lineRenderer = line;
    launcher.shootSound.clip = LoadSound(shot);
    return launcher;
}

/// A launcher's shot: its trail a little wider for the ultimate kind.
ProjectileLook ShotLook(const char* model, bool ultimate, float trailSeconds, bool gravity = true) {
    // Gravity is on unless the caller says otherwise, which only the rocket does. An ultimate
    // trail of 0.16 is a third wider than the normal 0.12.
    return {.model = model,
            .trailSeconds = trailSeconds,
            .trailWidth = ultimate ? 0.16f : 0.12f,
            .ultimate = ultimate,
            .gravity = gravity};
}

void AddRocket(Registry& registry, const char* resource, bool ultimate) {
    registry.AddTemplate(
        resource, Stored([ultimate](Object& root) {
            // A trigger, so the rocket reports what it touches and does not bounce off it. It
            // exists before the rocket does, because the rocket's setup refers to it.
            BoxCollider& box = root.Add<BoxCollider>([](BoxCollider& added) {
                added.SetSize(kRocketBox);
                added.SetTrigger(true);
            });
            const char* model = ultimate ? "projectiles/ultimate_rocket" : "projectiles/rocket";
            // The final `false` turns gravity off: the rocket keeps a level course, where the
            // other shots here fall in an arc.
            BuildProjectile<Rocket>(root, ShotLook(model, ultimate, kRocketTrailSeconds, false),
                                    [&](Rocket& rocket) {
                                        rocket.boxCollider = box;
                                        rocket.flightScale = kRocketScale;
                                    });
        }));
}

void AddGrenade(Registry& registry, const char* resource, bool ultimate) {
    registry.AddTemplate(
        resource, Stored([ultimate](Object& root) {
            // Left as a solid collider, unlike the rocket's and the sticky grenade's triggers,
            // because the bounce below needs real contacts.
            SphereCollider& sphere =
                root.Add<SphereCollider>([](SphereCollider& added) { added.SetRadius(kGrenadeRadius); });
            const char* model = ultimate ? "projectiles/ultimate_grenade" : "projectiles/grenade";
            BuildProjectile<Grenade>(root, ShotLook(model, ultimate, kTrailSeconds), [&](Grenade& grenade) {
                grenade.sphereCollider = sphere;
                grenade.torque = kSpin;
            });
            // Has to follow BuildProjectile, which is what adds the rigid body; before that call
            // there is none to fetch.
            root.Get<Rigidbody>()->bounciness = kGrenadeBounce;
        }));
}

/// A slow blink round a stuck grenade, in the colour that its launch gives it.
ParticleEffect& BuildGlow(Object& root) {
    // White at this point, so that a tint given later is not mixed with a colour of its own.
    Streams streams(root);
    ParticleSettings blink = streams.Flash("burst", kWhite, {1.1f, 1.3f}, 0.5f);
    // One particle for each loop of 0.6 seconds, which comes to about 100 blinks a minute for as
    // long as the glow is active.
    blink.emission = {.burst = 1, .duration = 0.6f, .loop = true};
    // Above the surface it holds on to, so that the floor does not hide half of it.
    blink.source.offset = {0, 0.3f, 0};
    blink.look.blend = EffectBlend::Additive;
    blink.followsObject = true;
    // Starting the blink takes nothing more than activating the glow's object, which the template
    // leaves switched off.
    blink.playOnEnable = true;
    return streams.Add("Glow", blink);
}

void AddStickyGrenade(Registry& registry, const char* resource, bool ultimate) {
    registry.AddTemplate(resource, Stored([ultimate](Object& root) {
                             // A trigger, so that physics does not throw the grenade back from the
                             // surface it should hold on to.
                             root.Add<SphereCollider>([](SphereCollider& added) {
                                 added.SetRadius(kStickyRadius);
                                 added.SetTrigger(true);
                             });
                             Object& glowObject = root.CreateChild("Glow");
                             ParticleEffect& glow = BuildGlow(glowObject);
                             // The glow has an object of its own, so it can be switched without
                             // touching the grenade's mesh or trail. It is off before the template
                             // is stored, so a grenade in flight does not blink from the start.
                             glowObject.SetActive(false);
                             const char* model = ultimate ? "projectiles/ultimate_sticky_grenade"
                                                          : "projectiles/sticky_grenade";
                             BuildProjectile<StickyGrenade>(root, ShotLook(model, ultimate, kTrailSeconds),
                                                            [&](StickyGrenade& sticky) {
                                                                // Both team colours travel with the grenade, since
                                                                // one template serves either side and which colour
                                                                // applies is known only at launch.
                                                                sticky.glow = glow;
                                                                sticky.teamColour = kStickyTeamGlow;
                                                                sticky.enemyColour = kStickyEnemyGlow;
                                                                sticky.torque = kSpin;
                                                            });
                         }));
}

/// It bounces off all but the ground; its spin dies down soon, so that one resting elsewhere does not roll
/// on.
void AddMiniSentry(Registry& registry) {
    registry.AddTemplate(
        "projectiles/MiniSentry", Stored([](Object& root) {
            // The turret that replaces a thrown sentry lowers its parts by this same radius. At
            // rest the middle is 0.2 above the ground, so the turret's base is drawn 0.2 below its
            // origin and meets the floor; another radius here alone would leave it floating or
            // sunk.
            SphereCollider& sphere =
                root.Add<SphereCollider>([](SphereCollider& added) { added.SetRadius(kMiniSentryRadius); });
            BuildProjectile<MiniSentry>(root, ShotLook("projectiles/mini_sentry", false, kTrailSeconds),
                                        [&](MiniSentry& sentry) { sentry.sphereCollider = sphere; });
            // These values go on after BuildProjectile, which adds the body with an angular drag
            // of 0; the 3 set here replaces that.
            Rigidbody& body = *root.Get<Rigidbody>();
            body.bounciness = kGrenadeBounce;
            body.angularDrag = kMiniSentryAngularDrag;
        }));
}

}  // namespace

Weapon& AddRocketLauncher(Object& avatar) {
    return AddLauncher<RocketLauncher>(avatar, kAimLineWidth, "weapons/rocket_launch");
}

Weapon& AddGrenadeLauncher(Object& avatar) {
    return AddLauncher<GrenadeLauncher>(avatar, kArcWidth, "weapons/grenade_launch");
}

Weapon& AddStickyGrenadeLauncher(Object& avatar) {
    return AddLauncher<StickyGrenadeLauncher>(avatar, kArcWidth, "weapons/sticky_launch");
}

Weapon& AddSentryLauncher(Object& avatar) {
    return AddLauncher<SentryLauncher>(avatar, kArcWidth, "weapons/sentry_launch");
}

void RigLauncher(Object& model, const GunPoints& points) {
    model.Add<LauncherReferences>().firePoint = points.firePoint;
}

void RegisterLauncherProjectiles(Registry& registry) {
    AddRocket(registry, "projectiles/Rocket", false);
    AddRocket(registry, "projectiles/UltimateRocket", true);
    AddGrenade(registry, "projectiles/Grenade", false);
    AddGrenade(registry, "projectiles/UltimateGrenade", true);
    AddStickyGrenade(registry, "projectiles/StickyGrenade", false);
    AddStickyGrenade(registry, "projectiles/UltimateStickyGrenade", true);
    AddMiniSentry(registry);
}

// The counts are filled in while the pool is being added. With ten kinds at ten each, the full
// stock is 100 objects, so raising the shared constant by one adds ten more.
ProjectilePool& AddProjectilePool(Object& root) {
    // Kinds without a registered template stay at 0: the pool would only log their absence.
    return root.Add<ProjectilePool>([](ProjectilePool& pool) {
        pool.numberOfGrenades = kProjectileStock;
        pool.numberOfUltimateGrenades = kProjectileStock;
        pool.numberOfStickyGrenades = kProjectileStock;
        pool.numberOfUltimateStickyGrenades = kProjectileStock;
        pool.numberOfMiniSentrys = kProjectileStock;
        pool.numberOfRockets = kProjectileStock;
        pool.numberOfUltimateRockets = kProjectileStock;
        // The sentry's bullets and both arrows are pooled here but registered by RegisterSentries
        // and RegisterArrows, so those templates have to be in the registry as well for their
        // stock to be made.
        pool.numberOfSentryProjectiles = kProjectileStock;
        pool.numberOfArrows = kProjectileStock;
        pool.numberOfUltimateArrows = kProjectileStock;
    });
}

}  // namespace railhead
