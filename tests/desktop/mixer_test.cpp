/*
 * Runs the desktop mixer on SDL's dummy driver and on a driver name that cannot be opened. Sources
 * hold the wanted state and follow() carries it over to SDL_mixer's channels, so each test changes
 * a source, calls follow() and then asks SDL what the channels do.
 */
#include "desktop/mixer.h"
#include "support/engine_test.h"

#include <SDL_hints.h>
#include <SDL_mixer.h>

namespace ib::test {
namespace {

class MixerTest : public EngineTest {
protected:
    MixerTest() { music.clip = audio().clip("menu/music"); }

    void openDevice(const char* driver) {
        // The hint has to be in place before the mixer is constructed, hence the optional.
        // Override priority beats an SDL_AUDIODRIVER set in the environment.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
        mixer.emplace();
    }

    AudioSource& music = world().add("Music").add<AudioSource>();
    std::optional<Mixer> mixer;
};

TEST_F(MixerTest, AChannelFollowsItsSourceUntilThatDies) {
    openDevice("dummy");
    music.volume = 0.5f;
    music.play();
    mixer->follow();
    music.play();
    mixer->follow();
    EXPECT_EQ(Mix_Playing(-1), 1) << "playing again cuts what it played";
    // A volume of -1 asks for the channel's volume without changing it.
    EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME / 2);

    music.mute = true;
    audio().paused = true;
    mixer->follow();
    EXPECT_EQ(Mix_Volume(0, -1), 0);
    EXPECT_TRUE(Mix_Paused(0));

    audio().paused = false;
    mixer->follow();
    EXPECT_FALSE(Mix_Paused(0));

    music.object().destroy();
    frames();
    mixer->follow();
    EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(MixerTest, WithoutADeviceTheGameGoesOnInSilence) {
    openDevice("none");
    music.play();
    mixer->follow();

    EXPECT_EQ(logged.count("No sound device"), 1);
    EXPECT_TRUE(music.isPlaying());
}

} // namespace
} // namespace ib::test
