#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/instance.h"

namespace railhead {

namespace protocol::api {
struct Friend;
}

/// The connection to the rooms, and the way into a match.
// PENDING(lobby)
class MatchMaking : public Behaviour {
public:
    static constexpr Instance<MatchMaking> instance{};

    void GetFriends(const std::vector<protocol::api::Friend>& /*friends*/) {}

    enum class Status { menu, match };
    enum class Maps { None, Western, WesternTraining, Tutorial1, TestScene };
    enum class MasterActions { none, go_to_matchmaking_scene, go_to_western_scene };

    Status currentStatus = Status::menu;
    Maps map = Maps::None;
    MasterActions masterActions = MasterActions::none;
    bool returnToMatchMaking = false;
    std::uint8_t maxMatchPlayersPerRoom = 6;

    void Connect() {}
    void Disconnect() {}
    void ChangeRegion(std::string /*code*/) {}
    void Play() {}
    void MuteVoice() {}
    void ForceLeaveMatch() {}
    void ReturnToMatchMaking() {}
    void EnableMatchmakingMenu(bool /*toggle*/) {}
    bool IsValidGameType() const { return true; }
};

}  // namespace railhead
