#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/core/instance.h"

namespace railhead {

/// One weapon's figures: a match's, or the account's running totals under the weapon's name.
struct WeaponStats {
    int kills = 0;
    int deaths = 0;
    int hit = 0;
    int miss = 0;
    float distance = 0;

    void Members(auto& member) {
        member("kills", kills);
        member("deaths", deaths);
        member("hit", hit);
        member("miss", miss);
        member("distance", distance);
    }
};

/// This match's statistics of each weapon, merged into the account's when it ends.
class WeaponStatsManager : public Behaviour {
public:
    static constexpr Instance<WeaponStatsManager> instance{};

    // The statistics' names.
    static constexpr char kKills[] = "kills";
    static constexpr char kDeaths[] = "deaths";
    static constexpr char kHit[] = "hit";
    static constexpr char kMiss[] = "miss";
    static constexpr char kDistance[] = "distance";

    std::map<std::string, WeaponStats, std::less<>> weaponStats;

    /// Counts add whole numbers only; the distance keeps its fraction. Private games count nothing.
    void UpdateWeaponStats(std::string_view weapon, std::string_view stat, float amount);
    /// The match's hits among its hits and misses, in percent; 0 without a hit.
    float GetAccuracy() const;
    /// Adds the match's figures to the account's, in one write.
    void UpdateStatsToPlayFab();

private:
    void OnCreate() override {
        if (!instance) instance = this;
    }
};

}  // namespace railhead
