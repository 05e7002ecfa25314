/*
 * Builds the practice dummies on an object that the caller supplies. Both kinds go through one
 * routine, which adds the networked id, collider, model, animator, health and overhead canvas; the
 * shooting one then gets a rifle, movement, ammunition, a nav agent and an aim line on top. The
 * parts hold references to each other, so each is made before whatever is handed it: health before
 * the dummy, both before the canvas, and the rifle and aim line before the component that fires.
 */
#include "content/match/player/dummies.h"

#include "content/actors/character.h"
#include "content/kit/kit.h"
#include "content/match/weapons/automatic_guns.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/object.h"
#include "engine/effects/ribbon.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "game/common/layers.h"
#include "game/common/tags.h"
#include "game/match/player/player_ammo.h"
#include "game/match/player/player_health.h"
#include "game/match/player/player_move.h"
#include "game/match/player/view/billboards.h"
#include "game/modes/training/assault_rifle_dummy.h"
#include "game/modes/training/dummy.h"
#include "game/weapons/guns/assault_rifle_references.h"
#include "online/objects/network_object.h"

namespace railhead {
namespace {

using namespace kit;

constexpr char kBody[] = "training_dummy";
constexpr char kRifle[] = "assault_rifle";
constexpr float kHeight = 2;
constexpr float kRadius = 0.6f;
/// The canvas over its head.
constexpr float kOverheadHeight = 2.4f;
// From here to the ring, sizes are in the canvas's own units, not the world units of the heights
// and radius above.
constexpr Vec2 kOverheadSize{260, 110};
constexpr float kBarWidth = 150;
constexpr float kBarHeight = 22;
constexpr float kRingSize = 56;
constexpr float kAmmo = 100;
constexpr float kTracerWidth = 0.05f;
constexpr float kAimLineWidth = 0.06f;
/// Root motion carries it, at a walk.
constexpr float kMaxSpeed = 2.0f / 3;
// Negative because up is positive: it pulls the walking dummy down.
constexpr float kGravity = -20;

/// The bar, and the ring of the countdown, which shows on its own plate while it runs.
Ref<ui::Image> AddOverhead(Object& root, PlayerHealth& health, Dummy& dummy) {
    Object& holder = root.CreateChild("PlayerCanvas", {0, kOverheadHeight, 0});
    Canvas& canvas = AddWorldCanvas(holder, kOverheadSize);
    holder.Add<HealthCanvas>();
    Image& bar = AddBar(canvas, "HealthBar", kOtherSide,
                        {.anchor = kBottom, .position = {0, 18}, .size = {kBarWidth, kBarHeight}});
    bar.fill = Fill::FromLeft;
    // The health component gets the bar itself; the dummy gets the ring further down.
    health.HealthBar = bar;

    Image& plate =
        AddPlate(canvas, "RespawnCountdown", {.anchor = kCentre, .size = {kRingSize + 16, kRingSize + 16}});
    // Half the plate's side makes it a disc: 56 + 16 = 72 across, with a corner of 36, which
    // leaves a rim of 8 round the ring.
    plate.corner = (kRingSize + 16) / 2;
    Image& ring = AddRing(plate, "RespawnTimer", kBrass, {.anchor = kCentre, .size = {kRingSize, kRingSize}});
    ring.fillAmount = 0;
    AddIcon(plate, "refresh", 28, kParchment, {.anchor = kCentre});
    // The ring and the icon are the plate's children, so this one switch covers the whole
    // countdown.
    plate.SetVisible(false);
    dummy.respawnTimer = ring;
    return ring;
}

/// What every dummy has: its body and health on the opponents' layer, its model and its animator.
Dummy& BuildFigure(Object& root, int sceneId, bool walks) {
    root.name = TrNow(walks ? "training_shooting_dummy" : "training_dummy");
    root.tag = tags::kPlayer;
    // Those it stands in for are the players' opponents; a solo practice player is always on Blue.
    root.layer = layers::kRed;
    root.Add<NetworkObject>().sceneId = sceneId;
    // A controller is itself a capsule collider, so one reference sizes either kind: the walking
    // dummy gets the controller, the standing one a plain capsule.
    CapsuleCollider& body = walks ? root.Add<CharacterController>() : root.Add<CapsuleCollider>();
    body.SetHeight(kHeight);
    body.SetRadius(kRadius);
    // Half of 2 puts the centre at 1, so the capsule runs from 0 to 2 and the root's origin lies
    // at the feet.
    body.SetCenter(kUp * (kHeight / 2));

    Object& figure = root.CreateChild(kBody);
    BuildBody(figure, kBody);
    SetTeamColour(figure, kOtherSide);
    AddCharacterAnimator(root);

    PlayerHealth& health = root.Add<PlayerHealth>([](PlayerHealth& added) { added.dummy = true; });
    Dummy& dummy = root.Add<Dummy>([&](Dummy& added) { added.playerHealth = health; });
    // Comes last because it writes into both components: the bar into the health, the ring into
    // the dummy.
    AddOverhead(root, health, dummy);
    return dummy;
}

}  // namespace

Dummy& BuildDummy(Object& root, int sceneId) {
    return BuildFigure(root, sceneId, false);
}

// The plain `Dummy` from the shared build stays on the root beside the `AssaultRifleDummy`
// returned here, so the object carries both.
AssaultRifleDummy& BuildShootingDummy(Object& root, int sceneId) {
    BuildFigure(root, sceneId, true);
    // The result is used at once, so the figure must be built first and a child of exactly this
    // name must exist by now.
    Object& hand = *root.FindChild("WeaponHand");
    Object& rifle = hand.CreateChild(kRifle);
    const GunPoints points = BuildGun(rifle, kRifle);
    // This adds the `AssaultRifleReferences` that the tracer is stored in below, so it has to run
    // before that lookup.
    RigAutomaticGun(rifle, points);
    Line& tracer = rifle.CreateChild("BulletTrail").Add<Line>();
    tracer.width = kTracerWidth;
    tracer.startColour = kBrass;
    // The same brass with no opacity, so the streak fades out along its length.
    tracer.endColour = kBrass.WithAlpha(0);
    tracer.SetEnabled(false);
    rifle.Get<AssaultRifleReferences>()->bulletTrail = tracer;

    root.Add<PlayerMove>([](PlayerMove& move) {
        move.maxSpeed = kMaxSpeed;
        move.gravity = kGravity;
        move.ignore = true;
    });
    // Starts full: the current count equals the maximum of 100.
    root.Add<PlayerAmmo>([](PlayerAmmo& ammo) {
        ammo.maxAmmo = kAmmo;
        ammo.currentAmmo = kAmmo;
    });
    NavAgent& agent = root.Add<NavAgent>();
    // Its own movement carries it; the agent only turns it along the way.
    agent.speed = 0;

    Line& aim = root.CreateChild("AimLine").Add<Line>();
    aim.width = kAimLineWidth;
    aim.SetEnabled(false);
    // Added last, since it takes the rifle and the aim line. Its looping sound is the same clip
    // that a player's assault rifle uses.
    return root.Add<AssaultRifleDummy>([&](AssaultRifleDummy& added) {
        added.weapon = rifle;
        added.lineRenderer = aim;
        added.shootLayer.clip = LoadSound("weapons/assault_rifle_burst");
        added.shootLayer.loop = true;
    });
}

}  // namespace railhead
