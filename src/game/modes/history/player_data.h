#pragma once

#include <string>

namespace railhead {

/// One player of a finished match, as the match history keeps it.
struct PlayerData {
    std::string playerName;
    std::string playerId;
    /// "Red" or "Blue".
    std::string playerTeam;
};

}  // namespace railhead
