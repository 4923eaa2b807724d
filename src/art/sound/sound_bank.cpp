/*
 * Walks through the recipe files and renders, masters and delivers each sound by name. Effects are
 * mono and are either folded into a loop or trimmed; songs arrive as finished loops; robot clips
 * are effects played once per voice. Mastering comes last, since it sets the final level.
 */
#include "art/sound/sound_bank.h"

#include "art/sound/song.h"

#include <array>
#include <cmath>

namespace ib::art {
namespace {

constexpr auto kEffectKeys = std::to_array<std::string_view>({"layers", "hall", "loop", "squash", "peak"});

/// Rounds off the loudest moments, which makes the rest denser, and sets the level.
Sound master(Sound sound, const AssetField& recipe) {
    // Also guards the divisions by the peak below.
    if (!(sound.peak() > 0)) recipe.fail("is silent");
    const float peak = recipe["peak"].number();
    if (peak <= 0 || peak >= 1) recipe["peak"].fail("expected a level between 0 and 1");
    // The level going into the curve sets the squash: at 3 the peak becomes 0.995 and a moment
    // half as loud 0.905. The floor of 0.1 is almost linear, and keeps the gain above 0.
    sound.scale(std::max(recipe.number("squash", 0), 0.1f) / sound.peak());
    for (Samples& channel : sound.channels) {
        for (float& sample : channel) sample = std::tanh(sample);
    }
    sound.scale(peak / sound.peak());
    return sound;
}

Sound playEffect(Synth synth, const AssetField& recipe, const Performance& performance) {
    recipe.allowOnly(kEffectKeys);
    Samples samples = synth.play(recipe["layers"], performance);
    if (const auto hall = recipe.find("hall")) mix(samples, reverberate(samples, hall->vec2().x), 0, hall->vec2().y);
    if (const auto loop = recipe.find("loop")) {
        // The hall is already mixed in, so its tail is folded too. Trimming a loop would change
        // its length and fade its seam.
        foldIntoLoop(samples, sampleCount(loop->integer(1, 60)));
    } else {
        trimTail(samples);
    }
    return master({{std::move(samples)}}, recipe);
}

} // namespace

bool synthesiseSounds(const std::function<void(const std::string&, const Sound&)>& deliver) {
    bool sound = true;
    const auto make = [&](const std::string& name, const std::function<Sound()>& play) {
        // A failure clears the flag, and the remaining sounds are still made.
        sound &= reportingAssetErrors([&] { deliver(name, play()); });
    };
    // Each sound gets a synth of its own, so that editing one recipe leaves the others' noise as it was.
    const bool opened = readAsset("sounds/patches.json", [&](const AssetField& patches) {
        for (const auto& entry : AssetField::open("sounds/effects.json").members()) {
            make(entry.first, [&] { return playEffect(Synth(patches), entry.second, {}); });
        }
        for (const auto& entry : AssetField::open("sounds/music.json").members()) {
            Synth synth(patches);
            make(entry.first, [&] { return master(playSong(synth, entry.second), entry.second); });
        }
        const AssetField robots = AssetField::open("sounds/robots.json");
        for (const auto& [robot, voice] : robots["voices"].members()) {
            // The voice is both the pitch and the table in which a clip's "$" names are looked up.
            const Performance performance{.pitch = voice["pitch"].number(), .variables = voice};
            for (const auto& clip : robots["clips"].members()) {
                make("robots/" + robot + "/" + clip.first,
                     [&] { return playEffect(Synth(patches), clip.second, performance); });
            }
        }
    });
    return opened && sound;
}

} // namespace ib::art
