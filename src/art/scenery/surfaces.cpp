/*
 * Makes the meshes of cards and bands, and reworks indexed triangle meshes, with three indices to
 * a triangle. The makers lay out rows of vertices and leave the joining to stitch. keepTops and
 * takeGlowing drop indices but leave the vertices behind, and projectTexture later copies only
 * those still in use. bakeInto multiplies lamplight into the vertex colours, so it can be no finer
 * than the vertices that subdivide has made by then.
 */
#include "art/scenery/surfaces.h"

#include "platform/graphics/sprites.h"

#include <algorithm>
#include <map>

namespace ib::art {
namespace {

using Triangle = std::array<std::uint32_t, 3>;

/// Keeps a picture that wraps sideways from showing its bottom row along its top.
constexpr float kEdgeInset = 0.008f;
/// Makes all triangles of a face at 45 degrees choose the same axis.
constexpr float kTieBreak = 1.05f;

/// Joins rows of `columns` vertices each, from the bottom up and from left to right as seen from the front.
void stitch(Mesh& mesh, std::uint32_t columns) {
    for (std::uint32_t i = 0; i + columns < mesh.vertices.size(); ++i) {
        // The last vertex of a row has no right neighbour; joining it would tie it to the start of
        // the next row. Four vertices in 2 columns give only 0, 2, 1 and 1, 2, 3.
        if (i % columns == columns - 1) continue;
        mesh.indices.insert(mesh.indices.end(), {i, i + columns, i + 1, i + 1, i + columns, i + columns + 1});
    }
}

Vec2 uvAt(float across, float up, Vec2 repeat) {
    // The second coordinate runs downwards: 0.992 at the bottom and 0.008 at the top, before the
    // repeat.
    return Vec2{across, glm::mix(1 - kEdgeInset, kEdgeInset, up)} * repeat;
}

// The index must be the first of a triangle. The result is not of unit length: it is twice the
// area long, and zero for a triangle without area.
Vec3 facing(const Mesh& mesh, std::size_t firstIndex) {
    const auto corner = [&](int i) { return mesh.vertices[mesh.indices[firstIndex + i]].position; };
    return glm::cross(corner(1) - corner(0), corner(2) - corner(0));
}

Vertex halfway(const Vertex& a, const Vertex& b) {
    // The bytes are widened to int before they are added, so 200 and 100 give 150 instead of
    // overflowing.
    const auto mean = [](glm::ivec4 x, glm::ivec4 y) { return glm::u8vec4{(x + y) / 2}; };
    return {(a.position + b.position) / 2.f, (a.normal + b.normal) / 2.f, (a.uv + b.uv) / 2.f, mean(a.color, b.color),
            mean(a.finish, b.finish)};
}

} // namespace

Mesh makeCard(Vec2 size, Vec2 repeat, std::span<const Color> colors) {
    Mesh mesh;
    // A card needs two rows even for one colour, which then serves both. Three colours give rows
    // at 0, 0.5 and 1 of the height. The list must not be empty, as the row is taken modulo its
    // size.
    const std::size_t rows = std::max<std::size_t>(colors.size(), 2);
    for (std::size_t row = 0; row < rows; ++row) {
        const float up = float(row) / float(rows - 1);
        for (const float across : {0.f, 1.f}) {
            mesh.vertices.push_back({Vec3{size * (Vec2{across, up} - 0.5f), 0},
                                     {0, 0, -1},
                                     uvAt(across, up, repeat),
                                     packColor(colors[row % colors.size()])});
        }
    }
    stitch(mesh, 2);
    return mesh;
}

Mesh makeBand(std::span<const Vec2> profile, int sides, float arc, Vec2 repeat, std::span<const Color> colors) {
    // The way along the profile up to each row, so the picture is not stretched where points lie
    // unevenly: heights 0, 1 and 4 at one radius give 0, 0.25 and 1. The profile needs some
    // length, as it is divided by.
    std::vector<float> lengths{0};
    for (std::size_t i = 1; i < profile.size(); ++i)
        lengths.push_back(lengths.back() + glm::distance(profile[i - 1], profile[i]));
    Mesh mesh;
    for (std::size_t row = 0; row < profile.size(); ++row) {
        // Taken from the row below to the row above, or from the end row itself, so the shading
        // bends smoothly. An upright wall has slope (0, 1), which gives a normal towards the axis.
        const Vec2 slope = profile[std::min(row + 1, profile.size() - 1)] - profile[row == 0 ? 0 : row - 1];
        // One vertex more than there are sides: in a full circle the last stands where the first
        // does, but with the far end of the picture.
        for (int side = 0; side <= sides; ++side) {
            const float across = float(side) / float(sides);
            const Quat turn = fromEuler({0, (across - 0.5f) * arc, 0});
            mesh.vertices.push_back(
                {turn * Vec3{0, profile[row].y, profile[row].x}, turn * glm::normalize(Vec3{0, slope.x, -slope.y}),
                 uvAt(across, lengths[row] / lengths.back(), repeat), packColor(colors[row % colors.size()])});
        }
    }
    stitch(mesh, sides + 1);
    return mesh;
}

Mesh placeCopies(const Mesh& mesh, std::span<const Mat4> placements) {
    Mesh all;
    for (const Mat4& placement : placements) {
        const auto first = std::uint32_t(all.vertices.size());
        // The inverse transpose keeps normals square to their faces under uneven scale. It needs a
        // placement that can be inverted.
        const glm::mat3 toNormal = glm::transpose(glm::inverse(glm::mat3{placement}));
        for (Vertex vertex : mesh.vertices) {
            vertex.position = placement * Vec4{vertex.position, 1};
            vertex.normal = glm::normalize(toNormal * vertex.normal);
            all.vertices.push_back(vertex);
        }
        for (const std::uint32_t index : mesh.indices) all.indices.push_back(first + index);
        // Mirroring turns the triangles inside out. Reversing the indices of this copy turns them
        // back: 0, 1, 2, 3, 4, 5 becomes 5, 4, 3, 2, 1, 0.
        if (glm::determinant(toNormal) < 0)
            std::reverse(all.indices.end() - std::ssize(mesh.indices), all.indices.end());
    }
    return all;
}

void keepTops(Mesh& mesh) {
    std::vector<std::uint32_t> kept;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const Vec3 way = facing(mesh, i);
        // Keeps faces tilted up to about 45 degrees from level; those without area fail the test
        // too.
        if (way.y > 0.7f * glm::length(way)) kept.insert(kept.end(), &mesh.indices[i], &mesh.indices[i] + 3);
    }
    mesh.indices = std::move(kept);
    for (Vertex& vertex : mesh.vertices) vertex.normal = {0, 1, 0};
}

