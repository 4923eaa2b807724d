// Analytics: event and screen hits. Without a client they are dropped.
#pragma once

#include "platform/core/service.h"

#include <string_view>

namespace ib {

// The calls are plain virtual ones; game code goes through the two functions below, which also
// work when no client exists.
class Analytics : public Service<Analytics> {
public:
    // Marks a hit without a value, so a real value of -1 cannot be told from none.
    static constexpr int kNoValue = -1;

    virtual ~Analytics() = default;
    virtual void event(std::string_view category, std::string_view action, std::string_view label, int value) = 0;
    virtual void screen(std::string_view name) = 0;
};

inline void trackEvent(std::string_view category, std::string_view action, std::string_view label = {},
                       int value = Analytics::kNoValue) {
    if (Analytics::exists()) Analytics::current().event(category, action, label, value);
}

inline void trackScreen(std::string_view name) {
    if (Analytics::exists()) Analytics::current().screen(name);
}

} // namespace ib
