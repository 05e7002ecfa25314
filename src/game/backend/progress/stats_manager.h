#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/instance.h"

namespace railhead {

/// The menu's statistics.
// PENDING(progress)
class StatsManager : public Behaviour {
public:
    static constexpr Instance<StatsManager> instance{};

    void UpdateMainMenuStats() {}

    /// The rows of the end-of-match figures, shown one after another.
    std::vector<Ref<Object>> endGameStats;
};

}  // namespace railhead
