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
};

}  // namespace railhead
