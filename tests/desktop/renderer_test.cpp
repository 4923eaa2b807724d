/*
 * Draws small scenes into pictures without a window and checks single pixels or counts of edge
 * pixels. Squares of known size stand before an orthographic camera, so a position on the picture
 * converts directly to a position in the world. The tests cover camera order, blending, stills,
 * changing and lazily painted pictures, shadows, particles and the fast quality. Most go through a
 * fixture that owns one renderer and a square 64-pixel screen, and they draw a new frame after
 * each change to the scene.
 */
#include "desktop/offscreen.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/particles.h"
#include "platform/ui/image.h"
#include "support/engine_test.h"

#include <array>
#include <functional>

namespace ib::test {
namespace {

const Color kRed = rgb(0xff0000), kGreen = rgb(0x00ff00), kBlue = rgb(0x0000ff);

Color pixelAt(const Picture& picture, Vec2 share) {
    // Shares count from the top left and are cut down to whole pixels: 0.1 of 64 is pixel 6. They
    // must stay below 1, as x = 1 would land on the next row and y = 1 past the end, where at()
    // throws.
    const glm::ivec2 at{share * Vec2(picture.width, picture.height)};
    const auto* pixel = &picture.pixels.at(4uL * (at.y * picture.width + at.x));
    return Color(pixel[0], pixel[1], pixel[2], pixel[3]) / 255.f;
}

MATCHER_P(Is, color, "") {
    *result_listener << "it is " << arg.r << ' ' << arg.g << ' ' << arg.b << ' ' << arg.a;
    // The distance runs over the four channels together, so a single channel may be off by about 7
    // of 255 when the others agree.
    return glm::distance(arg, color) < 0.03f;
}

/// A square of side 2 that faces -z.
MeshView& addSquare(Object& parent, Vec3 at, Color color) {
    Mesh mesh;
    addQuad(mesh, {}, {1, 0, 0}, {0, 1, 0}, kWhite);
    // The camera stands at negative z, so the normals are turned towards it; the lit floor in the
    // shadow test depends on that.
    for (Vertex& vertex : mesh.vertices) vertex.normal = {0, 0, -1};
    return parent.addChild("Square", at)
        .add<MeshView>(std::make_shared<Mesh>(mesh),
                       Material{.shading = Shading::Unlit, .color = color, .fogged = false});
}

/// Sees y from -2 to 2.
Camera& addCamera(Object& parent) {
    auto& camera = parent.addChild("Camera", {0, 0, -5}).add<Camera>();
    camera.orthographic = true;
    // With the square screen x also runs from -2 to 2, and a unit is 16 pixels. A share (a, b)
    // shows the world point (4a - 2, 2 - 4b): (0.75, 0.25) is x = 1, y = 1. Larger z is further
    // away.
    camera.orthographicSize = 2;
    return camera;
}

class RendererTest : public EngineTest {
protected:
    RendererTest() { application().screenSize = {64, 64}; }

    // Draws a whole new frame at each call, so a change made between two calls shows in the
    // second.
    Color seenAt(Vec2 share) { return pixelAt(*renderer.drawWorld(), share); }

