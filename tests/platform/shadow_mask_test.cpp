#include "platform/graphics/shadow_mask.h"

#include <glm/ext/matrix_transform.hpp>
#include <gtest/gtest.h>

namespace ib::test {
namespace {

constexpr int kSide = 40;

/// The square from (-half, -half) to (half, half), clockwise as the light sees it unless `away`.
Mesh square(float half, bool away = false) {
    Mesh mesh;
    for (const Vec2 corner : {Vec2{-1, -1}, {-1, 1}, {1, 1}, {1, -1}})
        mesh.vertices.push_back({.position = {corner * half, 0}});
    mesh.indices = away ? std::vector<std::uint32_t>{0, 2, 1, 0, 3, 2} : std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3};
    return mesh;
}

int filledCells(ShadowMask& mask) {
    return int(std::ranges::count(mask.softened(), 255));
}

std::uint8_t at(ShadowMask& mask, int x, int y) {
    return mask.softened()[y * kSide + x];
}

TEST(ShadowMask, FillsWhatFacesTheLightAndBlursItsEdge) {
    struct Case {
        const char* what;
        bool away;
        Mat4 toMask;
        bool fills;
    };
    const Mat4 mirrored = glm::scale(Mat4{1}, Vec3{-1, 1, 1});
    for (const auto& [what, away, toMask, fills] :
         {Case{"facing", false, Mat4{1}, true}, Case{"turned away", true, Mat4{1}, false},
          Case{"facing, mirrored", false, mirrored, true}, Case{"turned away, mirrored", true, mirrored, false}}) {
        SCOPED_TRACE(what);
        ShadowMask mask(kSide);
        mask.fill(square(0.5f, away), toMask);
        if (!fills) {
            EXPECT_EQ(std::ranges::count(mask.softened(), 0), kSide * kSide);
            continue;
        }
        // The square covers cells 10 to 29 each way; the blur reaches two cells, so 16 by 16 stay whole.
        EXPECT_EQ(filledCells(mask), 16 * 16);
        EXPECT_EQ(at(mask, 20, 20), 255);
        EXPECT_EQ(at(mask, 5, 20), 0);
        EXPECT_NEAR(at(mask, 10, 20), 128, 40) << "half in, half out";
    }
}

TEST(ShadowMask, OneCellSpreadsOverItsPinwheelAndClearStartsAfresh) {
    ShadowMask mask(kSide);
    // A triangle around the centre of cell (20, 20) alone.
    const float cell = 2.f / kSide, centre = -1 + 20.5f * cell;
    Mesh dot;
    for (const Vec2 corner : {Vec2{-0.3f, -0.3f}, {0, 0.3f}, {0.3f, -0.3f}})
        dot.vertices.push_back({.position = {Vec2{centre} + corner * cell, 0}});
    dot.indices = {0, 1, 2};
    mask.fill(dot, Mat4{1});

    std::vector<glm::ivec2> reached;
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            if (at(mask, x, y) == 0) continue;
            EXPECT_EQ(at(mask, x, y), 16);
            reached.push_back({x - 20, y - 20});
        }
    }
    // Each cell reads four 2x2 blocks at (1, 0), (-2, -1), (-1, 1) and (0, -2) from itself, so a lone cell reaches the
    // sixteen cells that read it: never itself.
    EXPECT_EQ(reached.size(), 16u);
    EXPECT_EQ(std::ranges::count(reached, glm::ivec2{0, 0}), 0);
    EXPECT_EQ(std::ranges::count(reached, glm::ivec2{-1, 0}), 1);
    EXPECT_EQ(std::ranges::count(reached, glm::ivec2{2, 1}), 1);

    mask.clear();
    EXPECT_EQ(std::ranges::count(mask.softened(), 0), kSide * kSide);
}

TEST(ShadowMask, WhatFallsOutsideTheSquareIsClippedAndABrokenPlacementFillsNothing) {
    ShadowMask mask(kSide);
    mask.fill(square(0.5f), Mat4{std::numeric_limits<float>::quiet_NaN()});
    mask.fill(square(0.5f), glm::scale(Mat4{1}, Vec3{-1e38f, 1, 1}));
    EXPECT_EQ(std::ranges::count(mask.softened(), 0), kSide * kSide);

    mask.fill(square(3), Mat4{1});
    // All but the blurred rim of two cells.
    EXPECT_EQ(filledCells(mask), (kSide - 4) * (kSide - 4));
}

} // namespace
} // namespace ib::test
