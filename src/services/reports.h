// The comparison behind the store-version checks.
#pragma once

#include <string_view>

namespace ib {

/// Versions are decimal numbers, so "1.10" is older than "1.9". False when either is no number.
bool isNewerVersion(std::string_view store, std::string_view installed);

} // namespace ib
