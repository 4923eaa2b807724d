/*
 * Finds packaged files from the program's own location and reads or lists them, with replacements
 * consulted before the disk.
 */
#include "platform/storage/assets.h"

#include "platform/core/log.h"
#include "platform/storage/files.h"

#include <algorithm>

namespace ib {

namespace fs = std::filesystem;

fs::path packageFolder() {
    // A program at /opt/game/bin/run gives /opt/game/share/ironbout. The link is resolved once, on
    // the first call.
    static const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/ironbout";
    return folder;
}

std::optional<std::string> Assets::read(std::string_view path) const {
    const auto replaced = replacements_.find(path);
    // A replacement that holds nothing counts as a missing file; the packaged one is not tried.
    auto bytes = replaced != replacements_.end() ? replaced->second : readFile(packageFolder() / "assets" / path);
    if (!bytes) log::error("The asset {} is missing", path);
    return bytes;
}

std::vector<std::string> Assets::list(std::string_view folder) const {
    std::vector<std::string> paths;
    std::error_code ignored;
    // With the error code, a folder that does not exist gives an empty list instead of throwing.
    for (const auto& entry : fs::directory_iterator(packageFolder() / "assets" / folder, ignored)) {
        if (entry.is_regular_file()) paths.push_back(fs::path(folder) / entry.path().filename());
    }
    std::ranges::sort(paths);
    return paths;
}

} // namespace ib
