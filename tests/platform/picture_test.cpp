/*
 * Damages PNGs in several ways and checks that decoding them yields no picture and logs a line,
 * first by direct calls and then through a web request to a local site. An undamaged picture goes
 * the same way each time, to show that the damage is what gets refused.
 */
#include "platform/graphics/picture.h"

#include "platform/net/web.h"
#include "support/engine_test.h"
#include "support/http_client.h"
#include "support/loopback_site.h"

namespace ib::test {
namespace {

using namespace std::chrono_literals;

std::string pngOf(int width, int height) {
    auto picture = blankPicture(width, height);
    std::ranges::fill(picture->pixels, std::uint8_t(0x80));
    return encodePng(*picture);
}

TEST(PictureTest, DamagedPngsAreLeftOutWithALogLineAtOnce) {
    const std::string sound = pngOf(6, 4);
    std::string wrongChecksum = sound;
    // The first checksum byte of the header chunk: 8 bytes of signature, 4 of length, 4 of type
    // and 13 of data come before it.
    wrongChecksum[8 + 4 + 4 + 13] ^= 0x55;
    struct Case {
        const char* what;
        std::string bytes;
    };
    const Case cases[] = {
        {"a text chunk that runs past the end", pngWithAnOverlongTextChunk()},
        {"cut within the pixels", sound.substr(0, sound.size() - 20)},
        {"the header's checksum wrong", wrongChecksum},
        {"a header alone", sound.substr(0, 8 + 25)},
    };
    ASSERT_EQ(cases[0].bytes.size(), 44u);
    for (const Case& damaged : cases) {
        // A new capture for each case, so that a line logged for an earlier one can't satisfy this
        // check.
        const log::Capture logged;
        EXPECT_FALSE(decodePng(damaged.bytes)) << damaged.what;
        EXPECT_FALSE(decodePicture(damaged.bytes)) << damaged.what;
        EXPECT_TRUE(logged.contains("damaged PNG")) << damaged.what;
    }
    const auto decoded = decodePng(sound);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width, 6);
    EXPECT_EQ(decoded->pixels.at(0), 0x80);
}

class PictureFromTheWeb : public EngineTest {
protected:
    PictureFromTheWeb() { application().networkReachable = true; }
};

TEST_F(PictureFromTheWeb, ADamagedOneAnswersNothingAndTheNextRequestsGoOn) {
    LoopbackSite site;
    site.serve("/damaged.png", pngWithAnOverlongTextChunk());
    site.serve("/sound.png", pngOf(3, 2));
    std::vector<PicturePtr> answers;
    for (const char* path : {"/damaged.png", "/sound.png"}) {
        // One request at a time, so answers keeps the order of the paths; a damaged picture still
        // answers, with null.
        web().getPicture(site.url() + path, [&](PicturePtr picture) { answers.push_back(std::move(picture)); });
        web().settle(60s);
        frames();
    }
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_FALSE(answers[0]);
    ASSERT_TRUE(answers[1]);
    EXPECT_EQ(answers[1]->width, 3);
}

} // namespace
} // namespace ib::test
