#pragma once

#include <filesystem>
#include <utility>
#include <vector>

#include "engine/core/system.h"

namespace railhead {

class Camera;
class Runtime;

/// What may be traded for speed. A change shows in the next frame.
struct Quality {
    int framesPerSecond = 60;
    /// Moving things throw no shadow beyond this distance from the camera.
    float shadowDistance = 40;
    /// Samples a pixel. The nearest supported count is used, which on a software renderer is one.
    int antiAliasing = 2;
};

struct ScreenshotOptions {
    /// A multiple of the screen's size.
    int scale = 1;
    /// Leaves out the sky and the vignette.
    bool transparent = false;
};

struct ScreenshotRequest {
    std::filesystem::path file;
    ScreenshotOptions options;
};

/// What a runtime asks of whatever draws it.
class Display : public System {
public:
    Quality quality;

    explicit Display(Runtime& runtime) : runtime_(runtime) {}

    Ref<Camera> MainCamera() const { return cameras_.empty() ? Ref<Camera>() : cameras_.back(); }

    /// Saves this frame as a PNG once it is drawn. A headless runtime has no picture and saves nothing.
    void RequestScreenshot(std::filesystem::path file, ScreenshotOptions options = {});
    std::vector<ScreenshotRequest> TakeScreenshotRequests() { return std::exchange(screenshots_, {}); }

private:
    friend class Camera;

    Runtime& runtime_;
    std::vector<Ref<Camera>> cameras_;
    std::vector<ScreenshotRequest> screenshots_;
};

}  // namespace railhead
