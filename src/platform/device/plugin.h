// Plugin: calls into the device's own classes by name. They answer at once with a text, or later with a message.
#pragma once

#include "platform/core/service.h"

#include <optional>
#include <string>
#include <vector>

namespace ib {

class Plugin : public Service<Plugin> {
public:
    static constexpr std::string_view kMainClass = "com.example.passmsg.MainActivity";
    static constexpr std::string_view kMoreGamesClass = "com.qeldo.moregames.webViewClass";
    /// The object that later answers are sent to.
    static constexpr const char* kReceiver = "GameConfigs2015";

    using Arguments = std::vector<std::string>;

    virtual ~Plugin() = default;
    /// None when there is no such class or method; empty for a method without an answer.
    virtual std::optional<std::string> call(std::string_view type, std::string_view method, const Arguments&) = 0;
};

/// A call that fails is logged.
std::optional<std::string> callPlugin(std::string_view type, std::string_view method, const Plugin::Arguments& = {});

} // namespace ib
