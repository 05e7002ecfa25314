#pragma once

#include <glm/gtc/type_precision.hpp>

#include <vector>

namespace railhead {

/// A bitmap: sRGB with straight alpha, row by row from the top.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<glm::u8vec4> pixels;

    glm::u8vec4 At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

}  // namespace railhead
