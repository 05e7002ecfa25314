#include "content/match/player/avatar.h"

#include "content/actors/character.h"
#include "content/match/player/operators.h"
#include "engine/audio/audio_source.h"
#include "engine/core/assets.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/effects/ribbon.h"
#include "engine/model/model.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/view/camera.h"
#include "engine/view/model_objects.h"
#include "engine/view/vignette.h"
#include "game/common/layers.h"
#include "game/common/tags.h"
#include "game/match/damage/health.h"
#include "game/match/player/photon_animator_view_custom.h"
#include "game/match/player/photon_transform_view_player.h"
#include "game/match/player/player_ammo.h"
#include "game/match/player/player_health.h"
#include "game/match/player/player_manager.h"
#include "game/match/player/player_move.h"
#include "game/match/player/player_shield.h"
#include "game/match/player/view/follow_player.h"
#include "game/match/player/view/model_companions.h"
#include "game/match/player/view/player_name_tag.h"
#include "game/weapons/weapon.h"
#include "online/objects/network_object.h"

namespace railhead {
namespace {

/// Looks down on the field from behind the avatar.
constexpr float kCameraPitch = 50;
/// Root motion carries it 6 units a second at a "Speed" of 1: this is 4, and 6 during an ultimate.
constexpr float kMaxSpeed = 2.0f / 3;
constexpr float kGravity = -20;
constexpr float kCapsuleHeight = 2;
constexpr float kCapsuleRadius = 0.6f;
constexpr float kTrailSeconds = 0.25f;
/// Until the palette tints it for the viewer.
constexpr float kShieldOpacity = 0.45f;
/// The pane stands 1.25 to 1.37 units out, over 62 degrees to either side, and is 2.3 high.
constexpr Vec3 kShieldFace{1.5f, 2.3f, 0.35f};
constexpr float kShieldFaceAhead = 1.22f;
constexpr Vec3 kShieldFlanks{2.3f, 2.3f, 0.3f};
constexpr float kShieldFlanksAhead = 0.85f;
/// Its rod stands just before the pane's middle.
constexpr char kShieldGauge[] = "ShieldGauge";
constexpr Vec3 kShieldGaugePlace{0, 0.1f, 1.42f};

CharacterController& AddBody(Object& root) {
    CharacterController& body = root.Add<CharacterController>();
    body.SetHeight(kCapsuleHeight);
    body.SetRadius(kCapsuleRadius);
    body.SetCenter(kUp * (kCapsuleHeight / 2));
    return body;
}

/// A box of the raised shield that shots stop at.
void AddShieldCollider(Object& part, Vec3 size, float ahead) {
    part.tag = tags::kDestroyable;
    part.layer = layers::kDestroyable;
    BoxCollider& box = part.Add<BoxCollider>();
    box.SetSize(size);
    box.SetCenter({0, size.y / 2, ahead});
    part.Add<MultiDamageCollider>();
}

/// The raised shield, hidden: a curved pane before the avatar. Its face stops what comes from ahead, and a
/// wider box a little behind it what comes from the flanks; neither reaches round to the back.
Object& BuildShieldBody(Object& root) {
    Object& body = root.CreateChild("Shield");
    const Model& model = root.GetRuntime().GetAssets().Get<Model>("weapons/shield_wall");
    Object& mesh = CreateModel(body, model, {.tint = kWhite.WithAlpha(kShieldOpacity)}, Shadow::None);
    mesh.name = "ShieldMesh";
    AddShieldCollider(mesh, kShieldFace, kShieldFaceAhead);
    Object& flanks = mesh.CreateChild("ShieldFlanks");
    flanks.SetSiblingIndex(0);
    AddShieldCollider(flanks, kShieldFlanks, kShieldFlanksAhead);
    const Model& rod = root.GetRuntime().GetAssets().Get<Model>("weapons/shield_gauge");
    Object& gauge = CreateModel(body, rod, {}, Shadow::None);
    gauge.name = kShieldGauge;
    gauge.SetLocalPosition(kShieldGaugePlace);
    body.SetActive(false);
    return mesh;
}

}  // namespace

void BuildAvatar(Object& root, const OperatorKit& kit) {
    root.tag = tags::kPlayer;
    root.Add<NetworkObject>();
    AddBody(root);

    const CharacterLook look{.gun = kit.weapon};
    const Character character = BuildCharacter(root, look);
    Animator& animator = *character.animator;

    Trail& trail = root.Add<Trail>();
    trail.lifetime = kTrailSeconds;

    PlayerMove& move = root.Add<PlayerMove>([](PlayerMove& added) {
        added.maxSpeed = kMaxSpeed;
        added.gravity = kGravity;
    });
    move.SetEnabled(false);

    // The order of these fixes the order of their blocks in the avatar's stream.
    root.Add<PhotonTransformViewPlayer>();
    root.Add<PhotonAnimatorViewCustom>();
    PlayerHealth& health = root.Add<PlayerHealth>();
    PlayerAmmo& ammo = root.Add<PlayerAmmo>([&](PlayerAmmo& added) { added.maxAmmo = kit.ammo; });
    Weapon* weapon = kit.addWeapon ? &kit.addWeapon(root) : nullptr;
    PlayerShield& shield = root.Add<PlayerShield>([&](PlayerShield& added) {
        added.playerMove = move;
        added.shieldMesh = BuildShieldBody(root);
        added.ShieldHealthBar = added.shieldMesh->Parent()->FindChild(kShieldGauge);
    });

    const Overhead overhead = BuildOverhead(root);
    health.HealthBar = overhead.healthBar;
    Object& ring = BuildRing(root);
    const Ref<Object> gun = character.points.weaponHand->FindChild(kit.weapon);
    if (weapon && gun && kit.rigModel) kit.rigModel(*gun, character.gun);
    // Ahead of the manager, which arms the avatar anew from its owner's look.
    root.Add<SetReferences>([&](SetReferences& added) { added.weapon = gun; });

    PlayerManager& manager = root.Add<PlayerManager>([&](PlayerManager& added) {
        added.playerWeapon = kit.weapon;
        added.weaponPrefab = kit.name;
        added.playerHealth = health;
        added.playerAmmo = ammo;
        added.playerMove = move;
        added.anim = animator;
        added.skinParent = root.FindChild(look.body);
        added.currentWeapon = gun;
        added.firePoint = character.gun.firePoint;
        added.trailRenderer = trail;
        added.playerCanvas = overhead.canvas.GetObject();
        added.healthBar = overhead.healthBar;
        added.nameTag = overhead.nameTag;
        added.playerNameTag = overhead.name;
        added.ring = ring;
    });
    shield.playerManager = manager;
    if (weapon) {
        weapon->playerMove = move;
        weapon->playerManager = manager;
        weapon->playerAmmo = ammo;
        weapon->playerHealth = health;
        weapon->playerShield = shield;
        weapon->reloadProgress = overhead.reloadProgress;
    }
    root.Add<PlayerSync>();
}

Object& BuildRing(Object& character) {
    const Model& model = character.GetRuntime().GetAssets().Get<Model>("match/player_ring");
    Object& ring = CreateModel(character, model, {.unlit = true}, Shadow::None);
    ring.name = "Ring";
    return ring;
}

Object& BuildMatchCamera(Scene& scene, Vec3 start) {
    Object& eye = scene.Create("mainCamera");
    eye.SetRotation(Euler(kCameraPitch, 0, 0));
    eye.Add<Camera>();
    eye.Add<Vignette>();
    eye.Add<AudioListener>();
    const FollowPlayer& follow = eye.Add<FollowPlayer>();
    eye.SetPosition(Flat(start) + follow.offset);
    return eye;
}

}  // namespace railhead
