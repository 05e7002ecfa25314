#pragma once

#include <string>
#include <vector>

#include "base/calendar.h"
#include "engine/core/behaviour.h"
#include "engine/core/instance.h"
#include "game/modes/history/player_data.h"

namespace railhead {

/// The match history.
// PENDING(progress)
class CombatLogManager : public Behaviour {
public:
    static constexpr Instance<CombatLogManager> instance{};

    void AddCombatLog(const std::string& /*outcome*/, UtcTime /*date*/, float /*gameTime*/,
                      std::vector<PlayerData> /*players*/) {}
};

}  // namespace railhead
