#include "content/match/weapons/sentries.h"

#include "content/effects/combat_effects.h"
#include "content/kit/kit.h"
#include "content/match/weapons/launchers.h"
#include "content/match/weapons/placement_preview.h"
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
#include "game/common/tags.h"
#include "game/match/damage/health.h"
#include "game/match/player/view/billboards.h"
#include "game/weapons/projectiles/mini_sentry.h"
#include "game/weapons/projectiles/sentry_projectile.h"
#include "game/weapons/sentries/mini_sentry_gun.h"
#include "game/weapons/sentries/sentry_gun.h"
#include "game/weapons/sentries/sentry_gun_manager.h"
#include "online/objects/network_object.h"

namespace railhead {
namespace {

using namespace kit;

constexpr int kHealth = 300;
constexpr float kScanRadius = 10;
constexpr float kScanSpeed = 45;
constexpr Vec3 kBodySize{0.8f, 1.3f, 0.8f};
constexpr Vec3 kMuzzle{0, 1, 0.65f};
constexpr float kCartReach = 0.5f;
constexpr float kCanvasHeight = 2.1f;
constexpr Vec2 kCanvasSize{200, 60};
constexpr float kBarWidth = 150;
constexpr float kAimLineWidth = 0.04f;

constexpr int kMiniHealth = 40;
/// Within the reach of its ray, so that whoever it turns to can be hit.
constexpr float kMiniScanRadius = 8;
constexpr Vec3 kMiniBodySize{0.7f, 1, 0.7f};
constexpr Vec3 kMiniMuzzle{0, 0.7f, 0.62f};
constexpr float kMiniCanvasHeight = 1.6f;
constexpr float kMiniBarWidth = 90;

constexpr float kThrust = 20;
constexpr Vec3 kBulletBox{0.12f, 0.12f, 0.3f};
constexpr float kBulletTrail = 0.15f;

constexpr float kPreviewSide = 0.8f;
constexpr char kBlueprintModel[] = "deployables/sentry_blueprint";

Object& AddLook(Object& parent, const char* model) {
    Object& look = parent.CreateChild("Mesh");
    BuildModel(look, parent.GetRuntime().GetAssets().Get<Model>(model));
    return look;
}

/// What sets one turret's template apart from the other's.
struct TurretLook {
    const char* headModel;
    const char* baseModel;
    Vec3 body;
    /// Ahead of the body's front, so that a shot never starts inside its own turret.
    Vec3 muzzle;
    float canvasHeight;
    /// The health and start-up bars' width on the overhead canvas.
    float barWidth;
    int health;
    float scanRadius;
    /// How far below its origin the ground is: a mini turret stands where the middle of its thrown sentry
    /// came to rest.
    float ground = 0;
};

constexpr TurretLook kSentryGunLook{.headModel = "deployables/sentry_head",
                                    .baseModel = "deployables/sentry_base",
                                    .body = kBodySize,
                                    .muzzle = kMuzzle,
                                    .canvasHeight = kCanvasHeight,
                                    .barWidth = kBarWidth,
                                    .health = kHealth,
                                    .scanRadius = kScanRadius};
constexpr TurretLook kMiniSentryGunLook{.headModel = "deployables/mini_sentry_head",
                                        .baseModel = "deployables/mini_sentry_base",
                                        .body = kMiniBodySize,
                                        .muzzle = kMiniMuzzle,
                                        .canvasHeight = kMiniCanvasHeight,
                                        .barWidth = kMiniBarWidth,
                                        .health = kMiniHealth,
                                        .scanRadius = kMiniScanRadius,
                                        .ground = kMiniSentryRadius};

/// A networked turret on the "Destroyable" layer with its head, muzzle, aim line, cart trigger and overhead
/// bars. `configure` fills the kind's own fields, with the head, before it wakes.
template <class Kind>
Kind& BuildTurret(Object& root, const TurretLook& look, auto&& configure) {
    root.tag = tags::kDestroyable;
    root.layer = layers::kDestroyable;
    root.Add<NetworkObject>();
    root.Add<BoxCollider>([&](BoxCollider& body) {
        body.SetSize(look.body);
        body.SetCenter({0, look.body.y / 2 - look.ground, 0});
    });
    // The head is the first child; it carries the muzzle.
    Object& head = root.CreateChild("Head", {0, -look.ground, 0});
    AddLook(head, look.headModel);
    AddLook(root, look.baseModel).SetLocalPosition({0, -look.ground, 0});
    Object& firePoint = head.CreateChild("FirePoint", look.muzzle);
    // On the turret's own object, which alone hears of the cart's touch.
    root.Add<SphereCollider>([&](SphereCollider& reach) {
        reach.SetRadius(kCartReach);
        reach.SetCenter({0, kCartReach - look.ground, 0});
        reach.SetTrigger(true);
    });
    Line& line = root.CreateChild("AimLine").Add<Line>([](Line& added) {
        added.width = kAimLineWidth;
        added.startColour = kWhite;
        added.endColour = kWhite.WithAlpha(0);
    });

    Object& overhead = root.CreateChild("Canvas", {0, look.canvasHeight - look.ground, 0});
    Canvas& canvas = AddWorldCanvas(overhead, kCanvasSize);
    overhead.Add<LookAtCamera>();
    Image& plate = AddPlate(canvas, "Label", {.anchor = kTop, .size = {kFit, 28}});
    Image& bar = AddBar(canvas, "HealthBar", kWhite,
                        {.anchor = kBottom, .position = {0, 18}, .size = {look.barWidth, 14}});
    bar.fill = Fill::FromLeft;
    Image& progress = AddBar(canvas, "Startup", kWhite, {.anchor = kBottom, .size = {look.barWidth, 6}});
    progress.fill = Fill::FromLeft;

    Kind& turret = root.Add<Kind>([&](Kind& added) {
        added.health = look.health;
        added.maxHealth = look.health;
        added.scanRadius = look.scanRadius;
        added.scanSpeed = kScanSpeed;
        added.head = head;
        added.firePoint = firePoint;
        added.lineRenderer = line;
        added.foreground = bar;
        added.label = plate;
        added.startupProgress = progress;
        configure(added, firePoint);
    });
    root.Add<MultiDamageCollider>().health = turret;
    return turret;
}

void BuildSentryGun(Object& root) {
    BuildTurret<SentryGun>(root, kSentryGunLook, [](SentryGun&, Object&) {});
}

/// Its flashes hang at the muzzle, the ultimate one in the ultimate's colours.
void BuildMiniSentryGun(Object& root) {
    BuildTurret<MiniSentryGun>(root, kMiniSentryGunLook, [](MiniSentryGun& turret, Object& muzzle) {
        const Gunfire normal{
            .interval = MiniSentryGun::kShotInterval, .reach = MiniSentryGun::kShotReach, .spread = 1};
        Gunfire ultimate = normal;
        ultimate.heat = kUltimateHeat;
        turret.muzzleFlash = BuildMuzzleFlash(muzzle.CreateChild("MuzzleFlash"), normal);
        turret.muzzleFlashUltimate = BuildMuzzleFlash(muzzle.CreateChild("MuzzleFlashUltimate"), ultimate);
    });
}

void BuildBlueprint(Object& root) {
    root.Add<BoxCollider>([](BoxCollider& added) {
        added.SetSize(Vec3(kPreviewSide));
        // Clear of the floor it stands on and of the avatar behind it.
        added.SetCenter({0, kPreviewSide / 2 + 0.1f, 0});
        added.SetTrigger(true);
    });
    BuildPlacementPreview<SentryGunBlueprint>(root, kBlueprintModel);
}

void BuildBullet(Object& root) {
    BoxCollider& box = root.Add<BoxCollider>([](BoxCollider& added) {
        added.SetSize(kBulletBox);
        added.SetTrigger(true);
    });
    const ProjectileLook look{.model = "projectiles/sentry_bullet",
                              .trailSeconds = kBulletTrail,
                              .trailWidth = 0.06f,
                              .gravity = false};
    BuildProjectile<SentryProjectile>(root, look, [&](SentryProjectile& added) {
        added.thrust = kThrust;
        added.boxCollider = box;
    });
    root.SetActive(false);
}

}  // namespace

void RegisterSentries(Registry& registry) {
    registry.AddTemplate("SentryGun", BuildSentryGun);
    registry.AddTemplate(MiniSentry::kTurretResource, BuildMiniSentryGun);
    registry.AddTemplate("SentryGunBlueprint", BuildBlueprint);
    registry.AddTemplate("projectiles/SentryProjectile", BuildBullet);
}

}  // namespace railhead
