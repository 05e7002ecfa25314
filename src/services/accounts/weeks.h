#pragma once

#include <chrono>
#include <string_view>

namespace railhead::services {

/// The statistics that start over when a week begins.
inline constexpr std::string_view kWeeklyStatistics[] = {"Weekly_kills", "Weekly_wins"};

/// Weeks begin on Monday at 00:00 UTC. Week 1 is the first of 2026, and the count never starts over.
constexpr int WeekOf(std::chrono::sys_seconds moment) {
    using namespace std::chrono;
    constexpr sys_days kFirstMonday = 2025y / December / 29;
    return static_cast<int>(floor<weeks>(moment - kFirstMonday).count()) + 1;
}

}  // namespace railhead::services
