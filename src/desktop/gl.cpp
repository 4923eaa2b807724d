/*
 * Thin helpers over OpenGL ES 3.0 for textures, vertex layouts, render targets and shader
 * programs, with a running count of what is drawn. They bind what they work on and mostly leave it
 * bound, so callers should bind what they need themselves. SceneTarget draws either into
 * multisampled storage, which resolve() copies into a texture, or straight into that texture.
 * Shaders that do not compile or link end in an exception with the driver's message.
 */
#include "desktop/gl.h"

#include "platform/storage/assets.h"

#include <fmt/core.h>

#include <array>
#include <stdexcept>

namespace ib::gl {
namespace {

constexpr GLsizei kLongestMessage = 1024;
/// Every OpenGL ES 3.0 device has at least four.
constexpr int kSamples = 4;

// Only ever grows, so the cost of a frame is the difference between two readings.
Submitted submittedSoFar;

/// GL takes an offset into the bound buffer where a pointer stands.
const void* bufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr): what GL asks for
}

void attachShader(GLuint program, GLenum kind, const std::string& path, const std::string& prelude) {
    const std::string source =
        "#version 300 es\nprecision highp float;\n" + prelude + "\n#line 1\n" + assets().read(path).value_or("");
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    char message[kLongestMessage]{};
    glGetShaderInfoLog(shader, kLongestMessage, nullptr, message);
    glAttachShader(program, shader);
    // Only marks the shader: it lives on while attached to the program. Done before the throw, so
    // a broken one is released too.
    glDeleteShader(shader);
    if (!compiled) throw std::runtime_error(fmt::format("The shader {} is broken: {}", path, message));
}

} // namespace

Submitted submitted() {
    return submittedSoFar;
}

void countDraw(std::size_t triangles) {
    ++submittedSoFar.drawCalls;
    submittedSoFar.triangles += triangles;
}

void fillTexture(const Texture& texture, Size size, const void* pixels, bool repeats, Channels channels) {
    struct Layout {
        GLint inside;
        GLenum given;
        GLint alpha; ///< Where a shader finds alpha.
    };
    static constexpr std::array<Layout, 4> kLayouts{
        {{GL_RGBA8, GL_RGBA, GL_ALPHA}, {GL_R8, GL_RED, GL_ONE}, {GL_R8, GL_RED, GL_RED}, {GL_RG8, GL_RG, GL_GREEN}}};
    // The table has to keep the order of Channels; at() throws for a value beyond it.
    const Layout& layout = kLayouts.at(std::size_t(channels));
    glBindTexture(GL_TEXTURE_2D, texture);
    // Rows of one or two bytes a pixel need not fill whole words.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Null pixels only reserve the storage, as TextureTarget does.
    glTexImage2D(GL_TEXTURE_2D, 0, layout.inside, size.x, size.y, 0, layout.given, GL_UNSIGNED_BYTE, pixels);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    const bool grey = channels != Channels::Colour;
    // Grey textures hold their shade in red, so green and blue read it from there. Colour sets
    // these as well, because the texture may have held grey before.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, grey ? GL_RED : GL_GREEN);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, grey ? GL_RED : GL_BLUE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, layout.alpha);
    // GL's default filter expects mipmaps, and without them the texture would be incomplete.
    // buildMipmaps therefore has to come after this, and again after each refill.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    for (GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, axis, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
}

// For textures filled as Colour, with the rows inside the size given then: this replaces pixels
// and reserves nothing.
void fillRows(const Texture& texture, int width, int firstRow, int rows, const void* pixels) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstRow, width, rows, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

void buildMipmaps(const Texture& texture, bool blendsLevels) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    blendsLevels ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST);
}

void setEnabled(GLenum capability, bool enabled) {
    (enabled ? glEnable : glDisable)(capability);
}

void clear(Color color) {
    // Multiplied by alpha, so half transparent white clears to 0.5 in all four channels.
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Geometry::bind() const {
    // The layout comes first because it records the index buffer bound after it; the other way
    // round, the indices would go to whichever layout was bound before.
    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
}

void Geometry::addAttribute(int count, GLenum type, std::size_t stride, std::size_t offset) {
    bind();
    glEnableVertexAttribArray(attributes_);
    // Attributes are numbered in the order they are added, which has to match the locations in the
    // shader. Types other than float are normalized, so a byte of 255 arrives as 1. The call also
    // records the vertex buffer, which is why draw binds only the layout.
    glVertexAttribPointer(attributes_++, count, type, type != GL_FLOAT, GLsizei(stride), bufferOffset(offset));
}

void Geometry::draw(std::size_t firstIndex, std::size_t indexCount) const {
    countDraw(indexCount / 3);
    glBindVertexArray(layout_);
    glDrawElements(GL_TRIANGLES, GLsizei(indexCount), GL_UNSIGNED_INT, bufferOffset(firstIndex * sizeof(GLuint)));
}

void Destination::bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
}

TextureTarget::TextureTarget(Size size) : size_(size) {
    fillTexture(texture_, size, nullptr);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
    // New storage has undefined contents until it is cleared.
    clear({});
}

SceneTarget::SceneTarget(Size size, bool multisampled) : resolved_(size), multisampled_(multisampled) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    const auto attach = [&](GLuint buffer, GLenum storage, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        // All attachments need the same number of samples, or the framebuffer is incomplete. Depth
        // therefore has 0 when the colour goes straight into the texture.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, multisampled ? kSamples : 0, storage, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    if (multisampled) {
        attach(samples_, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    } else {
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, resolved_.texture(), 0);
    }
    attach(depth_, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
}

// Never straight into the window: that is an error unless its format happens to be the same.
const Texture& SceneTarget::resolve() const {
    if (multisampled_) {
        const auto [framebuffer, size] = resolved_.destination();
        glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
        // Averages the samples, which requires both rectangles to be the same size. Reading and
        // drawing stay bound to different framebuffers, so the next pass has to bind its
        // destination.
        glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    return resolved_.texture();
}

Program::Program(const std::string& vertex, const std::string& fragment, const std::string& prelude) {
    // Both stages get the prelude, so a define changes them together.
    attachShader(name_, GL_VERTEX_SHADER, "shaders/" + vertex + ".vert", prelude);
    attachShader(name_, GL_FRAGMENT_SHADER, "shaders/" + fragment + ".frag", prelude);
    glLinkProgram(name_);
    GLint linked = 0;
    glGetProgramiv(name_, GL_LINK_STATUS, &linked);
    if (linked) return;
    char message[kLongestMessage]{};
    glGetProgramInfoLog(name_, kLongestMessage, nullptr, message);
    throw std::runtime_error(fmt::format("The shaders {} and {} do not fit together: {}", vertex, fragment, message));
}

GLint Program::operator[](const char* uniform) {
    const auto [entry, added] = uniforms_.try_emplace(uniform);
    // Locations are fixed once a program is linked, so each is asked for once. An unknown name is
    // kept as -1, which glUniform calls ignore.
    if (added) entry->second = glGetUniformLocation(name_, uniform);
    return entry->second;
}

} // namespace ib::gl
