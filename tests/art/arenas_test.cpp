/*
 * Builds the arenas and the menu stages from their asset files and checks that they are complete,
 * that a faulty file is logged with the failing field while a lit arena is still built, and that a
 * painting wraps only along the axis it names. Faulty files are injected through
 * options.replacedAssets, followed by a restart.
 */
#include "art/arenas.h"
#include "art/scenery/idle_motion.h"
#include "art/scenery/painting.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/mesh.h"
#include "support/engine_test.h"

namespace ib::test {
namespace {

using ArenasTest = EngineTest;

TEST_F(ArenasTest, EveryPlaceIsSoundLitAliveAndHasAFloorThatTakesShadows) {
    std::vector<Object*> places;
    for (int arena = 0; arena < kArenaFiles; ++arena)
        places.push_back(&buildArena(world().add(arenaName(arena)), arena));
    for (const Stage stage : {Stage::Title, Stage::Menu, Stage::Garage})
        places.push_back(&buildStage(world().add("Stage"), stage));

    EXPECT_FALSE(logged.contains("Broken asset"));
    // Relies on the order of the loops above: the arenas take indices 0 to kArenaFiles - 1, so
    // this one is Stage::Title.
    EXPECT_TRUE(places.at(kArenaFiles)->find("Gear"));
    for (const Object* place : places) {
        SCOPED_TRACE(place->parent()->name);
        EXPECT_TRUE(place->getAbove<Lighting>());
        EXPECT_TRUE(place->getBelow<art::IdleMotion>());
        EXPECT_TRUE(
            std::ranges::any_of(place->allBelow<MeshView>(), [](auto* view) { return view->material.receivesShadow; }));
    }
}

TEST_F(ArenasTest, ABrokenFileIsReportedWithItsFieldAndLeavesTheGameRunning) {
    // Each pair holds the members that follow light in the file and the field that the log must
    // name. The last one has a stamp that uses itself, reached through a picture.
    const std::pair<std::string, std::string> cases[]{
        {R"("pieces": [{"card": [1, 1], "picture": "nothing"}])", "pieces[0].picture"},
        {R"("pieces": [{"halo": 1, "colour": "#ffffff"}])", "pieces[0].colour"},
        {R"("pieces": [{"pieces": [], "spin": [0, 1, 0], "period": 0}])", "pieces[0].period"},
        {R"("pieces": [{"emitters": [{"sprite": "cube"}]}])", "emitters[0].sprite"},
        {R"("stamps": {"a": [{"use": "a"}]}, "pictures": {"p": {"size": [8, 8], "layers": [{"use": "a"}]}},
            "pieces": [{"card": [1, 1], "picture": "p"}])",
         "stamps.a"},
    };
    for (const auto& [members, field] : cases) {
        options.replacedAssets["arenas/hangar.json"] = R"({"light": {}, )" + members + "}";
        restart();
        // Capturing begins after the restart, so only what is logged while building the arena
        // counts.
        const log::Capture lines;
        EXPECT_TRUE(buildArena(world().add("Arena"), 0).getAbove<Lighting>());
        EXPECT_TRUE(lines.contains("arenas/hangar.json") && lines.contains(field)) << field;
    }
}

TEST(PaintingTest, AShapeThatLeavesATilingPictureComesBackOnTheOtherSide) {
    // The square covers 12 to 19 both ways in a picture 16 wide, so columns 16 to 19 come back as
    // 0 to 3, while rows 16 to 19 are lost.
    const auto file = art::AssetField::parse(
        "test", R"({"size": [16, 16], "wrap": "x", "layers": [{"rect": [12, 12, 8, 8], "color": "#ff000080"}]})");
    const PicturePtr picture = art::readPainting(file, {})->painter();
    const auto at = [&](int x, int y) { return std::span(&picture->pixels.at(4uL * (16 * y + x)), 4); };

    // Column 1 is column 17 wrapped round, and alpha 80 in hexadecimal is 128.
    EXPECT_THAT(std::vector(at(1, 14).begin(), at(1, 14).end()), testing::ElementsAre(255, 0, 0, 128));
    EXPECT_EQ(at(8, 14)[3], 0);
    EXPECT_EQ(at(14, 1)[3], 0) << "it does not wrap downwards";
}

} // namespace
} // namespace ib::test