    Offscreen renderer;
    Object& root = world().root();
};

TEST_F(RendererTest, CamerasDrawTheirLayersInOrderAndTheRightWayUp) {
    Camera& overlay = addCamera(root);
    // The overlay is added first but must draw last because of its order. Without a background of
    // its own it leaves the first camera's image standing around its layer.
    overlay.order = 1;
    overlay.cullingMask = 4;
    overlay.background.reset();
    addCamera(root).background = kBlue;
    // A scale of -1 reverses the winding of the triangles; the square must show all the same.
    addSquare(root, {-1, 1, 0}, kRed).object().localScale.x = -1;
    // Green lies 3 units behind red, and they overlap at share (0.4, 0.4), the point (-0.4, 0.4).
    // Depth alone would show red there.
    addSquare(root, {0, 0, 3}, kGreen).object().layer = 4;
    addSquare(root, {1, -1, 0}, kRed).object().hide();

    EXPECT_THAT(seenAt({0.1f, 0.1f}), Is(kRed));
    EXPECT_THAT(seenAt({0.4f, 0.4f}), Is(kGreen)) << "a later camera draws over nearer things";
    EXPECT_THAT(seenAt({0.9f, 0.9f}), Is(kBlue));
}

TEST_F(RendererTest, SheerSurfacesBlendFromBackToFrontAndHideBehindSolidOnes) {
    addCamera(root).background = rgb(0x000000);
    // Red is nearer but added first, so neither the order of adding nor its solid material may
    // decide. Black under half green gives (0, 0.5, 0), and half red over that gives (0.5, 0.25,
    // 0); the wrong order would give (0.25, 0.5, 0).
    addSquare(root, {0, 0, 0}, kRed).object().tint.a = 0.5f;
    addSquare(root, {0, 0, 1}, withAlpha(kGreen, 0.5f)).material.blend = Blend::Alpha;
    // Solid blue starts at x = 0.2 and is nearest, so at x = 0.8 it must cover red although red
    // blends.
    addSquare(root, {1.2f, 0, -1}, kBlue);

    EXPECT_THAT(seenAt({0.4f, 0.5f}), Is(Color{0.5f, 0.25f, 0, 1}));
    EXPECT_THAT(seenAt({0.7f, 0.5f}), Is(kBlue));
}

TEST_F(RendererTest, AStillOnTransparencyHasSmoothEdgesWithNoDarkFringe) {
    const auto still = renderer.drawStill(64, 64, [](Object& stage) {
        addCamera(stage).background = Color{0};
        addSquare(stage, {}, kWhite).object().rotate({0, 0, 20});
    });

    int edgePixels = 0;
    for (std::size_t i = 0; i < still->pixels.size(); i += 4) {
        if (still->pixels[i + 3] == 0) continue;
        edgePixels += still->pixels[i + 3] < 255;
        // Colour is stored apart from coverage: a half-covered edge pixel of the white square must
        // still read as white. Colour left mixed with the transparent black would read about 128
        // there.
        ASSERT_GE(still->pixels[i], 250);
    }
    // The square's sides are 32 pixels each, 128 around, so 40 partly covered pixels are well
    // within reach of smoothed edges and out of reach of hard ones.
    EXPECT_GT(edgePixels, 40);
    EXPECT_EQ(pixelAt(*still, {0, 0}).a, 0);
}

TEST_F(RendererTest, APictureThatChangesShowsEachChangeOfItsRows) {
    auto page = blankPicture(8, 8);
    page->revision = 1;
    const auto paintRows = [&](int first, int last, Color color) {
        for (int y = first; y <= last; ++y) {
            for (int x = 0; x < 8; ++x) {
                for (int channel = 0; channel < 4; ++channel)
                    page->pixels[4 * (y * 8 + x) + channel] = std::uint8_t(color[channel] * 255);
            }
        }
        // The renderer is handed the same pointer each time, so the raised revision is what tells
        // it that the pixels have changed.
        ++page->revision;
    };
    paintRows(0, 7, kRed);
    EXPECT_THAT(pixelAt(*renderer.develop(page), {0.5f, 0.5f}), Is(kRed));

    // Two changes come before one develop, with rows 4 and 5 untouched between them. Both must
    // arrive, and row 4 must stay red.
    paintRows(2, 3, kGreen);
    paintRows(6, 6, withAlpha(kBlue, 0.5f));
    const auto shown = renderer.develop(page);
    for (const auto& [row, color] :
         {std::pair{0, kRed}, {2, kGreen}, {3, kGreen}, {4, kRed}, {6, withAlpha(kBlue, 0.5f)}, {7, kRed}}) {
        // Half a row is added to aim at the row's centre: row 6 is looked up at 6.5 / 8.
        EXPECT_THAT(pixelAt(*shown, {0.5f, (float(row) + 0.5f) / 8}), Is(color)) << "row " << row;
    }
}

TEST_F(RendererTest, PicturesWithAndWithoutColourShowAsPainted) {
    // An odd width, so that rows of one or two bytes a pixel do not fill whole words.
    constexpr int kWidth = 7, kHeight = 3;
    struct Case {
        const char* name;
        std::function<std::array<int, 4>(int)> pixel; ///< Straight RGBA of the pixel with that number.
        int tolerance;                                ///< Out of 255.
    };
    // Pixel numbers run from 0 to 20, which keeps each formula within a byte: 20 * 12 = 240, and
    // 250 - 20 * 12 = 10. The faint tint has its channels 3 apart, so showing its red value as
    // grey would put blue off by 6, over the tolerance of 5.
    const std::vector<Case> cases{
        {"grey",
         [](int i) {
             return std::array{i * 12, i * 12, i * 12, 255};
         },
         2},
        {"white light",
         [](int i) {
             return std::array{255, 255, 255, 130 + i * 6};
         },
         3},
        {"grey and alpha",
         [](int i) {
             return std::array{i * 11, i * 11, i * 11, 250 - i * 5};
         },
         3},
        {"a faint tint",
         [](int i) {
             return std::array{i * 12, i * 12 + 3, i * 12 + 6, 255};
         },
         5},
        {"colour",
         [](int i) {
             return std::array{i * 12, 250 - i * 12, 40 + i * 3, 255};
         },
         2},
    };
    for (const Case& sample : cases) {
        auto picture = blankPicture(kWidth, kHeight);
        for (int i = 0; i < kWidth * kHeight; ++i) {
            const auto rgba = sample.pixel(i);
            for (int channel = 0; channel < 4; ++channel)
                picture->pixels[4 * i + channel] = std::uint8_t(rgba[std::size_t(channel)]);
        }
        const auto shown = renderer.develop(picture);
        for (int i = 0; i < kWidth * kHeight; ++i) {
            const auto rgba = sample.pixel(i);
            for (int channel = 0; channel < 4; ++channel) {
                EXPECT_NEAR(shown->pixels[std::size_t(4 * i + channel)], rgba[std::size_t(channel)], sample.tolerance)
                    << sample.name << ", pixel " << i << ", channel " << channel;
            }
        }
    }
}

TEST_F(RendererTest, ACanvasShowsALiveCameraTargetAndPaintsLazyPicturesOnce) {
    Camera& camera = addCamera(root);
    camera.target = cameraPicture(32, 32);
    camera.background = Color{0};
    MeshView& square = addSquare(root, {0, 1, 0}, kRed);
    int paintings = 0;
    Object& canvas = addCanvas("Canvas");
    const auto addImage = [&](PicturePtr picture) {
        auto& image = canvas.addChild("Image").add<Image>();
        image.fillScreen();
        image.picture = std::move(picture);
    };
    // The blue picture lies beneath the camera's, whose clear background lets it through wherever
    // the square is not.
    addImage(paintedPicture(1, 1, [&] {
        ++paintings;
        return std::make_shared<Picture>(Picture{1, 1, {0, 0, 255, 255}});
    }));
    addImage(camera.target);

    EXPECT_THAT(seenAt({0.5f, 0.25f}), Is(kRed));
    // Moving the square from the upper to the lower half must show in the next frame, which proves
    // that the target is drawn anew. Blue is painted once over the three frames.
    square.object().localPosition.y = -1;
    EXPECT_THAT(seenAt({0.5f, 0.25f}), Is(kBlue));
    EXPECT_THAT(seenAt({0.5f, 0.75f}), Is(kRed));
    EXPECT_EQ(paintings, 1);
}

TEST_F(RendererTest, PicturesShownForTheFirstTimeFillInWithinTheFramesAllowance) {
    // An allowance this small is used up by a single job, so the frames below can be checked one
    // at a time.
    renderer.limitPaintingPerFrame(1e-6);
    Object& canvas = addCanvas("Canvas");
    // Three strips, each a quarter of the screen wide.
    const auto addImage = [&](float centre, PicturePtr picture) {
        auto& image = canvas.addChild("Image", {centre, 0, 0}).add<Image>();
        image.size = {kDesignSize.x / 4, kDesignSize.y};
        image.stretch = {0, 1};
        image.picture = std::move(picture);
    };
    int paintings = 0;
    const auto blue = [&] {
        ++paintings;
        return std::make_shared<Picture>(Picture{1, 1, {0, 0, 255, 255}});
    };
    // The centres count from the middle of the screen, so the strips lie around shares 0.125,
    // 0.375 and 0.625. The last quarter, around 0.875, stays bare and serves as the sample of
    // nothing.
    addImage(-480, paintedPicture(1, 1, blue));
    addImage(-160, paintedPicture(1, 1, blue));
    addImage(160, stagedPicture(8, 8, [](Object& still) { addCamera(still).background = kRed; }));

    // One job a frame, in the order drawn, each done once; what waits shows nothing.
    auto frame = renderer.drawWorld();
    const Color nothing = pixelAt(*frame, {0.875f, 0.5f});
    EXPECT_EQ(paintings, 1);
    EXPECT_THAT(pixelAt(*frame, {0.125f, 0.5f}), Is(kBlue));
    EXPECT_THAT(pixelAt(*frame, {0.375f, 0.5f}), Is(nothing));
    frame = renderer.drawWorld();
    EXPECT_EQ(paintings, 2);
    EXPECT_THAT(pixelAt(*frame, {0.625f, 0.5f}), Is(nothing));
    // The staged still has its turn now that both blue pictures are painted. The count must stay
    // at 2, as a finished picture is not painted again.
    frame = renderer.drawWorld();
    frame = renderer.drawWorld();
    EXPECT_EQ(paintings, 2);
    EXPECT_THAT(pixelAt(*frame, {0.375f, 0.5f}), Is(kBlue));
    EXPECT_THAT(pixelAt(*frame, {0.625f, 0.5f}), Is(kRed));
}

TEST_F(RendererTest, ACasterOutsideTheViewShadesTheFloorAlongTheKeyLight) {
    root.addChild("Light").add<Lighting>().rig.key.direction = {1, 0, -1};
    addCamera(root);
    MeshView& floor = addSquare(root, {}, kWhite);
    // Scaled to reach from -3 to 3, the floor fills the view, so both sample points lie on it.
    floor.object().localScale = Vec3{3};
    floor.material.shading = Shading::Lit;
    floor.material.receivesShadow = true;
    const float lit = seenAt({0.75f, 0.25f}).g;

    // The floor point seen at (0.75, 0.25) is (1, 1, 0); three steps of the key's direction (1, 0,
    // -1) lead to (4, 1, -3), the caster's centre. It begins at x = 3, beyond the view's edge at
    // 2. From the other sample, (-1, -1, 0), the same steps reach (2, -1, -3), which misses it.
    addSquare(root, {4, 1, -3}, kWhite).material.castsShadow = true;
    EXPECT_LT(seenAt({0.75f, 0.25f}).g, lit * 0.9f);
    EXPECT_NEAR(seenAt({0.25f, 0.75f}).g, lit, 0.02f);
}

TEST_F(RendererTest, ABurstFliesEndsAndStartsAgainWhenShown) {
    addCamera(root).background = kBlue;
    Object& effect = world().add("Effect");
    auto& particles = effect.add<Particles>(std::vector<Emitter>{{.sprite = Sprite::Dot,
                                                                  .blend = Blend::Alpha,
                                                                  .life = Vec2{1},
                                                                  .spread = 0,
                                                                  .speed = Vec2{2},
                                                                  .size = Vec2{1},
                                                                  .color = kRed,
                                                                  .fadeOut = 0}});

    wait(0.5f);
    // At speed 2 the dot has risen 1 unit after 0.5 s, which is share 0.25 from the top.
    EXPECT_THAT(seenAt({0.5f, 0.25f}), Is(kRed));
    wait(0.6f);
    EXPECT_TRUE(particles.isOver());
    // At the end of its life the dot would stand at y = 2, just by this sample. After hiding and
    // showing, it must be back at the origin without a wait.
    EXPECT_THAT(seenAt({0.5f, 0.01f}), Is(kBlue));
    effect.hide();
    effect.show();
    EXPECT_THAT(seenAt({0.5f, 0.5f}), Is(kRed));
}

using FastRendererTest = EngineTest;

TEST_F(FastRendererTest, ItSmoothsEdgesAndFillsALargeScreenTheRightWayUp) {
    application().screenSize = {1200, 1200};
    addCamera(world().root()).background = kBlue;
    addSquare(world().root(), {1, 1, 0}, kGreen).object().rotate({0, 0, 20});
    const auto screen = Offscreen(Quality::Fast).drawWorld();

    EXPECT_THAT(pixelAt(*screen, {0.9f, 0.25f}), Is(kGreen));
    EXPECT_THAT(pixelAt(*screen, {0.75f, 0.99f}), Is(kBlue));
    int edgePixels = 0;
    // Starts at 1 to read the green channel, where the background gives 0 and the square 255;
    // values between come from smoothed edges. The sides are 600 pixels long, though the screen
    // cuts off part of the turned square.
    for (std::size_t i = 1; i < screen->pixels.size(); i += 4)
        edgePixels += screen->pixels[i] > 40 && screen->pixels[i] < 215;
    EXPECT_GT(edgePixels, 1000);
}

} // namespace
} // namespace ib::test
