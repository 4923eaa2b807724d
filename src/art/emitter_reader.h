// Reads particle emitters from asset files. The keys are the names of Emitter's members:
//   {"sprite": "dot", "count": 20, "life": [0.2, 0.5], "speed": [3, 7], "streak": 0.03, "color": "#ffd080"}
#pragma once

#include "art/asset_file.h"
#include "platform/graphics/particles.h"

namespace ib::art {

/// "glow", "dot", "flare", "ring", "smoke" or "burst".
Sprite readSprite(const AssetField& field);
/// "opaque", "alpha" or "additive".
Blend readBlend(const AssetField& field);
std::vector<Emitter> readEmitters(const AssetField& list);

/// The place of the field's text among `names`.
std::size_t readChoice(const AssetField& field, std::initializer_list<std::string_view> names);

} // namespace ib::art
