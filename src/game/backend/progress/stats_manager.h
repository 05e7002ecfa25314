#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/instance.h"

namespace railhead {

/// The menu's statistics.
// PENDING(progress)
class StatsManager : public Behaviour {
public:
    static constexpr Instance<StatsManager> instance{};

    void UpdateMainMenuStats() {}
};

}  // namespace railhead
