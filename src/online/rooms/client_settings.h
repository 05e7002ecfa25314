#pragma once

#include <string>

#include "protocol/realtime.h"

namespace railhead {

/// Makes a good connection behave like a bad one, in both directions.
struct LagSimulation {
    bool enabled = false;
    int lagMs = 100;
    int jitterMs = 0;
    int lossPercent = 0;  ///< Of state records; reliable messages always arrive.
};

/// What the game decides about its rooms client.
struct RoomsClientSettings {
    // These count from the next connection on.
    protocol::Credentials credentials;
    std::string gameVersion = "1.0";
    std::string fixedRegion;  ///< Empty for the server's default.
    protocol::Time timeout = protocol::kDefaultTimeout;

    /// How many times a second, at most, queued room traffic leaves.
    int sendRate = 30;
    /// How many times a second owners stream their objects' state.
    int streamRate = 10;
    /// Whether the master's `LoadScene` is followed by the whole room.
    bool synchroniseScenes = true;
    LagSimulation lagSimulation;
};

}  // namespace railhead
