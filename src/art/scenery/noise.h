// Fields of noise that tile, a value for each pixel of a picture, row by row.
#pragma once

#include "platform/core/math.h"
#include "platform/core/random.h"

#include <vector>

namespace ib::art {

/// 0 to 1, mostly near the middle: lumps of `cells` across and down, with ever finer ones on top.
std::vector<float> cloudField(glm::ivec2 size, Vec2 cells, Random& random);
/// Pixels to the nearest border between uneven cells.
std::vector<float> crackField(glm::ivec2 size, int cellsAcross, Random& random);

} // namespace ib::art
