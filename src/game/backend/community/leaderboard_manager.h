#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/instance.h"

namespace railhead {

namespace protocol::api {
struct LeaderboardEntry;
}

/// The leaderboards' screen.
// PENDING(social)
class LeaderboardManager : public Behaviour {
public:
    static constexpr Instance<LeaderboardManager> instance{};

    void GetKillsEntries(const std::vector<protocol::api::LeaderboardEntry>& /*entries*/) {}
    void GetWinsEntries(const std::vector<protocol::api::LeaderboardEntry>& /*entries*/) {}
    void GetWeeklyKillsEntries(const std::vector<protocol::api::LeaderboardEntry>& /*entries*/) {}
    void GetWeeklyWinsEntries(const std::vector<protocol::api::LeaderboardEntry>& /*entries*/) {}
    void CreatePlayerLeaderboardUI(const protocol::api::LeaderboardEntry& /*entry*/,
                                   const std::string& /*statName*/) {}
    void UpdateLeaderboards() {}
};

}  // namespace railhead
