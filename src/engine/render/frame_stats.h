#pragma once

namespace railhead {

/// What one frame asked of the graphics driver.
struct FrameStats {
    int drawCalls = 0;
    int triangles = 0;
};

}  // namespace railhead
