// Synth: plays the layers of a sound recipe. assets/sounds/patches.json describes what a layer can say.
#pragma once

#include "art/asset_file.h"
#include "art/sound/signal.h"
#include "platform/core/random.h"

#include <map>

namespace ib::art {

/// How a list of layers is played.
struct Performance {
    /// Multiplies every frequency.
    float pitch = 1;
    /// The length of layers that give none: how long a note is held.
    float held = 0.5f;
    /// Where a layer's "$name" is looked up: one robot's voice.
    std::optional<AssetField> variables;
};

class Synth {
public:
    /// `patches` maps names to lists of layers.
    explicit Synth(AssetField patches) : patches_(std::move(patches)) {}

    Samples play(const AssetField& layers, const Performance& performance);
    /// The patch that the field names.
    Samples playPatch(const AssetField& name, const Performance& performance);

private:
    Samples playLayer(const AssetField& layer, const Performance& performance);
    Samples source(const AssetField& layer, const Performance& performance, float seconds);

    AssetField patches_;
    Random random_{1};
    int nesting_ = 0;
};

} // namespace ib::art
