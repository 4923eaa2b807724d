// OpenGL ES objects that free themselves: buffers, textures, render targets and programs.
#pragma once

#include "desktop/submitted.h"
#include "platform/core/math.h"

#include <GLES3/gl3.h>

#include <map>
#include <string>
#include <utility>

namespace ib::gl {

using Size = glm::ivec2;

template <void (*Generate)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class Name {
public:
    Name() { Generate(1, &name_); }
    ~Name() { Delete(1, &name_); }
    Name(const Name&) = delete;
    Name& operator=(const Name&) = delete;

    operator GLuint() const { return name_; }

private:
    GLuint name_ = 0;
};

using Buffer = Name<glGenBuffers, glDeleteBuffers>;
using Framebuffer = Name<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Name<glGenRenderbuffers, glDeleteRenderbuffers>;
using Texture = Name<glGenTextures, glDeleteTextures>;
using VertexArray = Name<glGenVertexArrays, glDeleteVertexArrays>;

/// Since the process started; every draw of this layer is counted.
Submitted submitted();
void countDraw(std::size_t triangles);

/// How a texture's pixels are laid out, and how a shader reads them.
enum class Channels {
    Colour,       ///< RGBA.
    Grey,         ///< One byte, read as (g, g, g, 1).
    Light,        ///< One byte, read as (g, g, g, g): white premultiplied by its own strength.
    GreyAndAlpha, ///< Two bytes, read as (g, g, g, a).
};

/// Binds the texture and gives it pixels, or room for them.
void fillTexture(const Texture& texture, Size size, const void* pixels, bool repeats = false,
                 Channels channels = Channels::Colour);
/// Replaces the rows from `firstRow` of a texture filled before, `rows` of its width.
void fillRows(const Texture& texture, int width, int firstRow, int rows, const void* pixels);
void buildMipmaps(const Texture& texture, bool blendsLevels);
void setEnabled(GLenum capability, bool enabled);
/// Targets hold colour premultiplied by alpha; `color` is straight.
void clear(Color color);

/// Vertices and 32-bit indices.
class Geometry {
public:
    /// Describes the next attribute of a vertex. Bytes are read as 0 to 1.
    void addAttribute(int count, GLenum type, std::size_t stride, std::size_t offset);
    template <class Vertices, class Indices>
    void upload(const Vertices& vertices, const Indices& indices, GLenum usage) {
        bind();
        glBufferData(GL_ARRAY_BUFFER, vertices.size() * sizeof vertices[0], vertices.data(), usage);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof indices[0], indices.data(), usage);
    }
    void draw(std::size_t firstIndex, std::size_t indexCount) const;

private:
    void bind() const;

    VertexArray layout_;
    Buffer vertices_;
    Buffer indices_;
    GLuint attributes_ = 0;
};

/// Where a picture ends up.
struct Destination {
    GLuint framebuffer = 0; ///< 0 is the window.
    Size size{};

    /// A texture's first row is the picture's top; the window's is its bottom.
    bool topRowFirst() const { return framebuffer != 0; }
    void bind() const;
};

/// A texture to draw into.
class TextureTarget {
public:
    explicit TextureTarget(Size size);

    const Texture& texture() const { return texture_; }
    Destination destination() const { return {framebuffer_, size_}; }

private:
    Texture texture_;
    Framebuffer framebuffer_;
    Size size_;
};

/// Colour and depth, for the cameras to draw into.
class SceneTarget {
public:
    SceneTarget(Size size, bool multisampled);

    void bind() const { Destination{framebuffer_, resolved_.destination().size}.bind(); }
    /// What has been drawn, with one sample a pixel.
    const Texture& resolve() const;

private:
    TextureTarget resolved_;
    bool multisampled_;
    Renderbuffer samples_;
    Renderbuffer depth_;
    Framebuffer framebuffer_;
};

class Program {
public:
    /// From a .vert and a .frag file of assets/shaders, each after `prelude`. Throws with the compiler's message.
    Program(const std::string& vertex, const std::string& fragment, const std::string& prelude = {});
    ~Program() { glDeleteProgram(name_); }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void use() const { glUseProgram(name_); }
    /// `uniform` is a literal: the program keeps it as its key.
    GLint operator[](const char* uniform);

private:
    GLuint name_ = glCreateProgram();
    std::map<std::string_view, GLint> uniforms_;
};

} // namespace ib::gl
