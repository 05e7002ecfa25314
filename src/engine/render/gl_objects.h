#pragma once

#include <GLES3/gl3.h>
#include <glm/glm.hpp>

#include <span>
#include <string>
#include <utility>

#include "engine/model/picture.h"

namespace railhead::gl {

/// Owns one OpenGL object of a kind that is made and deleted in arrays.
template <auto Generate, auto Delete>
class Name {
public:
    Name() { Generate(1, &name_); }
    Name(Name&& other) noexcept : name_(std::exchange(other.name_, 0)) {}
    Name& operator=(Name&& other) noexcept {
        std::swap(name_, other.name_);
        return *this;
    }
    ~Name() { Delete(1, &name_); }

    operator GLuint() const { return name_; }

private:
    GLuint name_ = 0;
};

using Buffer = Name<glGenBuffers, glDeleteBuffers>;
using Framebuffer = Name<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Name<glGenRenderbuffers, glDeleteRenderbuffers>;
using Texture = Name<glGenTextures, glDeleteTextures>;
using VertexArray = Name<glGenVertexArrays, glDeleteVertexArrays>;

/// Binds `buffer` and replaces all it holds.
template <typename Range>
void Upload(GLenum target, const Buffer& buffer, const Range& items, GLenum usage = GL_STREAM_DRAW) {
    const std::span span(items);
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(span.size_bytes()), span.data(), usage);
}

/// Feeds a shader input from the bound array buffer. Integers arrive scaled to 1.
void SetAttribute(GLuint location, int components, GLenum type, std::size_t stride, std::size_t offset);

/// A filtered texture without wrapping, left bound. `pixels` may be null.
Texture MakeTexture(glm::ivec2 size, GLenum storage, GLenum format, GLenum type, const void* pixels);

/// A linked pair of shaders.
class Program {
public:
    /// Throws when the driver refuses the sources.
    Program(const std::string& vertexSource, const std::string& fragmentSource);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program() { glDeleteProgram(name_); }

    operator GLuint() const { return name_; }

private:
    GLuint name_;
};

/// A picture to draw into, with depth and stencil.
class RenderTarget {
public:
    /// With more than one sample the target can only be copied with `CopyTo`.
    explicit RenderTarget(glm::ivec2 size, int samples = 1);

    glm::ivec2 Size() const { return size_; }
    int Samples() const { return samples_; }
    GLuint FramebufferName() const { return framebuffer_; }

    /// Copies the colours to a framebuffer of the same size and leaves that one bound.
    void CopyTo(GLuint framebuffer) const;
    /// Scales the colours into a texture of `size`, top row first.
    void CopyToTexture(const Texture& texture, glm::ivec2 size) const;
    /// The colours with straight alpha.
    Picture Read() const;

private:
    glm::ivec2 size_;
    int samples_;
    Framebuffer framebuffer_;
    Renderbuffer colour_;
    Renderbuffer depthStencil_;
};

}  // namespace railhead::gl
