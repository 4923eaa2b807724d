/*
 * Renders layered recipes into mono samples. A layer's source is a nested patch, speech, metal,
 * noise or an oscillator; its samples then pass through the filters and the envelope, and are
 * mixed in at each of the layer's start times. Nested patches go through the same path again, so
 * the outer layer filters and shapes a sound that its own layers have already shaped. Pitch
 * multiplies down through the nesting, and the noise and scatter share one random sequence, so the
 * order in which layers play matters.
 */
#include "art/sound/synth.h"

#include "art/sound/speech.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace ib::art {
namespace {

constexpr float kTau = 2 * std::numbers::pi_v<float>;
// Bounds both the length of a layer and its start; the message in playLayer repeats the number.
constexpr float kLongestLayer = 60;
constexpr int kDeepestNesting = 8;
constexpr auto kLayerKeys = std::to_array<std::string_view>(
    {"use",     "wave",  "say",   "hz",    "glide", "detune", "fm",    "vibrato", "partials", "rate",
     "low",     "band",  "high",  "sweep", "q",     "drive",  "ring",  "tremolo", "seconds",  "attack",
     "release", "decay", "pitch", "gain",  "at",    "times",  "every", "step",    "scatter"});

float secondsAt(std::size_t sample) {
    return float(sample) / kSampleRate;
}

// Text such as "$tone" is replaced by the performance's variable "tone"; other fields come back as
// they are.
AssetField resolve(const AssetField& field, const Performance& performance) {
    if (!field.isText() || !field.text().starts_with('$')) return field;
    if (!performance.variables) field.fail("only a robot's sounds have variables");
    return (*performance.variables)[field.text().substr(1)];
}

/// A frequency that moves from one value to another, evenly in pitch.
struct Glide {
    Vec2 hertz;
    float seconds;

