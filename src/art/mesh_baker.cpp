/*
 * Bakes solids into one mesh in two passes. The first surveys each solid for its face planes, face
 * sizes and bounding box; the second walks the faces and measures them against the surveys of
 * nearby solids, to drop buried faces and darken crevices. Corners become vertices that are shared
 * only within a solid, and only where paint and normal agree. The second pass holds pointers into
 * the surveys, so the first must be complete before it starts.
 */
#include "art/mesh_baker.h"

#include "art/surface_marks.h"
#include "platform/graphics/sprites.h"

#include <algorithm>

namespace ib::art {
namespace {

/// How far a flat face's normals lean out at its corners; the slight dome lets a highlight sweep across it.
constexpr float kPillow = 0.16f;
constexpr float kBuriedDepth = 0.001f;
const Color kRust = rgb(0x5a3a26);

/// What the baker works out once about each solid.
struct Survey {
    std::vector<Vec4> planes; ///< One a face: normal and offset.
    std::vector<float> areas;
    std::vector<std::vector<int>> facesAt; ///< By point.
    Vec3 low{1e9f}, high{-1e9f};
    bool closed;

    explicit Survey(const Solid& solid) : facesAt(solid.points.size()), closed(solid.closed) {
        for (const Vec3& point : solid.points) {
            low = glm::min(low, point);
            high = glm::max(high, point);
        }
        for (const Solid::Face& face : solid.faces) {
            // The corner wraps, so a triangle's at(3) is at(0). The cross product is then twice
            // the area for triangles and quads alike, which is enough for areas that serve only as
            // relative weights.
            const auto at = [&](int corner) { return solid.points[face.corners[corner % face.count]]; };
            const Vec3 across = glm::cross(at(2) - at(0), at(3) - at(1));
            const float area = std::max(glm::length(across), 1e-12f);
            // The size of `planes` is this face's index only until its plane is added below.
            for (int point : face.points()) facesAt[point].push_back(int(planes.size()));
            planes.emplace_back(across / area, -glm::dot(across / area, at(0)));
            areas.push_back(area);
        }
    }

    Vec3 normal(int face) const { return planes[face]; }

    /// Negative inside. Exact before a face of a convex solid, and never claims a point outside a concave one.
    float distance(Vec3 point, float limit) const {
        const Vec3 outside = glm::max(low - point, point - high);
        float farthest = std::max({outside.x, outside.y, outside.z});
        // Stops once the limit is reached, so a result at or above `limit` is only a lower bound:
        // callers may compare or clamp it, not use it as a length.
        for (auto plane = planes.begin(); plane != planes.end() && farthest < limit; ++plane) {
            farthest = std::max(farthest, glm::dot(*plane, Vec4{point, 1}));
        }
        return farthest;
    }
};

// Bakes one solid. It borrows the part, the surveys and the weathering, which must outlive it.
class SolidBaker {
public:
    SolidBaker(const PaintedSolid& part, const Survey& survey, std::vector<const Survey*> neighbours,
               const Weathering& weathering)
        : part_(part), solid_(part.solid), survey_(survey), neighbours_(std::move(neighbours)), weathering_(weathering),
          creaseCosine_(std::cos(glm::radians(part.solid.crease))), made_(part.solid.points.size()) {}

    void addTo(Mesh& mesh) {
        for (int index = 0; index < int(solid_.faces.size()); ++index) {
            const Solid::Face& face = solid_.faces[index];
            if (isBuried(face)) continue;
            Quad v{};
            for (int i = 0; i < face.count; ++i) v[i] = vertexFor(mesh, face.corners[i], index, paintAt(face, i));
            mesh.indices.insert(mesh.indices.end(), {v[0], v[1], v[2]});
            // Triangles get neither seams nor chips.
            if (face.count == 3) continue;
            mesh.indices.insert(mesh.indices.end(), {v[0], v[2], v[3]});
            if (weathering_.seams && part_.seams && !face.bevel) addSeam(mesh, v);
            if (weathering_.wear > 0) addChips(mesh, v, weathering_.wear);
        }
    }

private:
    struct Made {
        const Paint* paint;
        std::uint32_t index;
    };

    // The face must lie wholly within a single neighbour. The points inside all of a neighbour's
    // planes form a convex region, so testing the corners settles the whole face.
    bool isBuried(const Solid::Face& face) const {
        return std::ranges::any_of(neighbours_, [&](const Survey* other) {
            return std::ranges::all_of(
                face.points(), [&](int point) { return other->distance(solid_.points[point], 0) < -kBuriedDepth; });
        });
    }

    const Paint& paintAt(const Solid::Face& face, int corner) const {
        const bool onSide = face.column >= 0;
        // With a stripeWidth of 2, columns 0 and 1 keep their band and 2 and 3 take the stripe.
        if (part_.stripe && onSide && face.column / part_.stripeWidth % 2 == 1) return *part_.stripe;
        const bool atTop = part_.blends && onSide && corner >= 2;
        // Corners 2 and 3 take the next band's paint, and the last band wraps round to the first.
        return part_.bands[(face.band + atTop) % part_.bands.size()];
    }

