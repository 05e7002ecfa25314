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
};

}  // namespace railhead
