#pragma once

#include <chrono>

namespace railhead {

/// Holds a loop to a frame rate on the real clock, where the display does not.
class FramePacer {
public:
    /// Sleeps until the next frame is due, and returns the seconds since the previous one began.
    double Wait(int framesPerSecond);

private:
    using Timer = std::chrono::steady_clock;

    Timer::time_point previous_ = Timer::now();
    Timer::time_point due_ = previous_;
};

}  // namespace railhead
