// The countries and their flags. An index is stored and sent to other players, so assets/countries.txt fixes the order.
#pragma once

#include "platform/graphics/picture.h"

#include <string>
#include <vector>

namespace ib {

/// Width over height of every flag picture.
inline constexpr float kFlagAspect = 10.f / 7;

/// One for each country, decoded when first drawn.
const std::vector<PicturePtr>& allFlags();
/// An index out of range gives the first.
PicturePtr flagPicture(int index);
/// In the order of the flags. `language` is its English name in any case; English stands in for an unknown one.
std::vector<std::string> countryNames(std::string_view language = "English");

} // namespace ib
