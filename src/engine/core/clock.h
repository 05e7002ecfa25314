#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

#include "base/calendar.h"

namespace railhead {

inline constexpr float kFixedStep = 0.02f;

/// A runtime's time, which moves only when a frame is run.
struct Clock {
    /// Seconds from the runtime's start to this frame.
    double time = 0;
    /// The length of this frame, or `kFixedStep` during a fixed step.
    float delta = 0;
    std::uint64_t frame = 0;
};

/// The date and time of day as a runtime is told them.
struct Calendar {
    /// Left empty, the calendar follows the runtime's clock from the start of 2026.
    std::function<UtcTime()> now;
    std::chrono::seconds utcOffset{};

    static Calendar System() { return {SystemTime, SystemUtcOffset()}; }

    UtcTime Now() const { return now(); }
    DateTime LocalNow() const { return ToDateTime(now() + utcOffset); }
};

}  // namespace railhead
