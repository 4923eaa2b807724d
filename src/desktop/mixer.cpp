/*
 * Once a frame, compares the takes held by the mixer's channels with those of the playing audio
 * sources and makes the channels match. The first pass of follow() adjusts or halts what is
 * already held, so the second can start new takes on channels just freed. A take number ties a
 * source to its voice, and loaded samples are kept by clip name until the mixer is destroyed.
 */
#include "desktop/mixer.h"

#include "platform/core/application.h"
#include "platform/core/log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

namespace ib {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferFrames = 1024;

int volumeOf(const AudioSource& source) {
    // A volume of 0.5 gives 64 of 128; anything above 1 is held at 128.
    return source.mute ? 0 : int(std::lround(std::clamp(source.volume, 0.f, 1.f) * MIX_MAX_VOLUME));
}

const AudioSource* sourcePlaying(unsigned take) {
    for (const AudioSource* source : audio().sources()) {
        if (source && source->isPlaying() && source->take() == take) return source;
    }
    return nullptr;
}

} // namespace

Mixer::Mixer() {
    open_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferFrames) == 0;
    if (open_) {
        Mix_AllocateChannels(kChannels);
    } else {
        log::warn("No sound device, so the game is silent ({})", SDL_GetError());
    }
}

Mixer::~Mixer() {
    // Members outlive this body, so without the clear the chunks would be freed after
    // Mix_CloseAudio.
    samples_.clear();
    if (open_) Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::follow() {
    if (!open_) return;
    for (int channel = 0; channel < kChannels; ++channel) {
        Voice& voice = voices_[channel];
        if (voice.take == 0) continue;
        if (const AudioSource* source = sourcePlaying(voice.take)) {
            adjust(channel, *source);
        } else {
            Mix_HaltChannel(channel);
            voice = {};
        }
    }
    for (const AudioSource* source : audio().sources()) {
        // A sound that has run out keeps its voice while its source still says it is playing, so
        // it is not started again.
        if (source && source->isPlaying() && std::ranges::count(voices_, source->take(), &Voice::take) == 0)
            start(*source);
    }
}

void Mixer::start(const AudioSource& source) {
    const auto voice = std::ranges::find(voices_, 0u, &Voice::take);
    Mix_Chunk* chunk = samples(*source.playing());
    // With all channels taken nothing is recorded, so the next follow() tries this source again.
    if (voice == voices_.end() || !chunk) return;
    const int channel = int(voice - voices_.begin());
    *voice = {source.take(), chunk};
    // The volume goes first, or a muted source would be heard for a moment.
    Mix_Volume(channel, volumeOf(source));
    Mix_PlayChannel(channel, chunk, source.loop ? -1 : 0);
    adjust(channel, source);
}

void Mixer::adjust(int channel, const AudioSource& source) {
    Mix_Volume(channel, volumeOf(source));
    // It was told to loop only after it had started.
    if (source.loop && !Mix_Playing(channel)) Mix_PlayChannel(channel, voices_[channel].chunk, -1);
    const bool held = audio().paused || application().standsStill;
    // Pauses or resumes only on a change, not every frame.
    if (held != bool(Mix_Paused(channel))) (held ? Mix_Pause : Mix_Resume)(channel);
}

Mix_Chunk* Mixer::samples(const AudioClip& clip) {
    const auto [entry, added] = samples_.try_emplace(clip.name);
    // A failed load stays in the map as null, so it is logged once and not read from disk again.
    if (added) {
        entry->second.reset(Mix_LoadWAV(clip.file.c_str()), Mix_FreeChunk);
        if (!entry->second) log::error("The sound {} cannot be played: {}", clip.name, SDL_GetError());
    }
    return entry->second.get();
}

} // namespace ib