Mesh takeGlowing(Mesh& mesh) {
    Mesh glowing;
    std::vector<std::uint32_t> rest;
    for (const std::uint32_t index : mesh.indices) {
        // Decided for each index, so the three corners of a triangle must agree for both meshes to
        // keep whole triangles.
        if (mesh.vertices[index].finish.z < 255) {
            rest.push_back(index);
        } else {
            glowing.indices.push_back(glowing.vertices.size());
            glowing.vertices.push_back(mesh.vertices[index]);
        }
    }
    mesh.indices = std::move(rest);
    return glowing;
}

// Whether an edge is halved depends on that edge alone, so neighbours always agree and no cracks open.
void subdivide(Mesh& mesh, float longestEdge) {
    std::vector<Triangle> waiting;
    // Filled from the back, so that taking from the end handles the triangles in their old order.
    for (std::size_t i = mesh.indices.size(); i >= 3; i -= 3)
        waiting.push_back({mesh.indices[i - 3], mesh.indices[i - 2], mesh.indices[i - 1]});
    mesh.indices.clear();
    std::map<std::pair<std::uint32_t, std::uint32_t>, std::uint32_t> middles;
    while (!waiting.empty()) {
        Triangle t = waiting.back();
        waiting.pop_back();
        const auto length = [&](int edge) {
            return glm::distance(mesh.vertices[t[edge]].position, mesh.vertices[t[(edge + 1) % 3]].position);
        };
        // Brings the longest edge to the front without changing the winding: if the edge from c to
        // a is longest, a, b, c becomes c, a, b.
        std::ranges::rotate(t, t.begin() + std::ranges::max({0, 1, 2}, {}, length));
        // Written as a negation so that a length that is not a number ends the splitting as well.
        if (!(length(0) > longestEdge)) {
            mesh.indices.insert(mesh.indices.end(), t.begin(), t.end());
            continue;
        }
        // The smaller index comes first in the key, so two triangles that run along an edge in
        // opposite directions share one middle.
        const auto [middle, added] = middles.try_emplace(std::minmax(t[0], t[1]), mesh.vertices.size());
        if (added) mesh.vertices.push_back(halfway(mesh.vertices[t[0]], mesh.vertices[t[1]]));
        waiting.push_back({t[0], middle->second, t[2]});
        waiting.push_back({middle->second, t[1], t[2]});
    }
}

