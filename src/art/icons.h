// Icons: the vector shapes in assets/icons, as pictures.
#pragma once

#include "platform/graphics/picture.h"

namespace ib::art {

/// Square, and white to be tinted unless the icon has colours of its own. It is drawn when a renderer first needs it.
/// An unknown name is a fault.
PicturePtr icon(std::string_view name);
/// The icon `count` times side by side, for a rating that a partial fill can show in part.
PicturePtr iconRow(std::string_view name, int count);
std::vector<std::string> iconNames();

} // namespace ib::art
