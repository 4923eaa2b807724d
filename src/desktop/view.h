// What a tree of objects holds to be drawn, and the part of it that one camera sees, in drawing order.
#pragma once

#include "desktop/gpu_copies.h"
#include "platform/graphics/camera.h"

#include <array>

namespace ib {

/// Everything shown and enabled below a root.
struct Scenery {
    struct Placed {
        const Drawable* drawable;
        Mat4 world;
        Color tint;
    };

    explicit Scenery(const Object& root);

    const LightRig& lightsFor(const Camera& camera) const;

    std::vector<Placed> drawables;
    std::vector<const Camera*> cameras; ///< By order.
    const Lighting* firstLighting = nullptr;

private:
    void gather(const Object& object, const Mat4& parentWorld, Color parentTint);
};

class View : public DrawQueue {
public:
    struct Item {
        const gl::Geometry* geometry; ///< Null for a stretch of `transient`.
        std::size_t firstIndex;
        std::size_t indexCount;
        Material material; ///< Its colour and blend allow for the tint.
        Mat4 world;
        Bounds bounds; ///< In the world.
        /// Hides what is drawn behind it later. An opaque material still does while it fades.
        bool solid = false;
        GLuint texture = 0;
        float distance = 0;
    };

    struct Caster {
        const Mesh* outline;
        Mat4 world;
        Bounds bounds; ///< In the world.
    };

    View(const Scenery& scenery, const Camera& camera, float aspect, GpuCopies& copies);

    void draw(const MeshPtr& mesh, const Material& material, const Mat4& world, Color tint) override;
    void drawTransient(const Mesh& mesh, const Material& material, Color tint) override;

    const LightRig& lights;
    std::optional<Color> background;
    Mat4 viewProjection;
    /// The opaque from front to back, then the blended from back to front.
    std::vector<Item> items;
    /// Seen or not: a shadow may fall into the view from outside.
    std::vector<Caster> casters;
    Mesh transient;

private:
    /// False when the item cannot be seen.
    bool add(Item item, Color tint);
    bool sees(const Bounds& bounds) const;

    GpuCopies& copies_;
    std::array<Vec4, 6> frustum_;
};

} // namespace ib
