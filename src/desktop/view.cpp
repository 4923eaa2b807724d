/*
 * Turns a tree of objects into a sorted list of items for one camera. Scenery walks the tree once,
 * multiplying matrices and tints on the way down. Each View then asks the drawables on its
 * camera's layers to draw themselves into it; their calls come back through draw and drawTransient
 * to add, which culls and completes the items. A View refers to its lights and to geometry held
 * elsewhere, so both must outlive it.
 */
#include "desktop/view.h"

#include "platform/core/fault.h"

#include <algorithm>

namespace ib {
namespace {

constexpr float kInvisible = 1.f / 255;
constexpr float kFaintestCaster = 0.5f;

// False sorts before true, so opaque items come first. Within one order value, opaque items at 3
// and 8 and blended ones at 5 and 9 are drawn as 3, 8, 9, 5.
auto drawingOrder(const View::Item& item) {
    const bool blended = item.material.blend != Blend::Opaque;
    return std::tuple(blended, item.material.order, blended ? -item.distance : item.distance);
}

} // namespace

Scenery::Scenery(const Object& root) {
    gather(root, Mat4{1}, kWhite);
    std::ranges::stable_sort(cameras, {}, &Camera::order);
}

void Scenery::gather(const Object& object, const Mat4& parentWorld, Color parentTint) {
    if (!object.isShown()) return;
    const Mat4 world = parentWorld * object.localMatrix();
    const Color tint = parentTint * object.tint;
    for (const auto& component : object.components()) {
        if (!component->isEnabled()) continue;
        if (const auto* drawable = dynamic_cast<const Drawable*>(component.get())) {
            if (tint.a >= kInvisible) drawables.push_back({drawable, world, tint});
        } else if (const auto* camera = dynamic_cast<const Camera*>(component.get())) {
            cameras.push_back(camera);
        } else if (!firstLighting) {
            // The cast gives null for any other component, which leaves the place open for the
            // next one in the walk.
            firstLighting = dynamic_cast<const Lighting*>(component.get());
        }
    }
    for (const Object* child : object.children()) gather(*child, world, tint);
}

const LightRig& Scenery::lightsFor(const Camera& camera) const {
    // Static, because a View keeps a reference to what is returned.
    static const LightRig kStudio;
    const Lighting* lighting = camera.lighting ? camera.lighting.get() : camera.object().getAbove<Lighting>();
    if (!lighting) lighting = firstLighting;
    return lighting ? lighting->rig : kStudio;
}

View::View(const Scenery& scenery, const Camera& camera, float aspect, GpuCopies& copies)
    : lights(scenery.lightsFor(camera)), background(camera.background),
      viewProjection(camera.projection(aspect) * camera.view()), copies_(copies) {
    eye = camera.object().position();
    eyeRotation = camera.object().rotation();
    const Mat4 rows = glm::transpose(viewProjection);
    for (int axis = 0; axis < 3; ++axis) {
        // A point is inside when -w <= x <= w, and likewise for y and z, so the last row plus or
        // minus another gives a plane that is not negative inside. The planes are not normalized,
        // as sees needs only the sign.
        frustum_[2uL * axis] = rows[3] + rows[axis];
        frustum_[2uL * axis + 1] = rows[3] - rows[axis];
    }

    for (const auto& placed : scenery.drawables) {
        if (!(placed.drawable->object().layer & camera.cullingMask)) continue;
        guarded([&] { placed.drawable->draw(*this, placed.world, placed.tint); });
    }
    std::ranges::stable_sort(items, {}, drawingOrder);
}

void View::draw(const MeshPtr& mesh, const Material& material, const Mat4& world, Color tint) {
    const bool casts = material.castsShadow && material.color.a * tint.a > kFaintestCaster;
    const MeshCopy& copy = casts ? copies_.meshWithOutline(mesh) : copies_.mesh(mesh);
    const Item item{&copy.geometry, 0, copy.indexCount, material, world, copy.bounds.transformed(world)};
    if (casts) casters.push_back({&*copy.outline, world, item.bounds});
    add(item, tint);
}

void View::drawTransient(const Mesh& mesh, const Material& material, Color tint) {
    if (!add({nullptr, transient.indices.size(), mesh.indices.size(), material, Mat4{1}, Bounds::of(mesh)}, tint))
        return;
    // Done before the vertices are appended: with 4 already there, the mesh's index 2 becomes 6.
    for (const std::uint32_t index : mesh.indices) transient.indices.push_back(index + transient.vertices.size());
    transient.vertices.insert(transient.vertices.end(), mesh.vertices.begin(), mesh.vertices.end());
}

bool View::add(Item item, Color tint) {
    Material& material = item.material;
    material.color *= tint;
    if (item.indexCount == 0 || material.color.a < kInvisible || !sees(item.bounds)) return false;
    // Noted before the blend changes: an opaque material at alpha 0.5 is sorted and blended as
    // Alpha, yet still writes depth.
    item.solid = material.blend == Blend::Opaque;
    if (item.solid && material.color.a < 1 - kInvisible) material.blend = Blend::Alpha;
    if (material.texture) item.texture = copies_.texture(material.texture);
    item.distance = glm::dot(item.bounds.centre - eye, eyeRotation * Vec3{0, 0, 1});
    items.push_back(std::move(item));
    return true;
}

bool View::sees(const Bounds& bounds) const {
    return std::ranges::all_of(frustum_, [&](Vec4 plane) {
        // The second term is how far the box reaches along the plane's normal, so a box is refused
        // only when it lies wholly outside one plane. Some boxes near the frustum's corners pass
        // without being seen.
        return glm::dot(plane, Vec4{bounds.centre, 1}) + glm::dot(glm::abs(Vec3{plane}), bounds.halfSize) >= 0;
    });
}

} // namespace ib
