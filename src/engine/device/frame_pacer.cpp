#include "engine/device/frame_pacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace railhead {

double FramePacer::Wait(int framesPerSecond) {
    std::this_thread::sleep_until(due_);
    const Timer::time_point now = Timer::now();
    const Timer::duration interval = Timer::duration(std::chrono::seconds(1)) / std::max(framesPerSecond, 1);
    // Counting from when the frame was due keeps the rate exact, but a late frame is not made up for.
    due_ = std::max(due_, now - interval / 4) + interval;
    return std::chrono::duration<double>(now - std::exchange(previous_, now)).count();
}

}  // namespace railhead
