// Clips and sources. They hold state only, and know whether they play with or without a sound device; the host's
// mixer follows them.
#pragma once

#include "platform/core/component.h"
#include "platform/core/service.h"

#include <filesystem>
#include <map>

namespace ib {

struct AudioClip {
    std::string name;
    std::filesystem::path file; ///< A WAV file.
    float seconds = 0;
};
using ClipPtr = std::shared_ptr<const AudioClip>;

/// Hiding its object stops it.
class AudioSource : public Component {
public:
    /// Taken by the next `play`. None plays silence.
    ClipPtr clip;
    float volume = 1;
    bool loop = false;
    bool mute = false;

    /// From the start, cutting what it played.
    void play();
    void stop() { playing_ = nullptr; }
    bool isPlaying() const { return playing_ != nullptr; }

    /// For the mixer: what sounds now, and a number that every `play` changes.
    const ClipPtr& playing() const { return playing_; }
    unsigned take() const { return take_; }

private:
    friend class Audio;

    void hidden() override { stop(); }

    ClipPtr playing_;
    float elapsed_ = 0;
    unsigned take_ = 0;
};

class Audio : public Service<Audio> {
public:
    /// The listener's pause: every source holds its place.
    bool paused = false;

    /// The packaged sound of that name ("menu/click"); null, and logged, when there is none.
    ClipPtr clip(std::string_view name);
    /// The sources that are playing.
    const std::vector<Ref<AudioSource>>& sources() const { return sources_; }

    /// Sound runs on real time, whatever the time scale.
    void advance(float seconds);

private:
    friend class AudioSource;

    std::map<std::string, ClipPtr, std::less<>> clips_;
    std::vector<Ref<AudioSource>> sources_;
    unsigned takes_ = 0;
};

inline Audio& audio() {
    return Audio::current();
}

} // namespace ib
