#pragma once

#include <string>

#include "engine/core/behaviour.h"

namespace railhead {

/// The player's own figures at the end of a match.
// PENDING(progress)
class StatsUI : public Behaviour {
public:
    void UpdateUI(const std::string& /*kills*/, const std::string& /*deaths*/, const std::string& /*assists*/,
                  const std::string& /*accuracy*/, const std::string& /*damage*/, float /*time*/,
                  float /*distance*/, const std::string& /*xp*/, const std::string& /*killstreak*/) {}
};

}  // namespace railhead
