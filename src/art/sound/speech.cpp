/*
 * Speaks text with flite, skips the quiet start, and resamples the rest to the kit's rate.
 */
#include "art/sound/speech.h"

#include <flite/flite.h>

#include <cmath>
#include <memory>

extern "C" cst_voice* register_cmu_us_rms(const char* voiceFolder);

namespace ib::art {

Samples speak(const std::string& words, float rate) {
    // Set up on the first call and kept for later ones.
    static cst_voice* const voice = [] {
        flite_init();
        return register_cmu_us_rms(nullptr);
    }();
    const std::unique_ptr<cst_wave, void (*)(cst_wave*)> wave(flite_text_to_wave(words.c_str(), voice), delete_wave);

    // Announcements are timed by their first word, not by the pause that the voice takes before it.
    constexpr int kSilence = 400;
    int first = 0;
    while (first < wave->num_samples && std::abs(wave->samples[first]) < kSilence) ++first;

    Sound spoken{{Samples{}}};
    // Source samples per output sample: a 16000 Hz voice at rate 0.5 advances by 0.18.
    const double step = double(wave->sample_rate) * rate / kSampleRate;
    // Stops before the last sample, because each step also reads the next one. A wholly quiet wave
    // gives an empty result.
    for (double at = first; at < wave->num_samples - 1; at += step) {
        const short* pair = wave->samples + int(at);
        spoken.channels[0].push_back(std::lerp(float(pair[0]), float(pair[1]), float(at - int(at))));
    }
    if (spoken.peak() > 0) spoken.scale(1 / spoken.peak());
    return spoken.channels[0];
}

} // namespace ib::art
