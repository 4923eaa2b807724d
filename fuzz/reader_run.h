// ReaderRun: a bare game run for each input, in which one packaged file is replaced by the fuzzer's bytes.
#pragma once

#include "platform/core/fault.h"
#include "platform/core/log.h"
#include "platform/engine.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unistd.h>

namespace ib::fuzz {

inline std::string_view bytesOf(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// One data folder for the whole fuzzing run, removed at its end. It is in memory where the system has a place for
/// that, since every save is synced to the disk.
inline const std::filesystem::path& dataFolder() {
    // Never destroyed, so that it is still there when the folder is removed at exit.
    static const auto* const folder = [] {
        const std::filesystem::path memory = "/dev/shm";
        const std::filesystem::path parent = is_directory(memory) ? memory : std::filesystem::temp_directory_path();
        std::string pattern = (parent / "ironbout-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        std::atexit([] { std::filesystem::remove_all(dataFolder()); });
        return new std::filesystem::path(pattern);
    }();
    return *folder;
}

/// The game's log would cost more than the reading itself. IRONBOUT_LOG=error shows a found input's fault.
inline void quietLog() {
    setenv("IRONBOUT_LOG", "off", 0);
    log::setDefaultLevel(log::Level::Error);
}

class ReaderRun {
public:
    ReaderRun(std::string file, std::string_view bytes)
        : engine_(
              EngineOptions{.dataFolder = dataFolder(), .replacedAssets = {{std::move(file), std::string(bytes)}}}) {}
    /// A callback that threw anything but what a reader throws for broken data is a fault of the reader.
    ~ReaderRun() {
        if (faultCount() != faultsBefore_) __builtin_trap();
    }

private:
    Engine engine_;
    int faultsBefore_ = faultCount();
};

} // namespace ib::fuzz
