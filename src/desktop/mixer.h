// Mixer: makes the sound device play what the game's audio sources say they are playing.
#pragma once

#include "platform/audio/audio.h"

#include <array>

struct Mix_Chunk;

namespace ib {

class Mixer {
public:
    /// Without a sound device it says so once, and stays silent.
    Mixer();
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    /// Once a frame.
    void follow();

private:
    static constexpr int kChannels = 32;

    struct Voice {
        unsigned take = 0; ///< 0 while the channel is free.
        Mix_Chunk* chunk = nullptr;
    };

    void start(const AudioSource& source);
    void adjust(int channel, const AudioSource& source);
    Mix_Chunk* samples(const AudioClip& clip);

    bool open_ = false;
    std::array<Voice, kChannels> voices_;
    std::map<std::string, std::shared_ptr<Mix_Chunk>> samples_;
};

} // namespace ib
