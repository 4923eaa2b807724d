/*
 * Keeps the playing time of sounds. play enters a source in the shared list, advance moves its
 * clock by the given seconds, and a clip's length comes from its file header, read on first use
 * and cached.
 */
#include "platform/audio/audio.h"

#include "platform/core/log.h"
#include "platform/storage/assets.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace ib {
namespace {

/// The 44 bytes that open the PCM files the build writes.
struct WavHeader {
    char riff[4];
    std::uint32_t fileBytes;
    char waveFormat[8];
    std::uint32_t formatBytes;
    std::uint16_t encoding, channels;
    std::uint32_t sampleRate, bytesPerSecond;
    std::uint16_t frameBytes, sampleBits;
    char data[4];
    std::uint32_t dataBytes;
};
static_assert(sizeof(WavHeader) == 44);

ClipPtr loadClip(std::string_view name) {
    const auto file = packageFolder() / "sounds" / (std::string(name) + ".wav");
    WavHeader header{};
    std::ifstream(file, std::ios::binary).read(reinterpret_cast<char*>(&header), sizeof header);
    // A file that cannot be opened leaves the header zeroed and fails here. The two zero checks
    // protect the division below and the fmod in advance.
    if (std::string_view(header.data, 4) != "data" || header.bytesPerSecond == 0 || header.dataBytes == 0) {
        log::error("The sound {} is missing or broken", name);
        return nullptr;
    }
    // 176400 data bytes at 88200 per second last 2 seconds.
    const float seconds = float(header.dataBytes) / float(header.bytesPerSecond);
    return std::make_shared<AudioClip>(AudioClip{std::string(name), file, seconds});
}

} // namespace

void AudioSource::play() {
    playing_ = isLive() ? clip : nullptr;
    elapsed_ = 0;
    take_ = ++audio().takes_;
    auto& sources = audio().sources_;
    if (std::ranges::find(sources, this, &Ref<AudioSource>::get) == sources.end()) sources.emplace_back(this);
}

ClipPtr Audio::clip(std::string_view name) {
    const auto found = clips_.find(name);
    // A failed load is cached as null, so the next request neither reads the file nor logs again.
    return found != clips_.end() ? found->second : clips_.emplace(name, loadClip(name)).first->second;
}

void Audio::advance(float seconds) {
    for (AudioSource* source : sources_) {
        if (paused || !source || !source->playing_) continue;
        source->elapsed_ += seconds;
        if (source->loop) {
            // Keeps the overshoot: a 2 second loop at 2.1 goes on from 0.1.
            source->elapsed_ = std::fmod(source->elapsed_, source->playing_->seconds);
        } else if (source->elapsed_ >= source->playing_->seconds) {
            source->stop();
        }
    }
    std::erase_if(sources_, [](const Ref<AudioSource>& source) { return !source || !source->isPlaying(); });
}

} // namespace ib
