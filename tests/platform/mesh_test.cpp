/*
 * Builds flat grids of triangles and checks how coarsened() thins them. A fine grid must lose most
 * of its triangles while keeping its area, outline and upward facing; a grid already coarser than
 * the cell, and an empty mesh, must come back unchanged.
 */
#include "platform/graphics/mesh.h"

#include <gtest/gtest.h>

namespace ib::test {
namespace {

/// A flat square of side 1 at y = 0, facing up, cut into `cuts` by `cuts` pairs of triangles.
Mesh finelyCutSquare(int cuts) {
    Mesh mesh;
    for (int row = 0; row <= cuts; ++row) {
        for (int column = 0; column <= cuts; ++column) {
            // Row by row, with cuts + 1 vertices in each, which at() below relies on. cuts must be
            // at least 1, or this divides zero by zero.
            mesh.vertices.push_back({.position = {float(column) / float(cuts), 0, float(row) / float(cuts)}});
        }
    }
    const auto at = [&](int row, int column) { return std::uint32_t(row * (cuts + 1) + column); };
    for (int row = 0; row < cuts; ++row) {
        for (int column = 0; column < cuts; ++column) {
            // Both triangles wind so that their cross product points to +y: for the first, +z
            // cross +x.
            for (const std::uint32_t index : {at(row, column), at(row + 1, column), at(row, column + 1),
                                              at(row, column + 1), at(row + 1, column), at(row + 1, column + 1)}) {
                mesh.indices.push_back(index);
            }
        }
    }
    return mesh;
}

// Not normalised: the direction is the facing and the length twice the area, which is why the
// caller halves it.
Vec3 facing(const Mesh& mesh, std::size_t triangle) {
    const auto corner = [&](int i) { return mesh.vertices[mesh.indices[3 * triangle + i]].position; };
    return glm::cross(corner(1) - corner(0), corner(2) - corner(0));
}

TEST(Coarsened, KeepsTheShapeAndItsFacingWithFewerTriangles) {
    const Mesh fine = finelyCutSquare(40);
    const Mesh coarse = coarsened(fine, 0.1f);

    EXPECT_LT(coarse.indices.size(), fine.indices.size() / 10);
    ASSERT_FALSE(coarse.indices.empty());
    // Half a cell lost on each side leaves 0.9 by 0.9, or 0.81, just above the lower bound.
    float area = 0;
    for (std::size_t triangle = 0; triangle < coarse.indices.size() / 3; ++triangle) {
        const Vec3 normal = facing(coarse, triangle);
        EXPECT_GT(normal.y, 0) << "triangle " << triangle << " turned over or has no area";
        area += glm::length(normal) / 2;
    }
    // Merging moves the rim inwards by at most half a cell on each side.
    EXPECT_GT(area, 0.8f);
    // Triangles lying over one another would push the sum past 1; the small margin is for
    // rounding.
    EXPECT_LE(area, 1.0f + 1e-4f);
    for (const Vertex& vertex : coarse.vertices) {
        EXPECT_GE(glm::min(vertex.position.x, vertex.position.z), 0);
        EXPECT_LE(glm::max(vertex.position.x, vertex.position.z), 1);
    }
}

TEST(Coarsened, LeavesAMeshCoarserThanItsCellAsItIs) {
    const Mesh square = finelyCutSquare(2);
    // The vertices are 0.5 apart, so no two of them fall within one 0.01 cell.
    const Mesh same = coarsened(square, 0.01f);
    ASSERT_EQ(same.vertices.size(), square.vertices.size());
    EXPECT_EQ(same.indices, square.indices);
    EXPECT_TRUE(coarsened(Mesh{}, 0.1f).indices.empty());
}

} // namespace
} // namespace ib::test
