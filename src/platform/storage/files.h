// Whole files, read at once and replaced atomically.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace ib {

std::optional<std::string> readFile(const std::filesystem::path& path);
/// Write, sync, rename: the file holds the old bytes or the new, whenever the process dies. A failure is logged.
bool replaceFile(const std::filesystem::path& path, std::string_view bytes);
/// The same, leaving the log to the caller: a failure gives its reason.
std::optional<std::string> replaceFileOrFail(const std::filesystem::path& path, std::string_view bytes);

/// $XDG_DATA_HOME/ironbout
std::filesystem::path defaultDataFolder();

} // namespace ib
