#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/json.h"
#include "game/common/utilities.h"

namespace railhead {

/// One player of a match in the history.
struct PlayerData {
    std::string playerName;
    std::string playerId;
    /// "Red" or "Blue"; empty for one who left before the end.
    std::string playerTeam;

    void Members(auto& member) {
        member("playerName", playerName);
        member("playerId", playerId);
        member("playerTeam", playerTeam);
    }
};

/// One match of the history, as the account keeps it.
struct CombatLogData {
    /// The result banner's text, in the language of the moment.
    std::string outcome;
    NewDateTime dateTime;
    /// Seconds.
    float gameTime = 0;
    /// Older records list the names by team here and leave `players` empty.
    std::vector<std::string> bluePlayers;
    std::vector<std::string> redPlayers;
    std::vector<PlayerData> players;

    /// The record as it was read, which is written back as it stands.
    std::optional<Json> stored;

    bool IsLegacy() const { return players.empty(); }

    void Members(auto& member) {
        member("outcome", outcome);
        member("dateTime", dateTime);
        member("gameTime", gameTime);
        member("bluePlayers", bluePlayers);
        member("redPlayers", redPlayers);
        member("players", players);
    }
};

/// The whole history, oldest first.
struct SavedData {
    std::vector<CombatLogData> combatLogs;

    /// Records that cannot be read are left out, each with a log line; a text that is no history gives none.
    static SavedData Parse(std::string_view text);
    std::string Text() const;
};

}  // namespace railhead
