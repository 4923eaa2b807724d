// Meshes and materials, and the component that puts one in the scene.
#pragma once

#include "platform/graphics/picture.h"

#include <glm/gtc/type_precision.hpp>

namespace ib {

/// Paint and finish travel with the vertex, so that parts of many colours merge into one draw call.
struct Vertex {
    Vec3 position{};
    Vec3 normal{0, 1, 0};
    Vec2 uv{};
    glm::u8vec4 color{255};             ///< sRGB and alpha.
    glm::u8vec4 finish{0, 128, 0, 255}; ///< Metalness, gloss, glow (self-lit), openness to the sky (0 is a crevice).
};

/// A triangle (a, b, c) faces along cross(b - a, c - a).
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
};
/// A shared mesh never changes; the renderer keeps its copy for as long as the mesh lives.
using MeshPtr = std::shared_ptr<const Mesh>;

/// The same surface with its vertices merged within cubes of side `cell`, and the triangles that then have no area
/// dropped: an outline of far fewer triangles for what needs only the shape, such as a blurred shadow. Only the
/// positions are kept.
Mesh coarsened(const Mesh& mesh, float cell);

enum class Shading {
    Lit,   ///< Key light with shadows, rim lights, sky reflection.
    Matte, ///< Key and sky light only: much cheaper a pixel, for scenery.
    Unlit,
    Shell, ///< Unlit, and brightest where the surface turns away from the camera: shields, ghosts.
};

/// An opaque material is blended too while its alpha, tints included, is below 1.
enum class Blend { Opaque, Alpha, Additive };

struct Material {
    Shading shading = Shading::Lit;
    Blend blend = Blend::Opaque;
    Color color = kWhite;
    PicturePtr texture;
    Vec2 textureOffset{};
    bool doubleSided = false;
    bool castsShadow = false;
    bool receivesShadow = false; ///< For floors; whatever casts a shadow receives none.
    bool fogged = true;
    /// Lower draws earlier, before distance is asked: a sky goes last among the opaque, a decal first among the
    /// blended.
    int order = 0;
};

/// Where a Drawable hands its geometry for one camera's view.
class DrawQueue {
public:
    virtual ~DrawQueue() = default;

    /// The camera's place in the world, for whatever turns to face it.
    Vec3 eye{};
    Quat eyeRotation = kNoRotation;

    virtual void draw(const MeshPtr& mesh, const Material& material, const Mat4& world, Color tint) = 0;
    /// Geometry in world space that lasts for this frame only: particles, trails, 3D text.
    virtual void drawTransient(const Mesh& mesh, const Material& material, Color tint) = 0;
};

/// Something a camera sees. Drawing reads the scene and never changes the game.
class Drawable : public Component {
public:
    virtual void draw(DrawQueue& queue, const Mat4& world, Color tint) const = 0;
};

class MeshView : public Drawable {
public:
    explicit MeshView(MeshPtr shape, Material look = {}) : mesh(std::move(shape)), material(std::move(look)) {}

    MeshPtr mesh;
    Material material;

    void draw(DrawQueue& queue, const Mat4& world, Color tint) const override {
        if (mesh) queue.draw(mesh, material, world, tint);
    }
};

} // namespace ib
