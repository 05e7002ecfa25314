#pragma once

#include <memory>
#include <span>

#include "engine/core/math.h"
#include "engine/effects/particle_settings.h"
#include "engine/render/asset_cache.h"
#include "engine/render/frame_stats.h"
#include "engine/render/gl_objects.h"
#include "engine/ui/draw_list.h"

namespace railhead {

/// A picture in the driver's memory.
struct PictureTexture {
    explicit PictureTexture(const Picture& picture);

    /// Takes over the rows from `begin` up to `end` of a picture of the same size.
    void UpdateRows(const Picture& picture, int begin, int end) const;

    gl::Texture texture;
};

/// Draws unlit, textured triangles: particles, ribbons and the interface.
class SpritePainter {
public:
    SpritePainter();

    /// Plain white for an empty picture.
    const gl::Texture& TextureOf(const std::shared_ptr<const Picture>& picture);

    /// Sets the triangles that the next calls draw from. `transform` leads to clip space.
    void Begin(std::span<const ui::Vertex> vertices, std::span<const std::uint32_t> indices,
               const Mat4& transform);
    void Draw(std::uint32_t firstIndex, std::uint32_t indexCount, const gl::Texture& texture,
              EffectBlend blend, FrameStats& stats) const;

    void EndFrame() { pictures_.EndFrame(); }

private:
    gl::Program program_;
    GLint transformLocation_;
    GLint coverLocation_;
    gl::VertexArray layout_;
    gl::Buffer vertices_;
    gl::Buffer indices_;
    PictureTexture white_;
    AssetCache<Picture, PictureTexture> pictures_;
};

}  // namespace railhead
