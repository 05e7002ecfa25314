/*
 * Wraps the OpenGL calls for shaders, textures and off-screen targets. A `RenderTarget` is drawn
 * into through its framebuffer, and its colours are then copied at equal size, scaled into a
 * texture or read into a `Picture`. OpenGL counts rows from the bottom, so the last two turn the
 * picture over. Functions leave the objects they worked on bound, which callers have to allow for.
 */
#include "engine/render/gl_objects.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace railhead::gl {
namespace {

void AttachShader(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // The program keeps an attached shader alive; this only marks it to go when the program does.
    glDeleteShader(shader);
}

void AttachStorage(const Renderbuffer& buffer, GLenum attachment, GLenum format, glm::ivec2 size,
                   int samples) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    // A single sample is asked for as 0, which gives plain storage: `glReadPixels` and blits that
    // scale or flip do not work on multisampled framebuffers.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

// Undoes premultiplication: 64 at alpha 128 becomes 127. Alpha 0 would divide by zero, and the
// minimum keeps a channel greater than its alpha from wrapping round.
glm::u8vec4 ToStraightAlpha(glm::u8vec4 pixel) {
    if (pixel.a == 0 || pixel.a == 255) return pixel;
    return {glm::min(glm::ivec3(pixel) * 255 / int{pixel.a}, 255), pixel.a};
}

}  // namespace

void SetAttribute(GLuint location, int components, GLenum type, std::size_t stride, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, components, type, type != GL_FLOAT, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
}

Texture MakeTexture(glm::ivec2 size, GLenum storage, GLenum format, GLenum type, const void* pixels) {
    Texture texture;
    glBindTexture(GL_TEXTURE_2D, texture);
    // Rows are tightly packed; under the default alignment of 4, rows of, say, three single bytes
    // would be read askew.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(storage), size.x, size.y, 0, format, type, pixels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

Program::Program(const std::string& vertexSource, const std::string& fragmentSource)
    : name_(glCreateProgram()) {
    AttachShader(name_, GL_VERTEX_SHADER, vertexSource);
    AttachShader(name_, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(name_);
    GLint linked = GL_FALSE;
    // A shader that did not compile makes the link fail as well, so this one check covers both.
    glGetProgramiv(name_, GL_LINK_STATUS, &linked);
    if (linked) return;

    std::array<char, 256> reason{};
    glGetProgramInfoLog(name_, reason.size(), nullptr, reason.data());
    std::ranges::replace(reason, '\n', ' ');
    // The destructor does not run for a constructor that throws, so the program has to be deleted
    // here.
    glDeleteProgram(name_);
    throw std::runtime_error(
        fmt::format("The graphics driver refused a shader ({}); update the driver.", reason.data()));
}

RenderTarget::RenderTarget(glm::ivec2 size, int samples) : size_(size), samples_(samples) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    AttachStorage(colour_, GL_COLOR_ATTACHMENT0, GL_RGBA8, size, samples);
    AttachStorage(depthStencil_, GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, size, samples);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error(fmt::format(
            "The graphics driver cannot draw {}x{} pixels; choose a smaller size.", size.x, size.y));
    }
}

void RenderTarget::CopyTo(GLuint framebuffer) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    // Source and destination rectangles are the same, as a blit from a multisampled framebuffer
    // requires.
    glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
}

void RenderTarget::CopyToTexture(const Texture& texture, glm::ivec2 size) const {
    const Framebuffer destination;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination);
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    // The destination's top and bottom are swapped, which turns the picture over while it is
    // scaled.
    glBlitFramebuffer(0, 0, size_.x, size_.y, 0, size.y, size.x, 0, GL_COLOR_BUFFER_BIT, GL_LINEAR);
}

Picture RenderTarget::Read() const {
    Picture picture{.width = size_.x, .height = size_.y};
    picture.pixels.resize(static_cast<std::size_t>(size_.x) * size_.y);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glReadPixels(0, 0, size_.x, size_.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());

    const auto row = [&](std::ptrdiff_t y) { return picture.pixels.begin() + y * size_.x; };
    // Swaps rows from the outside in; with an odd height the middle row stays where it is.
    for (int y = 0; y < size_.y / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(size_.y - 1 - y));
    std::ranges::transform(picture.pixels, picture.pixels.begin(), ToStraightAlpha);
    return picture;
}

}  // namespace railhead::gl