void projectTexture(Mesh& mesh, Vec2 tile) {
    Mesh mapped;
    std::map<std::pair<std::uint32_t, int>, std::uint32_t> made;
    for (std::size_t i = 0; i < mesh.indices.size(); ++i) {
        const Vec3 way = glm::abs(facing(mesh, i - i % 3));
        const int axis = way.y > std::max(way.x, way.z) * kTieBreak ? 1 : way.x > way.z * kTieBreak ? 0 : 2;
        // A vertex shared by faces with different axes is copied once for each axis, since each
        // needs its own place in the picture.
        const auto [copy, added] = made.try_emplace({mesh.indices[i], axis}, mapped.vertices.size());
        mapped.indices.push_back(copy->second);
        if (!added) continue;
        Vertex& vertex = mapped.vertices.emplace_back(mesh.vertices[mesh.indices[i]]);
        const Vec3 p = vertex.position;
        vertex.uv = Vec2{axis == 0 ? p.z : p.x, axis == 1 ? -p.z : -p.y} / tile;
    }
    mesh = std::move(mapped);
}

void Lamplight::bakeInto(Mesh& mesh, const Mat4& toScenery) const {
    for (Vertex& vertex : mesh.vertices) {
        const Vec3 position = toScenery * Vec4{vertex.position, 1}, normal = toScenery * Vec4{vertex.normal, 0};
        // Light is summed in squares and rooted at the end, so an ambient of 0.5 with no lamp in
        // reach gives a gain of 0.5 again.
        Vec3 light{ambient * ambient};
        for (const Lamp& lamp : lamps) {
            const Vec3 toLamp = lamp.position - position;
            // The small addition avoids dividing by zero at a vertex right on the lamp.
            const float distance = glm::length(toLamp) + 1e-4f;
            if (distance >= lamp.reach) continue;
            const float near = 1 - distance / lamp.reach;
            // A surface facing the lamp gets 1, one side-on 0.45 and one facing away 0. At half
            // the reach, the squared nearness leaves a quarter of the power.
            const float turned = std::clamp(0.45f + 0.55f * glm::dot(normal, toLamp) / distance, 0.f, 1.f);
            light += Vec3{lamp.color * lamp.color} * (lamp.power * near * near * turned);
        }
        // The more a vertex glows, the less the light changes it; at 255 the gain is 1.
        const Vec3 gain = glm::mix(glm::sqrt(glm::max(light, 0.f)), Vec3{1}, float(vertex.finish.z) / 255);
        vertex.color = packColor(Color{vertex.color} / 255.f * Color{gain, 1});
    }
}

} // namespace ib::art
