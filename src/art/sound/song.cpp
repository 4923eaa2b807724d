/*
 * Turns a song's text patterns into one stereo loop. The score holds the timing and harmony that
 * the tracks share; each track places its notes in a mono buffer, which then gets its echo and
 * pump and is panned into the two channels, with a share sent to a common hall. The hall is added
 * once the tracks are done, and folding comes last, so that note tails and hall both ring into the
 * loop's start. The tracks draw on the same synth in turn, so their order affects its random
 * numbers.
 */
#include "art/sound/song.h"

#include "platform/core/strings.h"

#include <array>
#include <cmath>

namespace ib::art {
namespace {

constexpr int kStepsPerBar = 16;
constexpr auto kTrackKeys = std::to_array<std::string_view>(
    {"patch", "gain", "pan", "hall", "echo", "pump", "octave", "chords", "step", "bars", "play"});

struct Score {
    explicit Score(const AssetField& song)
        : stepSeconds(60.0 / song["bpm"].integer(40, 240) / 4), key(song["key"].integer(-24, 24)),
          scale(song["scale"].numbers(5, 12)), chords(song["chords"].numbers(1, 64)) {}

    double stepSeconds;
    int key; ///< Semitones from the patches' own note.
    std::vector<float> scale;
    std::vector<float> chords; ///< The root's degree in each bar.

    // Degrees count from 0 and may leave the scale on either side. In a seven-note scale degree -1
    // gives octave -1 and index 6, the top note one octave down; plain integer division would
    // round to octave 0 and index below the array.
    float semitones(int degree) const {
        const int size = int(scale.size());
        const int octave = int(std::floor(float(degree) / float(size)));
        return float(key + 12 * octave) + scale[degree - octave * size];
    }
};

std::vector<std::string> words(const std::string& text) {
    std::vector<std::string> found = split(text, ' ');
    std::erase(found, "");
    return found;
}

class Track {
public:
    Track(Synth& synth, const Score& score, const AssetField& track)
        : synth_(synth), score_(score), track_(track),
          stride_(track.has("step") ? track["step"].integer(1, kStepsPerBar) : 1) {}

    Samples play() {
        const AssetField order = track_["play"];
        std::string bars = order.text();
        std::erase(bars, ' ');
        if (bars.size() != score_.chords.size()) order.fail("expected as many bars as the song has chords");
        for (std::size_t bar = 0; bar < bars.size(); ++bar) {
            if (bars[bar] != '.') playBar(track_["bars"][bars.substr(bar, 1)], int(bar));
        }
        // Gives the buffer away, so a track can be played only once. It ends with the last note's
        // tail and may be shorter than the song.
        return std::move(samples_);
    }

private:
    void playBar(const AssetField& pattern, int bar) {
        const auto steps = words(pattern.text());
        // With a stride of 2, a bar needs 8 words, since 8 * 2 = 16.
        if (std::ssize(steps) * stride_ != kStepsPerBar) pattern.fail("the steps do not fill one bar");
        const int root = track_.flag("chords", false) ? int(score_.chords[bar]) : 0;
        for (int step = 0; step < std::ssize(steps); ++step) {
            if (steps[step] == "." || steps[step] == "-") continue;
            // Each following "-" holds the note one step more: "0 - - ." has length 3. A hold
            // cannot cross into the next bar.
            int length = 1;
            while (step + length < std::ssize(steps) && steps[step + length] == "-") ++length;
            // Counted from the song's start, so rounding does not add up. At 120 bpm a step is
            // 0.125 s; bar 2, step 3, stride 2 is step 38, at 4.75 s.
            const std::size_t at = sampleCount((bar * kStepsPerBar + step * stride_) * score_.stepSeconds);
            if (steps[step] == "x" || steps[step] == "o") {
                mix(samples_, note(0, length), at, steps[step] == "x" ? 1 : 0.5f);
                continue;
            }
            for (const std::string& text : split(steps[step], '+')) {
                const auto degree = parseInt(text);
                if (!degree) pattern.fail("expected degrees, x, o, . or -");
                mix(samples_, note(score_.semitones(root + *degree) + 12 * track_.number("octave", 0), length), at);
            }
        }
    }

    // Each pitch and length is rendered once per track, so repeated hits are identical, noise
    // included. References into the map stay valid as it grows.
    const Samples& note(float semitones, int length) {
        const auto [entry, isNew] = notes_.try_emplace({semitones, length});
        if (isNew) {
            const auto held = float(length * stride_ * score_.stepSeconds * 0.92);
            entry->second = synth_.playPatch(track_["patch"], {std::exp2(semitones / 12), held});
        }
        return entry->second;
    }

    Synth& synth_;
    const Score& score_;
    AssetField track_;
    int stride_;
    std::map<std::pair<float, int>, Samples> notes_;
    Samples samples_;
};

/// Dips the track on every beat, to leave room for the kick.
void pump(Samples& samples, double beatSeconds, float depth) {
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const auto phase = float(std::fmod(double(i) / kSampleRate / beatSeconds, 1));
        // The dip is 1 on the beat and gone halfway to the next. Over the last 3% it climbs back
        // to 1, so the gain does not jump, which would click. Depth 0.6 leaves 0.4 of the level on
        // the beat.
        const float dip = std::max(1 - phase * 2, (phase - 0.97f) / 0.03f);
        samples[i] *= 1 - depth * std::max(dip, 0.f);
    }
}

} // namespace

Sound playSong(Synth& synth, const AssetField& song) {
    const Score score(song);
    Sound sound{{Samples{}, Samples{}}};
    Samples hall;
    for (const AssetField& track : song["tracks"].items(1)) {
        track.allowOnly(kTrackKeys);
        Samples samples = Track(synth, score, track).play();
        // Echo goes before pump, so that the repeats dip as well.
        if (track.has("echo")) echo(samples, float(3 * score.stepSeconds), track["echo"].number());
        if (track.has("pump")) pump(samples, 4 * score.stepSeconds, track["pump"].number());
        const float gain = track.number("gain", 1);
        const float pan = track.number("pan", 0);
        mix(sound.channels[0], samples, 0, gain * (1 - pan));
        mix(sound.channels[1], samples, 0, gain * (1 + pan));
        mix(hall, samples, 0, gain * track.number("hall", 0));
    }
    for (int side = 0; side < 2; ++side) {
        mix(sound.channels[side], reverberate(hall, 2.2f, side));
        // Gives both channels the same length, as writing the WAV requires, and pads a song that
        // ends in silence.
        foldIntoLoop(sound.channels[side], sampleCount(double(score.chords.size()) * kStepsPerBar * score.stepSeconds));
    }
    return sound;
}

} // namespace ib::art
