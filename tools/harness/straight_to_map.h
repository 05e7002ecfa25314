#pragma once

#include <span>
#include <string_view>

#include "harness/game_client.h"
#include "online/rooms/team.h"

namespace railhead::harness {

/// Takes players who are in the menu straight into the match of `map`, past the search and the vote, as the
/// developers' test room takes its one player into the flag map: the first makes a hidden room of a match's
/// size, the others join it by name, each takes its team from `teams` (Blue and Red in turn when it is
/// empty), and the first loads the map for everyone. Returns once every player has its avatar; throws when
/// one has not after `limit`.
void StartInMap(Cluster& cluster, std::span<GameClient* const> players, std::string_view map,
                std::span<const Team> teams = {}, Cluster::Duration limit = std::chrono::seconds(30));

}  // namespace railhead::harness
