#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/type_precision.hpp>

#include <cstdint>
#include <vector>

#include "engine/model/picture.h"

namespace railhead {
class PreviewCamera;
}

namespace railhead::ui {

/// A corner of a triangle. Its pixels are the texture's (filtered linearly, without mipmaps) times `color`,
/// blended with straight alpha.
struct Vertex {
    glm::vec3 position;
    /// 0 to 1, with v = 0 at the picture's top row.
    glm::vec2 uv;
    glm::u8vec4 color;
};

/// A run of triangles that share a texture: the atlas, unless `picture` or `preview` is set.
struct Batch {
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    /// A picture too large for the atlas.
    const Picture* picture = nullptr;
    /// A camera whose view is the texture, to be rendered at `previewSize` pixels.
    const PreviewCamera* preview = nullptr;
    glm::ivec2 previewSize{0};
};

/// Triangles to draw in order, without depth test or culling. They are already clipped.
struct DrawList {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Batch> batches;
};

/// All that the interface shows in one frame.
struct Drawing {
    /// The canvases in the world, farthest first, in world coordinates. Drawn over the scene.
    DrawList world;
    /// The canvases over the screen, in pixels from the bottom left. Drawn last.
    DrawList screen;
    /// The glyphs and small pictures of both lists. It may grow taller.
    const Picture* atlas = nullptr;
    /// The rows [begin, end) of the atlas that changed since the previous drawing. Rows that were never
    /// reported are never sampled.
    int changedRowsBegin = 0;
    int changedRowsEnd = 0;
};

}  // namespace railhead::ui
