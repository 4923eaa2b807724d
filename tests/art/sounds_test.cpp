/*
 * Checks sounds as samples and as playback. The sample checks read the WAV files as raw 16-bit
 * values to judge loudness and loop seams; the others run the synthesis on replaced recipes and
 * follow one audio source through pausing, looping and hiding.
 */
#include "support/engine_test.h"

#include "art/sound/sound_bank.h"
#include "platform/storage/files.h"

#include <cstring>

namespace ib::test {
namespace {

using Sounds = EngineTest;

std::vector<std::int16_t> samplesOf(const std::filesystem::path& wav) {
    // A plain PCM WAV file has 44 bytes before its samples. The rest is taken as 16-bit values, so
    // a file with extra chunks or another sample width would be misread here.
    constexpr std::size_t kHeaderBytes = 44;
    const std::string bytes = readFile(wav).value();
    std::vector<std::int16_t> samples((bytes.size() - kHeaderBytes) / 2);
    std::memcpy(samples.data(), bytes.data() + kHeaderBytes, 2 * samples.size());
    return samples;
}

TEST_F(Sounds, AllAreAudibleAndNoneClips) {
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(packageFolder() / "sounds")) {
        if (!entry.is_regular_file()) continue;
        const auto samples = samplesOf(entry.path());
        const auto [lowest, highest] = std::minmax_element(samples.data(), samples.data() + samples.size());
        // The negation happens in int, so a lowest sample of -32768 does not overflow. The upper
        // bound stays a little under full scale, 32767, and the lower one is about a tenth of it.
        EXPECT_THAT(std::max<int>(-*lowest, *highest), testing::AllOf(testing::Gt(3000), testing::Lt(32000)))
            << entry.path();
        ++files;
    }
    // A missing or half-filled folder would pass the loop above without a complaint, so more than
    // 195 files must have been seen.
    EXPECT_GT(files, 15 * 13);
}

TEST_F(Sounds, MusicIsLongAndLoopsWithoutAClick) {
    for (const char* name :
         {"menu/music", "menu/map_music", "fight/music1", "fight/music2", "fight/music3", "fight/music4"}) {
        const ClipPtr clip = audio().clip(name);
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_GE(clip->seconds, 30) << name;
        const auto stereo = samplesOf(clip->file);
        // Samples alternate left and right, so the first and the last but one are both of the left
        // channel; their difference is the jump heard when the loop wraps round.
        EXPECT_LT(std::abs(stereo[0] - stereo[stereo.size() - 2]), 1500) << name;
    }
}

TEST_F(Sounds, BrokenRecipeIsNamedAndTheRestAreMade) {
    // The bad recipe stands before the good one, so "good" being made shows that the work goes on
    // past a failure. The other two files are emptied to keep their names out of the list, and the
    // restart makes the engine take up the replacements.
    options.replacedAssets = {{"sounds/effects.json", R"({"bad": {"peak": 0.5, "layers": [{"use": "kazoo"}]},
                                    "good": {"peak": 0.5, "layers": [{"use": "thump"}]}})"},
                              {"sounds/music.json", "{}"},
                              {"sounds/robots.json", R"({"voices": {}, "clips": {}})"}};
    restart();
    std::vector<std::string> made;
    EXPECT_FALSE(art::synthesiseSounds([&](const std::string& name, const art::Sound&) { made.push_back(name); }));
    EXPECT_THAT(made, testing::ElementsAre("good"));
    EXPECT_TRUE(logged.contains("sounds/effects.json: bad.layers[0].use"));
}

TEST_F(Sounds, SourcePlaysForItsClipsLengthInRealTimeAndHoldsWhilePaused) {
    auto& source = world().add("speaker").add<AudioSource>();
    source.clip = std::make_shared<AudioClip>(AudioClip{.seconds = 1});
    source.play();
    // Stopped game time must not hold the sound. It plays 0.9 s, keeps its place through 5 s of
    // pause, and ends in the next 0.2 s, as 1.1 s exceeds the clip's 1 s.
    frameClock().timeScale = 0;
    wait(0.9f);
    audio().paused = true;
    wait(5);
    EXPECT_TRUE(source.isPlaying());
    audio().paused = false;
    wait(0.2f);
    EXPECT_FALSE(source.isPlaying());

    source.loop = true;
    source.play();
    // Three clip lengths pass, so without the loop the source would have ended by now and the stop
    // on hiding would prove nothing.
    wait(3);
    EXPECT_TRUE(source.isPlaying());
    source.object().hide();
    EXPECT_FALSE(source.isPlaying());
}

} // namespace
} // namespace ib::test
