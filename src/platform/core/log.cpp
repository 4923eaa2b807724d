/*
 * Writes each line to standard error through one shared logger and also copies it to the captures
 * alive at that moment. Captures enter and leave the list by their own constructor and destructor.
 */
#include "platform/core/log.h"

#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cstdlib>
#include <mutex>

namespace ib::log {
namespace {

// Guards the list and the lines inside each capture, since any thread may write while another
// counts.
std::mutex capturesMutex;
std::vector<Capture*> captures;

spdlog::level::level_enum toSpdlog(Level level) {
    // In the order of Level, whose value is the index.
    constexpr spdlog::level::level_enum levels[]{spdlog::level::debug, spdlog::level::info, spdlog::level::warn,
                                                 spdlog::level::err};
    return levels[static_cast<int>(level)];
}

spdlog::logger& logger() {
    // Made on first use, so other static initialisers can log already.
    static spdlog::logger instance = [] {
        spdlog::logger made("ironbout", std::make_shared<spdlog::sinks::stderr_sink_mt>());
        made.set_pattern("%H:%M:%S.%e %L %v");
        if (const char* chosen = std::getenv("IRONBOUT_LOG")) made.set_level(spdlog::level::from_str(chosen));
        return made;
    }();
    return instance;
}

} // namespace

void write(Level level, std::string_view line) {
    logger().log(toSpdlog(level), spdlog::string_view_t{line.data(), line.size()});
    const std::lock_guard lock(capturesMutex);
    // The logger's level plays no part here, so a capture also gets lines that were not printed.
    for (Capture* capture : captures) capture->lines_.emplace_back(line);
}

void setDefaultLevel(Level level) {
    if (!std::getenv("IRONBOUT_LOG")) logger().set_level(toSpdlog(level));
}

Capture::Capture() {
    const std::lock_guard lock(capturesMutex);
    captures.push_back(this);
}

Capture::~Capture() {
    const std::lock_guard lock(capturesMutex);
    std::erase(captures, this);
}

int Capture::count(std::string_view part) const {
    const std::lock_guard lock(capturesMutex);
    // Counts lines, not occurrences: a line that holds the part twice counts once.
    return int(std::ranges::count_if(lines_, [&](const std::string& line) { return line.find(part) != line.npos; }));
}

} // namespace ib::log
