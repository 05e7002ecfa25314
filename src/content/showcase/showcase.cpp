#include "content/showcase/showcase.h"

#include <fmt/format.h>

#include "content/effects/combat_effects.h"
#include "content/maps/map_builder.h"
#include "content/showcase/sample_hud.h"
#include "content/showcase/stand_in.h"
#include "engine/core/assets.h"
#include "engine/core/runtime.h"
#include "engine/map/map.h"
#include "engine/model/model.h"
#include "engine/navigation/bezier_path.h"
#include "engine/physics/character_controller.h"
#include "engine/view/camera.h"
#include "engine/view/light_rig.h"
#include "engine/view/model_objects.h"
#include "engine/view/vignette.h"
#include "game/common/layers.h"

namespace railhead {
namespace {

constexpr Colour kOwnSide = Colour::Hex(0x3FA7F5);
constexpr Colour kOtherSide = Colour::Hex(0xF0483E);

/// The camera's height is above zero, not above the floor.
constexpr Vec3 kCameraOffset{0, 18, -11.5f};
constexpr float kCameraPitch = 50;

/// A fighter's part. Places are from the centre of the fight, as the viewer's side sees them.
struct Role {
    const char* name;
    bool ownSide;
    Vec3 post;
    // An index into `kCast`. The entries point at each other in pairs: 0 with 4, 1 with 3 and 2
    // with 5. Moving an entry means changing the index in its partner too.
    int foe;
    float headStart;
};

/// The camera follows the first.
constexpr std::array kCast{
    Role{"You", true, {0.6f, 0, -3.4f}, 4, 0.0f},        Role{"Dusty", true, {-5.2f, 0, -3.2f}, 3, 1.3f},
    Role{"Juniper", true, {4.6f, 0, -2.4f}, 5, 2.6f},    Role{"Rattler", false, {-4.8f, 0, 3.4f}, 1, 0.9f},
    Role{"Sidewinder", false, {2.2f, 0, 3.6f}, 0, 2.2f}, Role{"Coyote", false, {6.4f, 0, 3.8f}, 2, 4.5f},
};

/// Where dynamite goes off, one after the other.
constexpr std::array kBlasts{Vec3{-8.5f, 0, -1}, Vec3{9, 0, 1}, Vec3{-1, 0, 8}};
constexpr float kSecondsBetweenBlasts = 2.6f;

/// Keeps the camera above its star, and sets off the dynamite.
class Director : public Behaviour {
public:
    Ref<Object> star;
    Vec3 offset{};
    Ref<Object> centre;
    Ref<AudioSource> blastSound;

private:
    void Start() override { StartRoutine(Blast()); }
    // This runs in the late update, so the camera follows the place that the star has reached in
    // the same frame and does not lag behind it.
    void LateUpdate() override { GetObject().SetPosition(Flat(star->Position()) + offset); }