    // Equal times give equal ratios: from 400 to 100 Hz in 1 s, it passes 200 Hz at 0.5 s. Past
    // the end it holds the last value.
    float at(float time) const { return hertz.x * std::pow(hertz.y / hertz.x, std::min(time / seconds, 1.f)); }
};

Glide readGlide(const AssetField& hertz, float seconds, float pitch) {
    const Glide glide{hertz.vec2() * pitch, seconds};
    // The glide divides by the first frequency and by the time, and raises the ratio to a power.
    if (glide.hertz.x <= 0 || glide.hertz.y <= 0 || seconds <= 0) hertz.fail("expected frequencies and a time above 0");
    return glide;
}

/// A saw with its jump rounded off, so that it does not alias.
float saw(float phase, float step) {
    // `step` is the phase covered by one sample, and only the samples within one step of the jump
    // are bent. With step 0.01, phase 0.995 gives 0.99 - 0.25 = 0.74, and both sides meet at 0.
    const float before = std::max(1 - (1 - phase) / step, 0.f);
    const float after = std::max(1 - phase / step, 0.f);
    return 2 * phase - 1 - before * before + after * after;
}

using Wave = float (*)(float phase, float step);

Wave readWave(const AssetField& name) {
    if (name.text() == "sine") return [](float phase, float) { return std::sin(kTau * phase); };
    if (name.text() == "triangle") return [](float phase, float) { return 1 - 4 * std::abs(phase - 0.5f); };
    if (name.text() == "saw") return saw;
    if (name.text() != "square") name.fail("expected sine, triangle, saw, square, metal or noise");
    // Two saws half a cycle apart cancel their slopes and leave the jumps, rounded: phase 0.25
    // gives -0.5 - 0.5 = -1, phase 0.75 gives 1.
    return [](float phase, float step) { return saw(phase, step) - saw(glm::fract(phase + 0.5f), step); };
}

Samples oscillate(const AssetField& layer, float pitch, float seconds) {
    const Wave wave = readWave(layer["wave"]);
    const Glide glide = readGlide(layer["hz"], layer.number("glide", seconds), pitch);
    const Vec2 vibrato = layer.vec2("vibrato", {0, 0});
    const Vec2 fm = layer.vec2("fm", {0, 0});
    const float detune = layer.number("detune", 0);
    // Any detune above 0 adds a voice below and one above, at 1 - detune and 1 + detune times the
    // pitch.
    const int side = detune > 0 ? 1 : 0;

    Samples samples(sampleCount(seconds));
    for (int voice = -side; voice <= side; ++voice) {
        // The voices start at phases 0.63, 0 and 0.37, so that they do not begin in step.
        float phase = glm::fract(0.37f * float(voice));
        float modulator = 0;
        for (std::size_t i = 0; i < samples.size(); ++i) {
            const float time = secondsAt(i);
            const float bend = 1 + float(voice) * detune + vibrato.y * std::sin(kTau * vibrato.x * time);
            const float step = glide.at(time) * bend / kSampleRate;
            samples[i] += wave(glm::fract(phase + fm.y * std::sin(kTau * modulator)), step) / float(1 + side);
            // The phase is summed up rather than computed from the time, because the frequency
            // moves. Wrapping keeps it small and therefore precise.
            phase = glm::fract(phase + step);
            modulator = glm::fract(modulator + step * fm.x);
        }
    }
    return samples;
}

/// A struck plate: partials at no whole ratios, the higher ones dying sooner.
Samples ringMetal(const AssetField& layer, const Performance& performance, float seconds) {
    Samples samples(sampleCount(seconds));
    const float base = layer["hz"].number() * performance.pitch;
    for (const float ratio : resolve(layer["partials"], performance).numbers(1, 16)) {
        // Leaves out partials above 17640 Hz, before they reach half the sample rate and fold back
        // as false tones.
        if (base * ratio > kSampleRate * 0.4f) continue;
        for (std::size_t i = 0; i < samples.size(); ++i) {
            const float time = secondsAt(i);
            // After `seconds`, ratio 1 is down to 0.37 of its start and ratio 4 to 0.02.
            samples[i] += std::sin(kTau * base * ratio * time) * std::exp(-time * ratio / seconds) / (1 + ratio / 2);
        }
    }
    return samples;
}

void applyFilters(Samples& samples, const AssetField& layer, float pitch) {
    constexpr std::size_t kRetuneEvery = 16;
    constexpr std::array<std::pair<const char*, Filter::Pass>, 3> kPasses{
        {{"low", Filter::Pass::Low}, {"band", Filter::Pass::Band}, {"high", Filter::Pass::High}}};
    for (const auto& [key, pass] : kPasses) {
        if (!layer.has(key)) continue;
        // The extra sample keeps the default time above 0 for an empty buffer, which readGlide
        // would otherwise refuse.
        const Glide cutoff = readGlide(layer[key], layer.number("sweep", secondsAt(samples.size() + 1)), pitch);
        Filter filter(pass, std::max(layer.number("q", 0.7f), 0.1f));
        for (std::size_t i = 0; i < samples.size(); ++i) {
            // Tuning needs a power and a tangent, so it is done once in 16 samples, about 0.4 ms.
            // It must happen at sample 0, since a new filter has a gain of 0.
            if (i % kRetuneEvery == 0) filter.tune(cutoff.at(secondsAt(i)));
            samples[i] = filter(samples[i]);
        }
    }
}

void applyShape(Samples& samples, const AssetField& layer) {
    const float drive = layer.number("drive", 0);
    const Vec2 ring = layer.vec2("ring", {0, 0});
    const Vec2 tremolo = layer.vec2("tremolo", {0, 0});
    const float attack = std::max(layer.number("attack", 0.001f), 1e-4f);
    const float release = std::max(layer.number("release", 0.01f), 1e-4f);
    const float decay = layer.number("decay", 0);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float time = secondsAt(i);
        // Drive comes before the envelope, so the distortion stays the same while the sound fades.
        float sample = drive > 0 ? std::tanh(samples[i] * drive) : samples[i];
        if (ring.y > 0) sample *= std::lerp(1.f, std::sin(kTau * ring.x * time), ring.y);
        if (tremolo.y > 0) sample *= 1 - tremolo.y * (0.5f - 0.5f * std::cos(kTau * tremolo.x * time));
        // The cap stops the exponent at -30, far below hearing but clear of the denormal range.
        if (decay > 0) sample *= std::exp(-std::min(time / decay, 30.f));
        // The release is measured back from the buffer's real end, which for speech and nested
        // patches need not match the layer's `seconds`.
        samples[i] = sample * std::min(time / attack, 1.f) * std::min(secondsAt(samples.size() - i) / release, 1.f);
    }
}

} // namespace

