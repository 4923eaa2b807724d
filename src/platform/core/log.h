// The log. It goes to standard error; IRONBOUT_LOG=debug|info|warn|error|off sets the lowest level written.
#pragma once

#include <fmt/core.h>

#include <exception>
#include <string>
#include <string_view>
#include <vector>

namespace ib::log {

enum class Level { Debug, Info, Warn, Error };

void write(Level level, std::string_view line);
/// The lowest level written when IRONBOUT_LOG is not set.
void setDefaultLevel(Level level);

template <class... Args>
void debug(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Debug, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void info(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void warn(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Warn, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void error(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Collects every line, of any level, while it lives.
class Capture {
public:
    Capture();
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    int count(std::string_view part) const;
    bool contains(std::string_view part) const { return count(part) > 0; }

private:
    friend void write(Level, std::string_view);
    std::vector<std::string> lines_;
};

} // namespace ib::log
