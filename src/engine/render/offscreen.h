#pragma once

#include "engine/device/window.h"
#include "engine/render/renderer.h"

namespace railhead {

/// A renderer that needs no display, for tests and tools. There can be one at a time.
struct Offscreen {
    explicit Offscreen(glm::ivec2 size = {64, 64}) : window({.size = size, .offscreen = true}) {}

    Window window;
    Renderer renderer{window};
};

}  // namespace railhead
