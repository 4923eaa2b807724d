// What the gallery and the benchmark share: an engine on a throw-away data folder, and jobs that list themselves.
#pragma once

#include "platform/engine.h"

#include <unistd.h>

namespace ib::tools {

class ScratchFolder {
public:
    ScratchFolder() = default;
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("ironbout-tool-" + std::to_string(getpid()));
};

/// A constant of this type, in a file of its own, adds a job to the program.
template <class Context>
class Job {
public:
    using Run = void (*)(Context&);

    Job(std::string name, Run run) { list().emplace(std::move(name), run); }

    static std::vector<std::string> names() {
        std::vector<std::string> all;
        for (const auto& entry : list()) all.push_back(entry.first);
        return all;
    }
    static void run(const std::string& name, Context& context) { list().at(name)(context); }

private:
    static std::map<std::string, Run>& list() {
        static std::map<std::string, Run> jobs;
        return jobs;
    }
};

inline void runFrames(float seconds) {
    constexpr float kFrame = 1.f / 60;
    for (long frames = std::lround(seconds / kFrame); frames > 0; --frames) Engine::current().runFrame(kFrame);
}

} // namespace ib::tools
