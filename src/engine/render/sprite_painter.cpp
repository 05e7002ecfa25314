/*
 * Draws ranges of textured triangles with one shader, whose colours and pictures are premultiplied
 * by alpha so that one blend function serves both covering and adding sprites. Begin uploads the
 * triangles and sets the program and transform, and the Draw calls after it pick index ranges from
 * them, as long as no other code changes the program or vertex array in between. Blending must
 * already be on, as nothing here enables it.
 */
#include "engine/render/sprite_painter.h"

#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cstddef>

#include "engine/render/colours.h"

namespace railhead {
namespace {

constexpr int kRowsPerUpload = 64;

// `cover` scales only the alpha that goes out. A colour of (1, 0.5, 0) at alpha 0.5 becomes (0.5,
// 0.25, 0, 0.5) with cover 1 and hides half of what is behind it; with cover 0 its alpha is 0, so
// under premultiplied blending it is purely added.
constexpr const char* kVertex = R"(#version 300 es
uniform mat4 transform;
uniform float cover;  // 0 for light that only adds
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 colour;
out vec2 texel;
out vec4 tint;

void main() {
    texel = uv;
    tint = vec4(colour.rgb, cover) * colour.a;
    gl_Position = transform * vec4(position, 1.0);
}
)";

constexpr const char* kFragment = R"(#version 300 es
precision highp float;
uniform highp sampler2D picture;
in vec2 texel;
in vec4 tint;
out vec4 pixel;

void main() { pixel = texture(picture, texel) * tint; }
)";

}  // namespace

PictureTexture::PictureTexture(const Picture& picture)
    : texture(
          gl::MakeTexture({picture.width, picture.height}, GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE, nullptr)) {
    UpdateRows(picture, 0, picture.height);
}

void PictureTexture::UpdateRows(const Picture& picture, int begin, int end) const {
    glBindTexture(GL_TEXTURE_2D, texture);
    const auto width = static_cast<std::size_t>(picture.width);
    std::vector<glm::u8vec4> pixels;
    // Converting in strips keeps the temporary copy small however tall the picture is: 150 rows go
    // up as 64, 64 and 22. An empty range uploads nothing.
    for (int row = begin; row < end; row += kRowsPerUpload) {
        const int count = std::min(kRowsPerUpload, end - row);
        pixels.resize(width * count);
        std::ranges::transform(std::span(picture.pixels).subspan(width * row, pixels.size()), pixels.begin(),
                               [](glm::u8vec4 pixel) { return Premultiplied(pixel); });
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, row, picture.width, count, GL_RGBA, GL_UNSIGNED_BYTE,
                        pixels.data());
    }
}

SpritePainter::SpritePainter()
    : program_(kVertex, kFragment),
      transformLocation_(glGetUniformLocation(program_, "transform")),
      coverLocation_(glGetUniformLocation(program_, "cover")),
      white_(Picture{.width = 1, .height = 1, .pixels = {glm::u8vec4(255)}}) {
    // The vertex array remembers which buffer was bound when each attribute was set, so vertices_
    // is bound first. The attribute numbers must match the locations in kVertex.
    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    gl::SetAttribute(0, 3, GL_FLOAT, sizeof(ui::Vertex), offsetof(ui::Vertex, position));
    gl::SetAttribute(1, 2, GL_FLOAT, sizeof(ui::Vertex), offsetof(ui::Vertex, uv));
    gl::SetAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(ui::Vertex), offsetof(ui::Vertex, color));
}

const gl::Texture& SpritePainter::TextureOf(const std::shared_ptr<const Picture>& picture) {
    return (picture ? pictures_.Get(picture) : white_).texture;
}

void SpritePainter::Begin(std::span<const ui::Vertex> vertices, std::span<const std::uint32_t> indices,
                          const Mat4& transform) {
    glUseProgram(program_);
    glUniformMatrix4fv(transformLocation_, 1, GL_FALSE, glm::value_ptr(transform));
    // The index buffer's binding is part of the bound vertex array, so this comes before the
    // uploads.
    glBindVertexArray(layout_);
    gl::Upload(GL_ARRAY_BUFFER, vertices_, vertices);
    gl::Upload(GL_ELEMENT_ARRAY_BUFFER, indices_, indices);
}

void SpritePainter::Draw(std::uint32_t firstIndex, std::uint32_t indexCount, const gl::Texture& texture,
                         EffectBlend blend, FrameStats& stats) const {
    if (indexCount == 0) return;
    glBindTexture(GL_TEXTURE_2D, texture);
    glUniform1f(coverLocation_, blend == EffectBlend::Additive ? 0 : 1);
    // With an index buffer bound, the last argument is an offset in bytes: index 6 starts at byte
    // 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t)));
    ++stats.drawCalls;
    stats.triangles += static_cast<int>(indexCount / 3);
}

}  // namespace railhead
