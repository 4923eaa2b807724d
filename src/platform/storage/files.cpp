/*
 * Reads whole files and replaces them by way of a synced draft that is renamed over the target.
 * The order matters: the draft's bytes reach the disk before the rename, and the folder is synced
 * after it.
 */
#include "platform/storage/files.h"

#include "platform/core/log.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <sstream>

namespace ib {

namespace fs = std::filesystem;

namespace {

bool writeSynced(const fs::path& path, std::string_view bytes) {
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (file < 0) return false;
    while (!bytes.empty()) {
        // A write may take only part of the bytes, so the loop goes on with the rest, and an
        // interrupted one is repeated. Any other error leaves bytes over, which makes the result
        // false.
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) break;
        if (written > 0) bytes.remove_prefix(written);
    }
    const bool complete = bytes.empty() && fsync(file) == 0;
    // The close comes first in the condition so that it happens after a failure too.
    return close(file) == 0 && complete;
}

/// A rename is only as lasting as the folder's own entry for it. Some file systems cannot sync a folder, and say so.
bool syncFolderOf(const fs::path& path) {
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    const int handle = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0) return false;
    const bool synced = fsync(handle) == 0 || errno == EINVAL;
    close(handle);
    return synced;
}

} // namespace

std::optional<std::string> readFile(const fs::path& path) {
    std::error_code ignored;
    // Opening a folder as a stream can succeed, so anything but a regular file is turned away
    // here. An empty file gives an empty string, not none.
    if (!fs::is_regular_file(path, ignored)) return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

std::optional<std::string> replaceFileOrFail(const fs::path& path, std::string_view bytes) {
    // The draft lies beside the target, as "name.new", because a rename cannot cross file systems.
    const fs::path draft = path.string() + ".new";
    if (writeSynced(draft, bytes) && rename(draft.c_str(), path.c_str()) == 0) {
        if (syncFolderOf(path)) return std::nullopt;
        // The new bytes are in place, and only their lasting through a power cut is in doubt.
        return std::string("the folder cannot be synced: ") + std::strerror(errno);
    }
    // Taken before unlink, which may overwrite errno.
    std::string reason = std::strerror(errno);
    unlink(draft.c_str());
    return reason;
}

bool replaceFile(const fs::path& path, std::string_view bytes) {
    const auto failure = replaceFileOrFail(path, bytes);
    if (failure) log::error("Cannot write {}: {}", path.string(), *failure);
    return !failure;
}

fs::path defaultDataFolder() {
    // An empty variable counts as unset. Without HOME either, the folder is under the working
    // directory.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return fs::path(data) / "ironbout";
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share/ironbout";
}

} // namespace ib
