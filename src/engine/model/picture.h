#pragma once

#include <glm/gtc/type_precision.hpp>

#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"

namespace railhead {

class Assets;

/// A bitmap: sRGB with straight alpha, row by row from the top.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<glm::u8vec4> pixels;

    /// For `Assets::Get`: reads "pictures/<name>.png".
    static Picture Load(Assets& assets, std::string_view name);
    static Result<Picture> DecodePng(std::string_view bytes);
    /// The bytes of a PNG file.
    std::string EncodePng() const;

    glm::u8vec4 At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

}  // namespace railhead
