#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/result.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace railhead {

class Runtime;

struct WindowSettings {
    std::string title;
    /// In the desktop's units; a high-density screen has more pixels than that.
    glm::ivec2 size{1280, 720};
    bool fullscreen = false;
    /// Draws into memory, and so needs no display.
    bool offscreen = false;
};

/// Reads "1280x720".
Result<glm::ivec2> ParseWindowSize(std::string_view text);

/// The program's one window, with its OpenGL ES 3 context.
class Window : public Referable {
public:
    /// Throws, with one line for the person, when there is no display or no OpenGL ES 3.
    explicit Window(const WindowSettings& settings);
    ~Window() override;

    /// Gives the runtime's `Device` the desktop's clipboard, browser and rumble, and its input the size.
    void Attach(Runtime& runtime);
    /// Passes on what has happened since the last call: input, resizing, minimising, the wish to close.
    void Poll(Runtime& runtime);
    /// Shows what has been drawn. Offscreen, it returns when the drawing is done.
    void Swap();

    bool IsMinimised() const;

private:
    struct Parts;

    std::unique_ptr<Parts> parts_;
};

}  // namespace railhead
