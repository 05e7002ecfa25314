#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/instance.h"

namespace railhead {

namespace protocol::api {
struct Friend;
}

/// Friends' presence, invitations and messages.
// PENDING(social)
class PhotonChatManager : public Behaviour {
public:
    static constexpr Instance<PhotonChatManager> instance{};

    void Connect() {}
    void GetFriends(const std::vector<protocol::api::Friend>& /*friends*/) {}
    void SendUpdateFriends(const std::string& /*friendId*/) {}
    void Disconnect() {}

    void SendJoined(const std::string& /*target*/) {}
    void SendLeft(const std::string& /*target*/) {}
    void SendLeave(const std::string& /*target*/) {}
    void SendFollow(const std::string& /*target*/) {}
    void SendKick(const std::string& /*target*/) {}
    void SendCache(const std::string& /*target*/) {}
    void SendFinished(const std::string& /*target*/) {}
    void SendUpdateLeader(const std::string& /*target*/) {}
    void SendUpateLeadership(const std::string& /*target*/) {}
    void SendSwitchTeam(const std::string& /*target*/) {}
    void SendCallMapVoteEvent(const std::string& /*target*/) {}
    void OnFriendLeft(const std::string& /*friendId*/) {}
    void OnFriendOnline(const std::string& /*friendId*/) {}
    void DeleteInvitationUIs() {}
};

}  // namespace railhead
