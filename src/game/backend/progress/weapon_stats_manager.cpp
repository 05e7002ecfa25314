/*
 * Collects each weapon's figures during a match in weaponStats, then adds them to the account's
 * stored totals and hands all weapons to the gateway in one call. Stored totals are JSON records
 * under the weapon's name, read and written through WeaponStats::Members.
 */
#include "game/backend/progress/weapon_stats_manager.h"

#include "base/json.h"
#include "base/log.h"
#include "base/record.h"
#include "game/backend/gateway/play_fab_manager.h"
#include "game/matchmaking/match_making.h"

namespace railhead {
namespace {

// Without a MatchMaking instance everything counts; with one, its game type decides.
bool Counts() {
    return !MatchMaking::instance || MatchMaking::instance->IsValidGameType();
}

}  // namespace

void WeaponStatsManager::UpdateWeaponStats(std::string_view weapon, std::string_view stat, float amount) {
    if (!Counts()) return;
    // The name picks the member to add to. It stays null for the distance, the one float, which is
    // added separately below.
    int WeaponStats::*count = nullptr;
    if (stat == kKills) count = &WeaponStats::kills;
    if (stat == kDeaths) count = &WeaponStats::deaths;
    if (stat == kHit) count = &WeaponStats::hit;
    if (stat == kMiss) count = &WeaponStats::miss;
    if (!count && stat != kDistance) {
        log::Warning("Weapon stat {} not recognised", stat);
        return;
    }
    // The entry is made only after the name has been recognised, so a wrong name leaves no empty
    // weapon behind.
    auto found = weaponStats.find(weapon);
    if (found == weaponStats.end()) found = weaponStats.emplace(std::string(weapon), WeaponStats{}).first;
    if (count) {
        found->second.*count += static_cast<int>(amount);
    } else {
        found->second.distance += amount;
    }
}

float WeaponStatsManager::GetAccuracy() const {
    int hits = 0;
    int misses = 0;
    for (const auto& [weapon, stats] : weaponStats) {
        hits += stats.hit;
        misses += stats.miss;
    }
    // This also keeps the division from zero. 30 hits and 10 misses give 30 / 40 * 100 = 75.
    if (hits <= 0 || hits + misses <= 0) return 0;
    return static_cast<float>(hits) / static_cast<float>(hits + misses) * 100;
}

void WeaponStatsManager::UpdateStatsToPlayFab() {
    PlayFabManager* gateway = PlayFabManager::instance.Get();
    if (!gateway || weaponStats.empty()) return;
    std::map<std::string, std::string> byWeapon;
    for (const auto& [weapon, match] : weaponStats) {
        WeaponStats total;
        // A weapon without a record is no error: total stays at zero and the match's figures
        // become the first totals.
        const std::optional<std::string> stored = gateway->Record(weapon);
        const Result<Json> json = stored ? Json::Parse(*stored) : Result<Json>(Failure{"absent"});
        if (stored && !(json && FromJson(*json, total))) {
            // A damaged total would only spoil the new one; the match's figures start it afresh.
            log::Warning("The stored statistics of {} cannot be read: {}", weapon, *stored);
            total = {};
        }
        total.kills += match.kills;
        total.deaths += match.deaths;
        total.hit += match.hit;
        total.miss += match.miss;
        total.distance += match.distance;
        byWeapon.emplace(weapon, ToJson(total).Text());
    }
    gateway->UpdateWeaponStats(std::move(byWeapon));
}

}  // namespace railhead
