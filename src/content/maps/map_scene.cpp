/*
 * Stages a match on top of the static map from BuildMap. BuildMapScene fills a MapScene step by
 * step: spawn points and stations first, then the mode's own pieces through a callback, then
 * pools, pickups, lights, camera and HUD. The GameManager comes last, because it takes its
 * references from what the earlier steps have built. The local player's team decides which station
 * has the own side's colour and from which end the camera and lights face the field. The payload
 * version supplies a callback that adds the end zones and the cart when the map has a path.
 */
#include "content/maps/map_scene.h"

#include <fmt/format.h>

#include "content/kit/theme.h"
#include "content/maps/map_builder.h"
#include "content/match/effects/pooled_effects.h"
#include "content/match/hud/combat_feedback.h"
#include "content/match/match_hud.h"
#include "content/match/match_modes.h"
#include "content/match/pickups/pickups.h"
#include "content/match/player/avatar.h"
#include "content/match/stations/base_station.h"
#include "content/match/weapons/launchers.h"
#include "engine/core/assets.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/map/map.h"
#include "engine/model/model.h"
#include "engine/navigation/bezier_path.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "engine/ui/canvas.h"
#include "engine/view/light_rig.h"
#include "engine/view/model_objects.h"
#include "engine/view/vignette.h"
#include "game/backend/progress/weapon_stats_manager.h"
#include "game/common/layers.h"
#include "game/common/scene_names.h"
#include "game/common/tags.h"
#include "game/match/game_manager.h"
#include "game/match/game_menu_manager.h"
#include "game/match/player/view/follow_player.h"
#include "game/match/ultimate_manager.h"
#include "game/weapons/stations/replenisher.h"
#include "online/objects/network_object.h"
#include "online/objects/transform_stream.h"
#include "online/rooms/rooms_client.h"

