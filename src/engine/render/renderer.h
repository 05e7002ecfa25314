#pragma once

#include <memory>

#include "engine/model/picture.h"
#include "engine/render/frame_stats.h"
#include "engine/view/display.h"

namespace railhead {

class Runtime;
class Window;

/// Draws runtimes with OpenGL ES 3. It only reads them, between their frames.
class Renderer {
public:
    /// The window must outlast the renderer. Throws when the driver refuses the shaders.
    explicit Renderer(Window& window);
    ~Renderer();

    /// Shows the runtime's current frame in the window, and saves the screenshots it asked for.
    FrameStats Present(Runtime& runtime);
    /// The current frame at the runtime's screen size, whatever the window's.
    Picture Capture(Runtime& runtime, const ScreenshotOptions& options = {});
    /// The same as a PNG file. Throws when that cannot be written.
    void Save(Runtime& runtime, const ScreenshotRequest& request);

private:
    class Painters;

    Window& window_;
    std::unique_ptr<Painters> painters_;
};

}  // namespace railhead
