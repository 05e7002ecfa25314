/*
 * Brings a group of players into one hidden room and on into a map, in stages that the whole group
 * must finish before the next begins. Requests are made inside a player's `Do`; the cluster then
 * runs until the clients themselves report the result, and a stage that runs out of time throws.
 */
#include "harness/straight_to_map.h"

#include <fmt/format.h>

#include <algorithm>

#include "game/match/game_manager.h"
#include "game/matchmaking/match_making.h"
#include "online/rooms/rooms_client.h"

namespace railhead::harness {
namespace {

/// Where the game lists its match rooms.
constexpr char kMatchLobby[] = "matchLobby";
/// As many as a match has.
constexpr int kPlaces = 6;

// Each call gets the whole `limit` afresh. Six players make nine waits: the lobby, six room
// entries, the teams and the avatars.
void AwaitAll(Cluster& cluster, std::span<GameClient* const> players, Cluster::Duration limit,
              std::string_view what, const std::function<bool()>& done) {
    if (!cluster.RunUntil(done, limit))
        throw std::runtime_error(fmt::format("{} players did not {} in time", players.size(), what));
}

}  // namespace

void StartInMap(Cluster& cluster, std::span<GameClient* const> players, std::string_view map,
                std::span<const Team> teams, Cluster::Duration limit) {
    if (players.empty()) return;
    // Named after the first player too, so groups on the same map with different first players get
    // different rooms.
    const std::string room = fmt::format("{}-{}", map, players.front()->Name());
    // The menu connects to the rooms by itself, a moment after it shows.
    AwaitAll(cluster, players, limit, "reach the lobby", [&] {
        return std::ranges::all_of(
            players, [](GameClient* player) { return player->Do([] { return Rooms().InLobby(); }); });
    });
    for (std::size_t i = 0; i < players.size(); ++i) {
        players[i]->Do([&] {
            RoomsClient& rooms = Rooms();
            if (i > 0) return rooms.JoinRoom(room);
            rooms.CreateRoom({.name = room,
                              .lobby = kMatchLobby,
                              .maxPlayers = kPlaces,
                              .visible = false,
                              .publishUserIds = true});
        });
        // One after another, so that the room is there before the next asks for it.
        AwaitAll(cluster, players.subspan(i, 1), limit, "get into the room",
                 [&] { return players[i]->Do([] { return Rooms().InRoom(); }); });
    }
    for (std::size_t i = 0; i < players.size(); ++i) {
        // Players beyond the list alternate by their own index, not from where the list ends:
        // three players with only Red listed get Red, Red, Blue.
        const Team team = i < teams.size() ? teams[i] : (i % 2 == 0 ? Team::Blue : Team::Red);
        players[i]->Do([&] {
            MatchMaking& matchMaking = *MatchMaking::instance;
            // The same value whichever map is asked for; the `LoadScene` call below picks the
            // scene.
            matchMaking.map = MatchMaking::Maps::TestScene;
            matchMaking.currentMatchRoom = room;
            matchMaking.SetPlayerTeam(team);
        });
    }
    AwaitAll(cluster, players, limit, "take their teams", [&] {
        return std::ranges::all_of(players, [](GameClient* player) {
            return player->Do([] { return MatchMaking::instance->teamSet; });
        });
    });
    players.front()->Do([&] { Rooms().LoadScene(std::string(map)); });
    AwaitAll(cluster, players, limit, "get their avatars", [&] {
        return std::ranges::all_of(players, [&](GameClient* player) {
            return player->Do([&] {
                // A null manager counts as not ready yet, and an avatar in any scene but `map`
                // does not count either.
                const GameManager* game = GameManager::instance.Get();
                return game && game->localPlayer && player->SceneName() == map;
            });
        });
    });
}

}  // namespace railhead::harness
