// Samples, and the few effects that every sound passes through.
#pragma once

#include <cmath>
#include <string>
#include <vector>

namespace ib::art {

inline constexpr int kSampleRate = 44100;

/// One channel, nominally -1 to 1.
using Samples = std::vector<float>;

inline std::size_t sampleCount(double seconds) {
    return seconds > 0 ? std::size_t(std::lround(seconds * kSampleRate)) : 0;
}

/// One channel or two, of equal length.
struct Sound {
    std::vector<Samples> channels;

    float peak() const;
    void scale(float gain);
    /// 16-bit PCM.
    std::string toWav() const;
};

/// Adds `from` at that sample, lengthening `into` as needed.
void mix(Samples& into, const Samples& from, std::size_t at = 0, float gain = 1);

/// A resonant two-pole filter whose cutoff may move with every sample.
class Filter {
public:
    enum class Pass { Low, Band, High };

    Filter(Pass pass, float resonance) : pass_(pass), damping_(1 / resonance) {}
    void tune(float hertz);
    float operator()(float input);

private:
    Pass pass_;
    float damping_;
    float gain_ = 0, band_ = 0, low_ = 0;
};

/// The hall's answer to `dry`, without `dry` itself. Another `seat` gives another ear's.
Samples reverberate(const Samples& dry, float decaySeconds, int seat = 0);
/// Adds fading repeats.
void echo(Samples& samples, float delaySeconds, float feedback);
/// Cuts to that length, and folds what rings on past the end back onto the start: the loop then has no seam.
void foldIntoLoop(Samples& samples, std::size_t length);
/// Drops the inaudible end, and fades what is left out.
void trimTail(Samples& samples);

} // namespace ib::art
