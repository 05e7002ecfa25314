#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "protocol/realtime.h"

namespace railhead::services {

/// What a host decides about its rooms service.
struct RoomsSettings {
    /// For generated room names and random joins.
    std::uint64_t seed = 1;
    /// Where clients without a fixed region meet.
    std::string defaultRegion = "eu";

    /// How long a person waits in a room before bots are seated in it.
    protocol::Time botDelay{0};
    /// Treats bots as people, so that they can have a match of their own.
    bool botsPlayAlone = false;
    /// Called, on the service's thread, with the user ids of the bots in a running match that the last person
    /// has left for good. It must not call back into the service.
    std::function<void(const std::vector<std::string>& botUserIds)> onBotsStranded;

    /// The longest that a member's state records wait for the others', so as to travel in one packet.
    /// Calls, events and everything else are relayed at once.
    protocol::Time stateGathering = std::chrono::milliseconds(30);

    std::size_t maxRooms = 4096;
};

}  // namespace railhead::services