namespace railhead {
namespace {

/// The cart's id among the networked objects that come with the scene.
constexpr int kCartSceneId = 1;
/// Those within it push or block the cart.
constexpr float kCartReach = 3;
/// Round the cart's body, from the floor up; its load stands higher but is never in the way.
constexpr Vec3 kCartBody{1.7f, 1.6f, 2.7f};
/// Red's camera looks from the other end, half a unit nearer its avatar than Blue's.
constexpr float kRedCameraDepth = 11;
constexpr float kRedAimingDepth = 12.5f;

const Model& MatchModel(Runtime& runtime, std::string_view name) {
    return runtime.GetAssets().Get<Model>(fmt::format("match/{}", name));
}

// The group stays at the origin, so the map's world positions serve unchanged as the local
// positions of its children.
Object& AddSpawnPoints(Scene& scene, const char* name, const TeamBase& base) {
    Object& group = scene.Create(name);
    for (const Vec3 spawn : base.spawns) group.CreateChild("SpawnPoint", spawn);
    return group;
}

// `team` is the side that the station belongs to, while `own` is how the local player sees it and
// picks the accent. A base without a station gives an empty reference.
Ref<replenisher> AddStation(Scene& scene, const char* name, Team team, const TeamBase& base, bool own) {
    if (!base.station) return {};
    Object& station = scene.Create(name);
    station.SetPose(*base.station);
    BuildModel(station, MatchModel(scene.GetRuntime(), "station"),
               {.accent = own ? kit::kOwnSide : kit::kOtherSide});
    return BuildBaseStation(station, team, own);
}

Object& AddEndZone(Scene& scene, const char* name, const BezierCurve& track, float distance) {
    Object& zone = scene.Create(name, track.PointAtDistance(distance));
    zone.SetRotation(track.RotationAtDistance(distance));
    // The order fixes the child indices that MapScene promises: the other side's mark becomes
    // child 0 and the own side's child 1. Swapping the colours would show each team the wrong
    // mark.
    for (const Colour side : {kit::kOtherSide, kit::kOwnSide}) {
        Object& mark = CreateModel(zone, MatchModel(scene.GetRuntime(), "end_zone"),
                                   {.accent = side, .unlit = true}, Shadow::None);
        mark.SetActive(false);
    }
    return zone;
}

/// Pushed along the track by the payload mode; the bots' way round it is cut only once there are bots.
Object& AddCart(Scene& scene, const BezierCurve& track) {
    // Halfway by distance along the curve: on a track 80 long the cart starts at 40, equally far
    // from both end zones.
    const float middle = track.Length() / 2;
    Object& cart = scene.Create("payload", track.PointAtDistance(middle));
    cart.SetRotation(track.RotationAtDistance(middle));
    cart.tag = tags::kCart;
    cart.layer = layers::kZone;
    // Has to differ from the ids of the other networked objects in the scene; the training
    // dummies, for example, count up from 10.
    cart.Add<NetworkObject>().sceneId = kCartSceneId;
    cart.Add<TransformStream>();
    // The root carries the wide trigger that notices players, while the solid box sits on the
    // child below under a tag of its own. Keeping them on two objects lets each have its own tag.
    SphereCollider& reach = cart.Add<SphereCollider>();
    reach.SetRadius(kCartReach);
    reach.SetTrigger(true);

    Object& body = CreateModel(cart, MatchModel(scene.GetRuntime(), "cart"));
    body.tag = tags::kCartModel;
    // Half the height, because the box is placed by its centre: 1.6 / 2 puts it at 0.8, so it
    // stands from 0 to 1.6 above the cart's origin.
    const Vec3 centre = kUp * (kCartBody.y / 2);
    BoxCollider& box = body.Add<BoxCollider>();
    box.SetCenter(centre);
    box.SetSize(kCartBody);
    NavObstacle& obstacle = body.Add<NavObstacle>();
    obstacle.center = centre;
    obstacle.size = kCartBody;
    obstacle.carving = false;
    return cart;
}

// The average of the points: x of 2 and 6 gives 4. An empty list gives the origin, as dividing by
// its size would divide by zero.
Vec3 Middle(const std::vector<Vec3>& points) {
    Vec3 sum{};
    for (const Vec3 point : points) sum += point;
    return points.empty() ? sum : sum / static_cast<float>(points.size());
}

/// Red sees the field from its own end, as its avatar will once it starts.
void TurnRound(Object& camera, Object& lights, Vec3 start) {
    // Multiplied from the left, the half turn goes round the world's vertical axis, so camera and
    // lights keep their tilt and only face the other way.
    const Quat halfTurn = Euler(0, 180, 0);
    camera.SetRotation(halfTurn * camera.Rotation());
    lights.SetRotation(halfTurn * lights.Rotation());
    FollowPlayer& follow = *camera.Get<FollowPlayer>();
    follow.offset.z = kRedCameraDepth;
    follow.zValueIn = kRedCameraDepth;
    follow.zValueOut = kRedAimingDepth;
    // Needs the offset set above: the depth changed after BuildMatchCamera had placed the camera,
    // so its position has to be worked out again.
    camera.SetPosition(Flat(start) + follow.offset);
}

// Takes its references from `built` as they stand at the time of the call, so whatever is put
// there later does not reach the manager. The camera must exist already, since its vignette is
// read here.
void AddGameManager(Scene& scene, const MapScene& built, const MatchHud& hud, const AvatarHud& avatar) {
    Object& root = scene.Create("GameManager");
    root.Add<WeaponStatsManager>();
    root.Add<GameManager>([&](GameManager& game) {
        game.spawnPointsRed = built.spawnPointsRed;
        game.spawnPointsBlue = built.spawnPointsBlue;
        game.TeamRedEndZone = built.TeamRedEndZone;
        game.TeamBlueEndZone = built.TeamBlueEndZone;
        game.payload = built.payload;
        game.replenisherRed = built.replenisherRed;
        game.replenisherBlue = built.replenisherBlue;
        game.mainCamera = built.mainCamera;
        game.lights = built.lights;
        game.controlsCanvas = hud.controlsCanvas;
        game.mainCanvas = hud.mainCanvas;
        game.moveJoystick = hud.moveJoystick;
        game.lookJoystick = hud.lookJoystick;
        game.outOfBoundsPanel = hud.outOfBoundsPanel;
        game.outOfBoundsText = hud.outOfBoundsText;
        game.detonateButton = hud.detonateButton;
        game.mobilePP = built.mainCamera->Get<Vignette>();
        game.HUDHealthBar = avatar.healthBar;
        game.HUDHealthText = avatar.healthText;
        game.ammoText = avatar.ammoText;
        game.noAmmo = avatar.noAmmo;
        game.hitMarker = avatar.hitMarker;
        // The menu manager is optional; without one, the developer settings are left as they were.
        if (const Ref<GameMenuManager> menu = scene.GetRuntime().Find<GameMenuManager>(Search::All))
            game.developerSettings = menu->developerSettings;
    });
}

}  // namespace

MapScene BuildMapScene(Scene& scene, std::string_view name, const ModeBuilder& mode) {
    Runtime& runtime = scene.GetRuntime();
    const BuiltMap map = BuildMap(scene, name);
    // Known here when the match room has set the teams before the load; Blue's view until then.
    const bool red = runtime.Use<RoomsClient>().LocalPlayer().GetTeam() == Team::Red;
    // The mode's callback receives this half filled: spawn points and stations are set, but lights
    // and camera are still empty. A mode that needs those has to get them later.
    MapScene built;
    runtime.Build([&] {
        built.spawnPointsRed = AddSpawnPoints(scene, "spawnPointsRed", map.red);
        built.spawnPointsBlue = AddSpawnPoints(scene, "spawnPointsBlue", map.blue);
        // `red` and `!red` make exactly one side the player's own. A player without a team counts
        // as Blue here, in line with the camera below.
        built.replenisherRed = AddStation(scene, "replenisherRed", Team::Red, map.red, red);
        built.replenisherBlue = AddStation(scene, "replenisherBlue", Team::Blue, map.blue, !red);
        // The mode, the end of the match and their parts of the HUD, on the canvas that the end fades; the
        // avatar's own part of the HUD shares it, so as to go with it.
        ui::Canvas& matchCanvas = mode(scene, map, built);
        const AvatarHud avatar = BuildAvatarHud(matchCanvas);
        AddParticlePool(scene.Create("ParticlePool"));
        AddProjectilePool(scene.Create("ProjectilePool"));
        AddWeaponIndex(scene.Create("IndexManager"));
        AddDamageModel(scene.Create("DamageModel"), matchCanvas);
        AddPickups(scene, map);

        Object& lights = scene.Create("lights", {0, map.file.floor, 0});
        lights.Add<LightRig>();
        built.lights = lights;

        const TeamBase& home = red ? map.red : map.blue;
        // The middle of the home team's spawn points stands in for the avatar, which the camera is
        // to look at before there is one.
        const Vec3 start = Middle(home.spawns);
        Object& camera = BuildMatchCamera(scene, start);
        // Has to come after both the lights and the camera are built, since it turns the two
        // together.
        if (red) TurnRound(camera, lights, start);
        built.mainCamera = camera;

        const MatchHud hud = BuildMatchHud(scene.Create("HUD"));
        // The list keeps its order, in which each point is followed by its counterpart on the
        // other side.
        hud.ultimate->points = map.orbPoints;
        AddGameManager(scene, built, hud, avatar);
    });
    return built;
}

MapScene BuildPayloadMapScene(Scene& scene, std::string_view name) {
    return BuildMapScene(scene, name, [](Scene& staged, const BuiltMap& map, MapScene& built) -> ui::Canvas& {
        // A map without a path gets no end zones and no cart, and those references stay empty; the
        // payload mode is built all the same.
        if (map.path) {
            const BezierCurve& track = map.path->Curve();
            built.path = map.path;
            built.TeamRedEndZone = AddEndZone(staged, "TeamRedEndZone", track, 0);
            built.TeamBlueEndZone = AddEndZone(staged, "TeamBlueEndZone", track, track.Length());
            built.payload = AddCart(staged, track);
        }
        // Comes after the zones and the cart, so that the mode finds them in `built`.
        return BuildPayloadMode(staged, built);
    });
}

void BuildWestlandScene(Scene& scene) {
    BuildPayloadMapScene(scene, scenes::kWestland);
}

void BuildRedGulchScene(Scene& scene) {
    BuildPayloadMapScene(scene, scenes::kRedGulch);
}

}  // namespace railhead