Samples Synth::playPatch(const AssetField& name, const Performance& performance) {
    const auto layers = patches_.find(name.text());
    if (!layers) name.fail("there is no such patch");
    // Eight patches may be open at once, and the ninth fails; a patch that uses itself ends here
    // instead of recursing for ever.
    if (nesting_ == kDeepestNesting) name.fail("patches use each other in a circle");
    ++nesting_;
    Samples samples = play(*layers, performance);
    --nesting_;
    return samples;
}

Samples Synth::play(const AssetField& layers, const Performance& performance) {
    Samples samples;
    for (const AssetField& layer : layers.items(1)) {
        layer.allowOnly(kLayerKeys);
        std::vector<float> starts{0};
        if (const auto at = layer.find("at")) {
            const AssetField times = resolve(*at, performance);
            starts = times.isNumber() ? std::vector{times.number()} : times.numbers(1, 64);
        }
        const int times = layer.has("times") ? layer["times"].integer(1, 2000) : 1;
        const float scatter = layer.number("scatter", 0);
        for (const float start : starts) {
            for (int n = 0; n < times; ++n) {
                Performance repeat = performance;
                // With step 0.5, the repeats play at 1, 0.5 and 0.25 of the pitch. Scatter 1
                // shifts each by up to an octave either way. The random numbers are drawn even
                // when scatter is 0, so turning it on does not shift the sequence for later noise.
                repeat.pitch *= layer.number("pitch", 1) * std::pow(layer.number("step", 1), float(n)) *
                                std::exp2(scatter * random_.decimal(-1, 1));
                const float time = start + layer.number("every", 0) * (float(n) + scatter * random_.decimal());
                if (time > kLongestLayer) layer.fail("starts too late");
                mix(samples, playLayer(layer, repeat), sampleCount(time), layer.number("gain", 1));
            }
        }
    }
    return samples;
}

Samples Synth::playLayer(const AssetField& layer, const Performance& performance) {
    // By default the layer outlasts the held note by its release, so the fade starts as the note
    // is let go.
    const float seconds = layer.number("seconds", performance.held + layer.number("release", 0));
    if (seconds <= 0 || seconds > kLongestLayer) layer.fail("expected a length from 0 to 60 seconds");
    Samples samples = source(layer, performance, seconds);
    applyFilters(samples, layer, performance.pitch);
    applyShape(samples, layer);
    return samples;
}

Samples Synth::source(const AssetField& layer, const Performance& performance, float seconds) {
    if (const auto patch = layer.find("use")) {
        // The layer's whole length becomes the held time of the inner patch, whose own releases
        // come on top.
        return playPatch(resolve(*patch, performance), {performance.pitch, seconds, performance.variables});
    }
    if (const auto words = layer.find("say")) {
        return speak(resolve(*words, performance).text(), std::clamp(layer.number("rate", 1), 0.25f, 4.f));
    }
    // Metal and noise are dealt with here, so readWave sees only the periodic waves.
    if (layer["wave"].text() == "metal") return ringMetal(layer, performance, seconds);
    if (layer["wave"].text() != "noise") return oscillate(layer, performance.pitch, seconds);
    Samples noise(sampleCount(seconds));
    for (float& sample : noise) sample = random_.decimal(-1, 1);
    return noise;
}

} // namespace ib::art
