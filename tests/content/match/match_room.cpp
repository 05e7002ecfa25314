/*
 * Brings the members of one room into a shared match and lets a test act on, and read from, each
 * client in turn. Work for a client goes through its member's Do, inside which the singletons and
 * the current runtime are that client's own. StartMatch comes first, because the avatar lookups
 * need what its final wait establishes. Changes made on one client show on the others only as the
 * cluster runs, so helpers either wait for that or leave it to the caller.
 */
#include "content/match/match_room.h"

#include <fmt/format.h>

#include <string>

#include "content/registry.h"
#include "engine/core/scenes.h"
#include "engine/navigation/bezier_path.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/match/game_manager.h"
#include "game/match/hud/kill_feed_manager.h"
#include "game/match/player/photon_transform_view_player.h"
#include "game/match/player/player_ammo.h"
#include "game/match/player/player_health.h"
#include "game/match/player/player_manager.h"
#include "game/matchmaking/match_making.h"

namespace railhead::test {

void StartMatch(OneRoom& room, std::span<const Team> teams, std::string_view map,
                const std::function<void(Object& lobby, std::size_t member)>& prepare) {
    // The index pairs a team with a member, so the room needs at least as many members as there
    // are teams.
    for (std::size_t i = 0; i < teams.size(); ++i) {
        OneRoom::Member& member = room[i];
        member.Build([&] {
            // Created in the persistent scene, so that the lobby is still there once the map has
            // replaced the scene before it.
            Object& lobby = member.client.GetRuntime().GetScenes().Persistent().Create("MatchMaking");
            // Only its team is used here; it stays off the network.
            lobby.Add<MatchMaking>().SetEnabled(false);
        });
        member.Do([&] {
            if (prepare) prepare(MatchMaking::instance->GetObject(), i);
            MatchMaking::instance->SetPlayerTeam(teams[i]);
        });
    }
    room.cluster.Run(0.5s);
    // Only the first member asks for the map; the wait below then holds until the load has brought
    // avatars to the others too.
    room[0].Do([&] { Rooms().LoadScene(std::string(map)); });
    room.Await([&] {
        return std::ranges::all_of(room.Members(), [&](OneRoom::Member& member) {
            return member.Do(
                [&] { return Runtime::Current().FindAll<PlayerManager>().size() == teams.size(); });
        });
    });
}

// The actor number links the two clients: it is read on the owner's and matched against playerID
// on the viewer's. The result belongs to the viewer's runtime, so use it inside that member's Do
// and look it up again after an avatar is replaced.
Object& AvatarCopy(OneRoom& room, std::size_t owner, std::size_t viewer) {
    const int actor = room[owner].Do([] { return Rooms().LocalPlayer().Actor(); });
    return room[viewer].Do([&]() -> Object& {
        for (const Ref<PlayerManager>& avatar : Runtime::Current().FindAll<PlayerManager>()) {
            if (avatar->playerID == actor) return avatar->GetObject();
        }
        throw std::runtime_error("no copy");
    });
}

TargetRange::TargetRange() : room(3, {.maxPlayers = 6}, GameRegistry()) {
    room.GiveTitleData();
    // Indexes start at 0 and names at 1, so the shooter is "Rider1", the name KillIcons looks for.
    StartMatch(room, kTeams, "Westland",
               [](Object&, std::size_t i) { Rooms().SetNickname(fmt::format("Rider{}", i + 1)); });
    const auto [from, to] = room[0].Do([] {
        const BezierCurve& track = Runtime::Current().Find<BezierPath>()->Curve();
        return std::pair{track.PointAtDistance(6), track.PointAtDistance(14)};
    });
    start = from;
    // Only the direction is flattened; start keeps the height of the track.
    way = Normalized(Flat(to - from));
}

// Call it inside a member's Do, once that client has its local player, since the pointer is
// dereferenced unchecked.
Object& TargetRange::Own() {
    return *GameManager::instance->localPlayer;
}

// Looks once, without stepping the cluster. With three avatars, two carrying the named weapon fail
// it just as none would.
bool TargetRange::Avatars(std::size_t count, const std::string& weapon) {
    return std::ranges::all_of(room.Members(), [&](OneRoom::Member& member) {
        return member.Do([&] {
            const auto avatars = Runtime::Current().FindAll<PlayerManager>();
            return avatars.size() == count &&
                   (weapon.empty() || std::ranges::count_if(avatars, [&](const Ref<PlayerManager>& avatar) {
                                          return avatar->weaponPrefab == weapon;
                                      }) == 1);
        });
    });
}

void TargetRange::Arm(const std::string& name) {
    const int shooter = room[kShooter].Do([&] {
        GameManager::instance->SelectOperator(name);
        return Rooms().LocalPlayer().Actor();
    });
    room.Await([&] {
        return std::ranges::all_of(room.Members(), [&](OneRoom::Member& member) {
            return member.Do([&] {
                const auto avatars = Runtime::Current().FindAll<PlayerManager>();
                // The count is checked as well as the weapon, so a client that lacks an avatar or
                // shows one too many during the swap keeps the wait going.
                return avatars.size() == kTeams.size() &&
                       std::ranges::any_of(avatars, [&](const Ref<PlayerManager>& avatar) {
                           return avatar->playerID == shooter && avatar->weaponPrefab == name;
                       });
            });
        });
    });
    room.cluster.Run(0.5s);
}

// Each avatar is moved on the client that controls it. Nothing is stepped here, so run the cluster
// before reading the other clients' copies.
void TargetRange::Stand(Vec3 target, Vec3 mate) {
    room[kShooter].Do([&] { Own().Get<PhotonTransformViewPlayer>()->Teleport(start); });
    room[kTarget].Do([&] { Own().Get<PhotonTransformViewPlayer>()->Teleport(target); });
    room[kMate].Do([&] { Own().Get<PhotonTransformViewPlayer>()->Teleport(mate); });
}

int TargetRange::Health(std::size_t member) {
    return room[member].Do([] { return Own().Get<PlayerHealth>()->currentHealth; });
}

float TargetRange::Ammo() {
    return room[kShooter].Do([] { return Own().Get<PlayerAmmo>()->currentAmmo; });
}

// The driver's step callback advances the whole cluster, not just the shooter's client, and holds
// this fixture, which must outlive it.
harness::UiDriver TargetRange::Hand() {
    return {room[kShooter].client.GetRuntime(), [this] { room.cluster.Step(); }};
}

std::vector<std::string> TargetRange::KillIcons(std::size_t viewer) {
    return room[viewer].Do([] {
        std::vector<std::string> icons;
        for (const Object* child : KillFeedManager::instance->killfeedPanel->Children()) {
            const Ref<KillFeedUI> line = child->Get<KillFeedUI>();
            // The panel may hold children that are no kill-feed line, so the component is tested
            // before its killer text is read.
            if (child->IsActiveSelf() && line && line->killer->GetText() == "Rider1")
                icons.push_back(line->weapon->picture);
        }
        return icons;
    });
}

}  // namespace railhead::test
