/*
 * Measures, mixes, filters and lengthens raw sample buffers, and packs finished channels into a
 * WAV file in memory. The functions keep nothing between calls; the filter alone carries state, so
 * one filter serves one signal, is tuned before its first sample and then takes the samples in
 * order. Effects that ring on lengthen the buffer, and the last two functions deal with such a
 * tail: one wraps it into a loop, the other cuts and fades it.
 */
#include "art/sound/signal.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace ib::art {
namespace {

float peakOf(const Samples& samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

// Lowest byte first: 44100 is 0xAC44, so four bytes come out as 44 AC 00 00. Bits beyond `size`
// bytes are dropped.
void appendLittleEndian(std::string& bytes, std::size_t value, int size) {
    for (int i = 0; i < size; ++i) bytes += char(value >> 8 * i);
}

} // namespace

float Sound::peak() const {
    float peak = 0;
    for (const Samples& channel : channels) peak = std::max(peak, peakOf(channel));
    return peak;
}

void Sound::scale(float gain) {
    for (Samples& channel : channels) {
        for (float& sample : channel) sample *= gain;
    }
}

std::string Sound::toWav() const {
    const std::size_t frames = channels.at(0).size();
    const std::size_t frameBytes = 2 * channels.size();
    std::string bytes = "RIFF";
    // Counts what follows this field: 4 bytes for WAVE, 24 for the format chunk, 8 for the data
    // chunk's header, then the samples.
    appendLittleEndian(bytes, 36 + frames * frameBytes, 4);
    bytes += "WAVEfmt ";
    appendLittleEndian(bytes, 16, 4);
    appendLittleEndian(bytes, 1, 2);
    appendLittleEndian(bytes, channels.size(), 2);
    appendLittleEndian(bytes, kSampleRate, 4);
    appendLittleEndian(bytes, kSampleRate * frameBytes, 4);
    appendLittleEndian(bytes, frameBytes, 2);
    appendLittleEndian(bytes, 16, 2);
    bytes += "data";
    appendLittleEndian(bytes, frames * frameBytes, 4);
    for (std::size_t frame = 0; frame < frames; ++frame) {
        for (const Samples& channel : channels) {
            appendLittleEndian(bytes, std::uint16_t(std::lround(std::clamp(channel[frame], -1.f, 1.f) * 32767)), 2);
        }
    }
    return bytes;
}

void mix(Samples& into, const Samples& from, std::size_t at, float gain) {
    into.resize(std::max(into.size(), at + from.size()));
    for (std::size_t i = 0; i < from.size(); ++i) into[at + i] += from[i] * gain;
}

void Filter::tune(float hertz) {
    // The upper clamp stays under half the sample rate, 22050 Hz, where the tangent has its pole.
    gain_ = std::tan(std::numbers::pi_v<float> * std::clamp(hertz, 10.f, 18000.f) / kSampleRate);
}

// A state-variable filter with trapezoidal integrators, which stays stable however fast it is retuned.
float Filter::operator()(float input) {
    // Both integrators depend on this very output, so the loop is solved algebraically rather than
    // fed with the previous sample's values.
    const float high = (input - (damping_ + gain_) * band_ - low_) / (1 + gain_ * (damping_ + gain_));
    const float band = gain_ * high + band_;
    const float low = gain_ * band + low_;
    band_ = gain_ * high + band;
    low_ = gain_ * band + low;
    return pass_ == Pass::Low ? low : pass_ == Pass::Band ? band * damping_ : high;
}

// Parallel damped combs, then all-passes in series.
Samples reverberate(const Samples& dry, float decaySeconds, int seat) {
    // Keeps the dying tail out of the denormal range, where arithmetic crawls.
    constexpr float kFloor = 1e-20f;
    Samples wet(dry.size() + sampleCount(decaySeconds));
    for (const int base : {1201, 1327, 1453, 1597, 1759, 1949}) {
        Samples line(base + 29 * seat);
        // Damping aside, the line falls to a thousandth in `decaySeconds`: 1201 samples at 2.2 s
        // make about 81 passes of 0.918 each.
        const float feedback = std::pow(0.001f, float(line.size()) / (decaySeconds * kSampleRate));
        float damped = 0;
        for (std::size_t i = 0, at = 0; i < wet.size(); ++i, at = at + 1 < line.size() ? at + 1 : 0) {
            wet[i] += line[at] * 0.12f;
            damped += 0.55f * (line[at] - damped) + kFloor;
            line[at] = (i < dry.size() ? dry[i] : 0) + damped * feedback;
        }
    }
    for (const int base : {563, 389, 227}) {
        Samples line(base + 13 * seat);
        for (std::size_t i = 0, at = 0; i < wet.size(); ++i, at = at + 1 < line.size() ? at + 1 : 0) {
            const float delayed = line[at];
            line[at] = wet[i] + 0.6f * delayed;
            wet[i] = delayed - 0.6f * line[at];
        }
    }
    return wet;
}

void echo(Samples& samples, float delaySeconds, float feedback) {
    constexpr int kRepeats = 6;
    const std::size_t delay = sampleCount(delaySeconds);
    samples.resize(samples.size() + kRepeats * delay);
    // Reads what it has already written, so one pass yields the whole series: feedback 0.5 gives
    // 0.5, 0.25, 0.125.
    for (std::size_t i = delay; i < samples.size(); ++i) samples[i] += samples[i - delay] * feedback;
}

void foldIntoLoop(Samples& samples, std::size_t length) {
    // `length` must be above 0. A tail longer than the loop wraps repeatedly: with length 100,
    // sample 250 lands on 50.
    for (std::size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
}

void trimTail(Samples& samples) {
    const float audible = peakOf(samples) * 0.004f;
    while (samples.size() > 1 && std::abs(samples.back()) < audible) samples.pop_back();
    // Under four samples the fade is 0 long, and the loop with its division does not run.
    const std::size_t fade = std::min(samples.size() / 4, sampleCount(0.03));
    for (std::size_t i = 0; i < fade; ++i) samples[samples.size() - 1 - i] *= float(i) / float(fade);
}

} // namespace ib::art
