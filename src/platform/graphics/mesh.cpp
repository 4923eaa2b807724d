/*
 * Simplifies a mesh by sorting its vertices into a grid of cubes, keeping one averaged vertex for
 * each occupied cube and rebuilding the triangles from those. The cube size must be above zero.
 */
#include "platform/graphics/mesh.h"

#include <unordered_map>

namespace ib {

Mesh coarsened(const Mesh& mesh, float cell) {
    struct CellHash {
        std::size_t operator()(glm::ivec3 key) const {
            return std::size_t(key.x) * 73856093u ^ std::size_t(key.y) * 19349663u ^ std::size_t(key.z) * 83492791u;
        }
    };
    struct Merged {
        std::uint32_t index;
        int count;
    };
    std::unordered_map<glm::ivec3, Merged, CellHash> cells;
    Mesh result;
    std::vector<std::uint32_t> remap;
    remap.reserve(mesh.vertices.size());
    for (const Vertex& vertex : mesh.vertices) {
        // Floor and not a plain cast, which would join the cubes on both sides of zero: with a
        // cell of 1, -0.5 belongs to cube -1 and 0.5 to cube 0.
        const auto [found, added] = cells.try_emplace(glm::ivec3(glm::floor(vertex.position / cell)),
                                                      Merged{std::uint32_t(result.vertices.size()), 0});
        Merged& merged = found->second;
        if (added) result.vertices.push_back({.position = Vec3{}});
        // Each kept vertex stands at the average of those it replaces.
        Vec3& position = result.vertices[merged.index].position;
        // A running mean: x values of 1, 2 and 6 move it to 1, 1.5 and 3.
        position += (vertex.position - position) / float(++merged.count);
        remap.push_back(merged.index);
    }
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const std::uint32_t a = remap[mesh.indices[i]], b = remap[mesh.indices[i + 1]], c = remap[mesh.indices[i + 2]];
        if (a == b || b == c || c == a) continue;
        for (const std::uint32_t index : {a, b, c}) result.indices.push_back(index);
    }
    return result;
}

} // namespace ib
