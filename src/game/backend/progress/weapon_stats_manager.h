#pragma once

#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/core/instance.h"

namespace railhead {

/// This match's statistics of each weapon, merged into the account's when it ends.
// PENDING(progress)
class WeaponStatsManager : public Behaviour {
public:
    static constexpr Instance<WeaponStatsManager> instance{};

    // The statistics' names.
    static constexpr char kKills[] = "kills";
    static constexpr char kDeaths[] = "deaths";
    static constexpr char kHit[] = "hit";
    static constexpr char kMiss[] = "miss";
    static constexpr char kDistance[] = "distance";

    void UpdateWeaponStats(std::string_view /*weapon*/, std::string_view /*stat*/, float /*amount*/) {}
};

}  // namespace railhead
