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

/// One data folder for the whole fuzzing run, removed at its end.
inline const std::filesystem::path& dataFolder() {
    static const std::filesystem::path folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "ironbout-fuzz-XXXXXX").string();
        std::filesystem::path made = mkdtemp(pattern.data());
        std::atexit([] { std::filesystem::remove_all(dataFolder()); });
        return made;
    }();
    return folder;
}

/// The game's log would cost more than the reading itself.
inline void quietLog() {
    log::setDefaultLevel(log::Level::Error);
    setenv("IRONBOUT_LOG", "off", 1);
}

class ReaderRun {
public:
    ReaderRun(std::string file, std::string_view bytes)
        : engine_(EngineOptions{.dataFolder = dataFolder(), .replacedAssets = {{std::move(file), std::string(bytes)}}}) {}
    /// A callback that threw anything but what a reader throws for broken data is a fault of the reader.
    ~ReaderRun() {
        if (faultCount() != faultsBefore_) __builtin_trap();
    }

private:
    Engine engine_;
    int faultsBefore_ = faultCount();
};

} // namespace ib::fuzz