    std::uint32_t vertexFor(Mesh& mesh, int point, int faceIndex, const Paint& paint) {
        const Vec3 position = solid_.points[point], normal = normalAt(point, faceIndex);
        for (const Made& made : made_[point]) {
            // Paints are compared by address, so equal paints in two bands still split the vertex.
            // Normals may differ by about 2.5 degrees.
            if (made.paint == &paint && glm::dot(mesh.vertices[made.index].normal, normal) > 0.999f) return made.index;
        }
        made_[point].push_back({&paint, std::uint32_t(mesh.vertices.size())});
        mesh.vertices.push_back(shade(position, normal, paint));
        return made_[point].back().index;
    }

    Vec3 normalAt(int point, int face) const {
        const std::vector<int>& around = survey_.facesAt[point];
        const auto likeness = [&](int other) {
            // A cosine is at least -1, so taking 2 from bevels ranks them behind the flat faces. A
            // bevel corner thus borrows the normal of the flat face most like it, and the bevel
            // shades as a rounded edge.
            return glm::dot(survey_.normal(face), survey_.normal(other)) - (solid_.faces[other].bevel ? 2.f : 0.f);
        };
        const Vec3 own = survey_.normal(solid_.faces[face].bevel ? std::ranges::max(around, {}, likeness) : face);
        // The tiny seed keeps the direction when no flat face adds to it, yet passes the zero test
        // below unless the face itself has no area.
        Vec3 surface = own * 1e-12f, outward{};
        for (int other : around) {
            const Vec3 normal = survey_.normal(other);
            outward += normal;
            if (!solid_.faces[other].bevel && glm::dot(normal, own) > creaseCosine_) {
                surface += normal * std::sqrt(survey_.areas[other]);
            }
        }
        if (glm::dot(surface, surface) < 1e-30f) return {0, 1, 0};
        // The lean is at most kPillow long. At a cube's corner `outward` is (1, 1, 1), and the
        // normal tilts by about 7 degrees.
        const float pillow = weathering_.creviceReach > 0 ? kPillow / std::max(glm::length(outward), 1.f) : 0;
        return glm::normalize(glm::normalize(surface) + outward * pillow);
    }

    float openness(Vec3 position, Vec3 normal) const {
        const float reach = weathering_.creviceReach;
        float open = 1;
        for (const Survey* other : neighbours_) {
            // Samples one reach out from the surface. A gap of 1 leaves the light alone, 0 takes
            // 30 % and -1 takes 60 %. Reach is never 0 here, as there are no neighbours then.
            const float gap = std::clamp(other->distance(position + normal * reach, reach) / reach, -1.f, 1.f);
            open *= 1 - 0.3f * (1 - gap);
        }
        return std::max(open, 0.25f);
    }

    Vertex shade(Vec3 position, Vec3 normal, Paint paint) const {
        Vec3 color = paint.color;
        float open = 1;
        // Glowing paint keeps its colour and gloss, and counts as fully open.
        if (paint.glow == 0) {
            open = openness(position, normal);
            const float height = (position.y - survey_.low.y) / std::max(survey_.high.y - survey_.low.y, 1e-4f);
            const float wear = weathering_.wear, stain = speckle(position * 1.7f);
            color = glm::mix(color, Vec3{glm::dot(color, Vec3{0.4f, 0.5f, 0.2f})}, wear * 0.12f);
            // At full wear and stain, rust covers half of the colour at the foot and 15 % at the
            // top.
            color = glm::mix(color, Vec3(kRust), wear * stain * stain * (0.5f - 0.35f * height));
            color *= (1 - weathering_.gradient * (1 - height)) * glm::mix(0.7f, 1.f, open);
            paint.gloss *= 1 - wear * 0.3f;
        }
        return {.position = position,
                .normal = normal,
                .color = packColor({color, paint.color.a}),
                .finish = packColor({paint.metal, paint.gloss, paint.glow, open})};
    }

    const PaintedSolid& part_;
    const Solid& solid_;
    const Survey& survey_;
    std::vector<const Survey*> neighbours_;
    const Weathering& weathering_;
    float creaseCosine_;
    std::vector<std::vector<Made>> made_; ///< By point.
};

std::vector<const Survey*> neighboursOf(const Survey& own, const std::vector<Survey>& all, float reach) {
    std::vector<const Survey*> near;
    if (reach <= 0) return near;
    for (const Survey& other : all) {
        const Vec3 gap = glm::max(own.low - other.high, other.low - own.high);
        // Boxes that overlap have negative gaps; the widest axis decides. `own` is told apart by
        // address, so it must be an element of `all`, not a copy.
        if (&other != &own && other.closed && std::max({gap.x, gap.y, gap.z}) < reach) near.push_back(&other);
    }
    return near;
}

} // namespace

Mesh bakeMesh(std::span<const PaintedSolid> parts, const Weathering& weathering) {
    std::vector<Survey> surveys;
    // The vector must stop growing before neighboursOf takes addresses in it.
    for (const PaintedSolid& part : parts) surveys.emplace_back(part.solid);
    Mesh mesh;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        SolidBaker(parts[i], surveys[i], neighboursOf(surveys[i], surveys, weathering.creviceReach), weathering)
            .addTo(mesh);
    }
    return mesh;
}

Mesh mirrored(Mesh mesh) {
    for (Vertex& vertex : mesh.vertices) {
        vertex.position.x *= -1;
        vertex.normal.x *= -1;
    }
    // Mirroring reverses the winding, so two corners of each triangle trade places to keep its
    // front outside.
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) std::swap(mesh.indices[i + 1], mesh.indices[i + 2]);
    return mesh;
}

} // namespace ib::art
