/*
 * Paints icons and small drawings written as text and judges them by how much of the picture is
 * covered. Faulty text must throw when painted directly, but only be logged when it comes from an
 * icon file.
 */
#include "art/asset_file.h"
#include "art/icons.h"
#include "art/vector_drawing.h"
#include "support/engine_test.h"

namespace ib::test {
namespace {

using IconsTest = EngineTest;

float inkedShare(const Picture& picture) {
    float ink = 0;
    // Adds up the alpha bytes, found at 3, 7, 11 and so on; a fully opaque picture gives 1.
    for (std::size_t i = 3; i < picture.pixels.size(); i += 4) ink += float(picture.pixels[i]) / 255;
    return ink / float(picture.width * picture.height);
}

TEST_F(IconsTest, EveryPackagedIconPaintsSomething) {
    ASSERT_FALSE(art::iconNames().empty());
    for (const std::string& name : art::iconNames()) EXPECT_GT(inkedShare(*art::icon(name)->painter()), 0.05f) << name;
}

TEST_F(IconsTest, ShapesCoverTheirArea) {
    // Areas are in units of a 24 by 24 grid: a 6 by 24 bar and its mirror image make 288, and four
    // 4 by 4 squares make 64.
    const std::pair<const char*, float> cases[] = {
        {"R 0 0 12 24 0", 288},       {"R 0 0 6 24 0 mirror", 288}, {"R -9 -9 99 99 0; cut O 12 12 10", 576 - 314},
        {"line 2 M -5 12 30 12", 48}, {"R 1 1 4 4 0 repeat 4", 64},
    };
    for (const auto& [drawing, area] : cases) {
        EXPECT_NEAR(inkedShare(*art::paintDrawing("test", drawing, 96)) * 24 * 24, area, 2.5f) << drawing;
    }
}

TEST_F(IconsTest, ABrokenDrawingIsAnErrorAndNoCrash) {
    for (const char* drawing : {"O 12 12", "C 1 2 3 4 5 6", "Z", "wobble", "#12 O 1 1 1", "7"}) {
        EXPECT_THROW(art::paintDrawing("test", drawing, 24), art::AssetError) << drawing;
    }
}

TEST_F(IconsTest, ABrokenIconIsReportedWithItsFileAndNameAndLeftEmpty) {
    // One unknown word empties the whole of punch, its valid rectangle included, but not the next
    // line.
    options.replacedAssets["icons/game.txt"] = "punch: R 1 1 4 4 0; zigzag 1 2\nkick: O 12 12 6\n";
    restart();
    EXPECT_EQ(inkedShare(*art::icon("punch")->painter()), 0);
    EXPECT_GT(inkedShare(*art::icon("kick")->painter()), 0.05f);
    EXPECT_TRUE(logged.contains("icons/game.txt: punch: unknown word \"zigzag\""));
}

} // namespace
} // namespace ib::test
