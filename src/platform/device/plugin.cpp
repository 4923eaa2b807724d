/*
 * Passes a call to the device's plugin; having no plugin and having no such method look the same
 * to the caller.
 */
#include "platform/device/plugin.h"

#include "platform/core/log.h"

namespace ib {

std::optional<std::string> callPlugin(std::string_view type, std::string_view method,
                                      const Plugin::Arguments& arguments) {
    auto answer = Plugin::exists() ? Plugin::current().call(type, method, arguments) : std::nullopt;
    // An empty text is still an answer.
    if (!answer) log::error("This device has no {}.{}", type, method);
    return answer;
}

} // namespace ib
