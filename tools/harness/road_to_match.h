#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "harness/game_client.h"
#include "online/rooms/team.h"

namespace railhead::harness {

struct RoadSettings {
    std::uint64_t seed = 1;
    /// Ordinary accounts, each worked by a hand of its own.
    int players = 6;
    /// Each hand votes for it when the vote offers it; otherwise it votes as the seed says.
    std::string map;
    /// Every line starts out so, the accounts' requests included.
    protocol::LineFaults line;
    Logger::Sink logSink;
};

/// What one client sees at a moment.
struct ClientView {
    std::string name;
    std::string scene;
    std::string room;
    /// Its own team.
    Team team = Team::None;
    /// Every player of its room by actor number.
    std::vector<std::pair<int, Team>> teams;
};

/// Players who go from launch, through the language, the login and the menu, to Play, the room, the map vote
/// and the loaded map. Scripted hands do it all through pointer events on the real buttons, and so each step
/// fails where a person would be stuck.
class RoadToMatch {
public:
    using Duration = Cluster::Duration;

    explicit RoadToMatch(RoadSettings settings);

    GameCluster& Game() { return game_; }
    const std::vector<GameClient*>& Players() const { return players_; }

    /// Launches every player and takes each to the menu as a new guest. They wait side by side.
    void ToMenu();
    /// One after another, or, `together`, all in the same frame.
    void PressPlay(bool together = false);
    /// False when the first player's room is not full after `limit`.
    [[nodiscard]] bool AwaitFullRoom(Duration limit = std::chrono::seconds(60));
    /// Each hand votes once the vote shows, and then every client loads a map. False when one has not after
    /// `limit`.
    [[nodiscard]] bool VoteAndAwaitMap(Duration limit = std::chrono::seconds(60));

    /// From the first press of Play to the first player's full room; nothing while it is not full.
    std::optional<Duration> PlayToFull() const;
    ClientView Look(GameClient& player);
    /// Every client is in the same map scene and sees the same room and teams, three against three.
    bool Agree();

private:
    bool IsInMap(GameClient& player);
    bool IsRoomFull(GameClient& player);
    /// Presses one of the vote's options, if the vote shows.
    bool Vote(GameClient& player);

    RoadSettings settings_;
    GameCluster game_;
    Random choices_;
    std::vector<GameClient*> players_;
    std::optional<protocol::Time> firstPlay_;
    std::optional<protocol::Time> full_;
};

}  // namespace railhead::harness