    Routine Blast() {
        // The loop has no end; the routine waits 2.6 seconds before each blast, the first
        // included. The remainder leads back to the first place after the third, so each place has
        // its turn every 7.8 seconds.
        for (std::size_t count = 0;; ++count) {
            co_await Seconds(kSecondsBetweenBlasts);
            // The places are relative to the centre, so they turn with it and look the same from
            // both sides.
            const Vec3 point = centre->PointToWorld(kBlasts[count % kBlasts.size()]);
            SpawnEffect(
                GetRuntime(), [](Object& root) { BuildExplosion(root); }, point);
            blastSound->Play();
        }
    }
};

const Model& MatchModel(Object& object, std::string_view name) {
    return object.GetRuntime().GetAssets().Get<Model>(fmt::format("match/{}", name));
}

void AddMatchObjects(Scene& scene, const BuiltMap& map, bool redSide) {
    // Not every map has a path. Those without one get no cart.
    if (map.path) {
        const BezierCurve& track = map.path->Curve();
        Object& cart = scene.Create("Cart", track.PointAtTime(0.5f));
        cart.SetRotation(track.RotationAtDistance(track.Length() / 2));
        BuildModel(cart, MatchModel(cart, "cart"));
    }
    for (const TeamBase* base : {&map.blue, &map.red}) {
        if (!base->station) continue;
        Object& station = scene.Create("Station");
        station.SetPose(*base->station);
        // A base is the viewer's own when both tests agree. For a blue viewer `redSide` is false:
        // the blue base gives false == false, so it is his own, and the red base gives true ==
        // false, so it is not.
        const bool own = (base == &map.red) == redSide;
        BuildModel(station, MatchModel(station, "station"), {.accent = own ? kOwnSide : kOtherSide});
    }
    // The pickups as the match lays them: the packs at their markers, the two orbs at the first points.
    Object& pickups = scene.Create("Pickups");
    for (const Vec3 at : map.healthPacks)
        CreateModel(pickups, MatchModel(pickups, "health_pack")).SetPosition(at);
    for (const Vec3 at : map.ammoPacks)
        CreateModel(pickups, MatchModel(pickups, "ammo_pack")).SetPosition(at);
    // The smaller of the two numbers is the limit, so a map with one orb point or none is not read
    // past its end.
    for (std::size_t i = 0; i < std::min<std::size_t>(2, map.orbPoints.size()); ++i)
        CreateModel(pickups, MatchModel(pickups, "ultimate_orb")).SetPosition(map.orbPoints[i]);
}

StandIn& AddFighter(Scene& scene, const Role& role, const Object& centre) {
    Object& avatar = scene.Create(role.name, centre.PointToWorld(role.post));
    // The layer follows the side as the viewer sees it. His own fighters are on the blue layer
    // even when he looks from the red side.
    avatar.layer = role.ownSide ? layers::kBlue : layers::kRed;
    avatar.Add<CharacterController>().SetCenter(kUp);

    StandIn& standIn = avatar.Add<StandIn>();
    // The post is stored as a place in the world, after the centre has turned and moved it, and
    // not as the offset in `kCast`.
    standIn.post = avatar.Position();
    standIn.headStart = role.headStart;
    // The fighter's own layer is taken out of the solid ones, so his own side does not count as a
    // target. The muzzle flash below gets the same mask for its obstacles.
    standIn.targets = layers::kSolid.Without(avatar.layer);
    const Colour side = role.ownSide ? kOwnSide : kOtherSide;
    standIn.character = BuildCharacter(avatar, {.team = side});
    CreateModel(avatar, MatchModel(avatar, "player_ring"), {.accent = side, .unlit = true}, Shadow::None);
    // The flash hangs on the tip of the barrel, so the character has to be built first.
    standIn.muzzleFlash = BuildMuzzleFlash(standIn.character.gun.barrelTip->CreateChild("Flash"),
                                           {.obstacles = standIn.targets});
    standIn.voice = avatar.Add<AudioSource>([](AudioSource& source) { source.spatialBlend = 1; });
    for (std::size_t i = 0; i < standIn.shotSounds.size(); ++i) {
        // The files are numbered from one and the array from zero, so place 0 holds
        // "weapons/assault_rifle1".
        standIn.shotSounds[i] = LoadSound(fmt::format("weapons/assault_rifle{}", i + 1));
    }
    AddSampleNameTag(avatar, role.name, role.ownSide, 1 - role.headStart / 8);
    return standIn;
}

void AddCamera(Scene& scene, Object& star, Object& centre) {
    Object& eye = scene.Create("Camera");
    eye.SetRotation(centre.Rotation() * Euler(kCameraPitch, 0, 0));
    eye.Add<Camera>();
    eye.Add<Vignette>();
    eye.Add<AudioListener>().focus = star;

    AudioSource& music = eye.Add<AudioSource>();
    music.clip = LoadSound("music/match");
    music.loop = true;
    music.playOnEnable = true;
    music.SetVolume(0.4f);

    Director& director = eye.Add<Director>();
    director.star = star;
    // The offset is turned once, here, and then stays fixed. For the red side the half turn makes
    // {0, 18, -11.5} into {0, 18, 11.5}, so the camera stands at the other end and, with its
    // rotation set above, looks back at the fight.
    director.offset = centre.Rotation() * kCameraOffset;
    director.centre = centre;
    // The blasts get a source of their own beside the music's, because each source has its own
    // clip and volume.
    director.blastSound = eye.Add<AudioSource>();
    director.blastSound->clip = LoadSound("match/explosion1");
    director.blastSound->SetVolume(0.5f);
}

}  // namespace

void BuildShowcase(Scene& scene, const ShowcaseSettings& settings) {
    const BuiltMap map = BuildMap(scene, settings.map);
    scene.GetRuntime().Build([&] {
        AddMatchObjects(scene, map, settings.redSide);
        // The centre lies on the map's floor, and the posts are placed relative to it, so their
        // height of zero means the floor.
        Object& centre = scene.Create("Centre", {settings.centre.x, map.file.floor, settings.centre.y});
        centre.SetRotation(Euler(0, settings.redSide ? 180 : 0, 0));
        centre.Add<LightRig>();

        std::vector<Ref<StandIn>> fighters;
        for (const Role& role : kCast) fighters.emplace_back(AddFighter(scene, role, centre));
        // The foes are linked in a second pass, when all the fighters exist. The first entry
        // already points to the fifth, which would not be there yet in the loop above.
        for (std::size_t i = 0; i < kCast.size(); ++i) fighters[i]->foe = fighters[kCast[i].foe]->GetObject();
        // The first fighter becomes the star, so the first entry of `kCast` decides whom the
        // camera and the listener follow.
        AddCamera(scene, fighters.front()->GetObject(), centre);
        BuildSampleHud(scene.Create("Hud"));
    });
}

}  // namespace railhead
