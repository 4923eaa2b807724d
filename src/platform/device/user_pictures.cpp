/*
 * Finds the player's picture folder, lists its PNG files and loads one at a limited size. The
 * setting comes first, then the environment, then the desktop's list of folders, and last
 * "Pictures" in the home folder.
 */
#include "platform/device/user_pictures.h"

#include "platform/core/strings.h"
#include "platform/graphics/resample.h"
#include "platform/storage/files.h"
#include "platform/storage/settings.h"

namespace ib {
namespace {

namespace fs = std::filesystem;

constexpr std::uintmax_t kLargestFile = 64 << 20;
constexpr int kLargestSide = 6144;

fs::path environmentPath(const char* name, const fs::path& fallback) {
    const char* value = std::getenv(name);
    // A variable that is set but empty counts as unset.
    return value && *value ? fs::path(value) : fallback;
}

/// The desktop names its folders in lines like: XDG_PICTURES_DIR="$HOME/Bilder"
fs::path desktopPicturesFolder() {
    const fs::path home = environmentPath("HOME", ".");
    const fs::path list = environmentPath("XDG_CONFIG_HOME", home / ".config") / "user-dirs.dirs";
    for (const std::string& line : split(readFile(list).value_or(""), '\n')) {
        // Cutting at the quotes leaves the name with its "=" first and the path second; a
        // commented-out line fails the comparison.
        const auto pieces = split(line, '"');
        if (pieces.size() < 2 || pieces[0] != "XDG_PICTURES_DIR=") continue;
        constexpr std::string_view kHome = "$HOME/";
        // The slash is cut off too: joining a path that starts with one would discard `home`.
        return pieces[1].starts_with(kHome) ? home / pieces[1].substr(kHome.size()) : fs::path(pieces[1]);
    }
    return home / "Pictures";
}

} // namespace

fs::path picturesFolder() {
    const std::string chosen = settings().text("picturesFolder");
    return chosen.empty() ? environmentPath("XDG_PICTURES_DIR", desktopPicturesFolder()) : fs::path(chosen);
}

std::vector<fs::path> listUserPictures(std::size_t most) {
    std::vector<fs::path> files;
    std::error_code error, ignored;
    // With the error code, a missing folder gives an empty list instead of an exception.
    for (fs::directory_iterator entry(picturesFolder(), error), end; !error && entry != end; entry.increment(error)) {
        const bool isPng = toLower(entry->path().extension().string()) == ".png";
        if (isPng && entry->is_regular_file(ignored)) files.push_back(entry->path());
    }
    // Directory order is unspecified, so sorting must come before the cut.
    std::ranges::sort(files);
    files.resize(std::min(files.size(), most));
    return files;
}

PicturePtr loadUserPicture(const fs::path& file, int largestSide) {
    std::error_code error;
    // The size is checked before the file is read into memory.
    if (fs::file_size(file, error) > kLargestFile || error) return nullptr;
    const PicturePtr whole = decodePng(readFile(file).value_or(""), kLargestSide);
    return whole ? scaledToFit(*whole, largestSide) : nullptr;
}

} // namespace ib
