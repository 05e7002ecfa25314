/*
 * Stages a flag match on top of a built map. BuildMapScene does the common work and calls back
 * with the map, from which the two team stands are read. Each stand becomes a trigger zone, and
 * each zone then gets a flag that refers back to it. The FlagManager is handed both zones and both
 * flags, and only then is the HUD built on the match canvas, which goes back to BuildMapScene.
 */
#include "content/maps/flag_scene.h"

#include <fmt/format.h>

#include "content/kit/theme.h"
#include "content/maps/map_builder.h"
#include "content/maps/map_scene.h"
#include "content/match/match_modes.h"
#include "content/match/mode_hud.h"
#include "engine/core/assets.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/map/map.h"
#include "engine/model/model.h"
#include "engine/physics/collider.h"
#include "engine/ui/canvas.h"
#include "engine/view/model_objects.h"
#include "game/common/layers.h"
#include "game/common/scene_names.h"
#include "game/modes/flags/flag.h"
#include "game/modes/flags/flag_manager.h"
#include "online/objects/network_object.h"

namespace railhead {
namespace {

/// Their ids among the networked objects that come with the scene; the cart's and the stations' are others.
constexpr int kFlagsSceneId = 2;
// Each flag needs an id of its own, different from the manager's, so that the three networked
// objects can be told apart.
constexpr int kBlueFlagSceneId = 3;
constexpr int kRedFlagSceneId = 4;
/// A carrier scores by stepping this near its own stand.
constexpr float kZoneReach = 2;
/// A flag is taken by touching its pole.
constexpr float kFlagReach = 1.2f;

const Model& MatchModel(Runtime& runtime, std::string_view name) {
    return runtime.GetAssets().Get<Model>(fmt::format("match/{}", name));
}

Vec3 StandOf(const BuiltMap& map, std::string_view mapName, const std::string& team) {
    // The team name is part of the marker's name: "Blue" looks for "FlagBlue". If a map has
    // several such markers, the first one counts.
    const std::vector<MapItem> stands = map.file.MarkersNamed("Flag" + team);
    if (stands.empty()) throw AssetError(fmt::format("The map {} has no stand for {}'s flag", mapName, team));
    return stands.front().pose.position;
}

// Makes `volume` a sphere on the zone layer that detects overlap and blocks nothing. Zones and
// flag pickups share it with different radii.
void AddTrigger(Object& volume, float radius) {
    volume.layer = layers::kZone;
    SphereCollider& reach = volume.Add<SphereCollider>();
    reach.SetRadius(radius);
    reach.SetTrigger(true);
}

/// The stand, with the two marks that the mode shows by the local team: child 0 on its own zone, child 1 on
/// the opponent's.
Object& AddZone(Scene& scene, const std::string& team, Vec3 stand) {
    Runtime& runtime = scene.GetRuntime();
    Object& zone = scene.Create("FlagZone" + team, stand);
    AddTrigger(zone, kZoneReach);
    // The order of the colours fixes the child indexes, so the own-side mark must be made first.
    for (const Colour side : {kit::kOwnSide, kit::kOtherSide}) {
        Object& mark =
            CreateModel(zone, MatchModel(runtime, "end_zone"), {.accent = side, .unlit = true}, Shadow::None);
        // Both marks start hidden, since the scene is the same for both teams and does not know
        // the local one.
        mark.SetActive(false);
    }
    // Made after the marks, so that it becomes child 2 and does not shift their indexes.
    CreateModel(zone, MatchModel(runtime, "flag_stand"), {.accent = kit::kBrass});
    return zone;
}

Flag& AddFlag(Scene& scene, const std::string& team, int sceneId, Object& zone) {
    const Vec3 home = zone.Position();
    // Takes only x and z from the zone. The height is always the flag's standing height, whatever
    // height the marker has.
    Object& pole = scene.Create("Flag" + team, {home.x, Flag::kStandingHeight, home.z});
    pole.Add<NetworkObject>().sceneId = sceneId;
    Object& model = CreateModel(pole, MatchModel(scene.GetRuntime(), "flag"));
    // The trigger goes on a child object, apart from the pole that carries the Flag and the
    // network id.
    AddTrigger(pole.CreateChild("FlagPickup" + team), kFlagReach);
    return pole.Add<Flag>([&](Flag& flag) {
        flag.streamsState = false;
        flag.teamName = team;
        // Ties the flag to its own team's zone, so the zone has to exist first.
        flag.teamZone = zone;
        // A model without a part called "Cloth" is accepted, and `flag.flag` then stays unset.
        if (const Ref<Object> cloth = model.FindChild("Cloth")) flag.flag = cloth->Get<MeshRenderer>();
    });
}

ui::Canvas& AddFlagMode(Scene& scene, std::string_view name, const BuiltMap& map) {
    ui::Canvas& screen = BuildMatchBasics(scene);
    Object& root = scene.Create("FlagManager");
    root.Add<NetworkObject>().sceneId = kFlagsSceneId;
    FlagManager& flags = root.Add<FlagManager>();
    flags.streamsState = false;
    const std::string blue(TeamName(Team::Blue));
    const std::string red(TeamName(Team::Red));
    Object& blueZone = AddZone(scene, blue, StandOf(map, name, blue));
    Object& redZone = AddZone(scene, red, StandOf(map, name, red));
    flags.blueFlagZone = blueZone;
    flags.redFlagZone = redZone;
    // Despite the field's name, this is the Flag on the pole, not the child object named
    // "FlagPickup".
    flags.blueFlagPickup = AddFlag(scene, blue, kBlueFlagSceneId, blueZone);
    flags.redFlagPickup = AddFlag(scene, red, kRedFlagSceneId, redZone);
    // Comes last, so the HUD receives a manager whose zones and flags are already filled in.
    AddFlagHud(screen, flags);
    return screen;
}

}  // namespace

void BuildFlagMapScene(Scene& scene, std::string_view map) {
    // The callback copies the view and not the characters, so the text behind `map` must stay
    // alive until BuildMapScene has run it.
    BuildMapScene(scene, map, [map](Scene& staged, const BuiltMap& built, MapScene&) -> ui::Canvas& {
        return AddFlagMode(staged, map, built);
    });
}

void BuildWestlandCtfScene(Scene& scene) {
    BuildFlagMapScene(scene, scenes::kWestlandCtf);
}

}  // namespace railhead
