// The PNG files in the user's pictures folder.
#pragma once

#include "platform/graphics/picture.h"

#include <filesystem>

namespace ib {

/// The setting "picturesFolder", or else the desktop's.
std::filesystem::path picturesFolder();
/// The first `most` by name.
std::vector<std::filesystem::path> listUserPictures(std::size_t most);
/// Scaled down to fit. Null for a file that is no PNG, or is absurdly large.
PicturePtr loadUserPicture(const std::filesystem::path& file, int largestSide);

} // namespace ib
