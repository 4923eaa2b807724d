// AnalyticsFile: keeps the hits in the data folder, one JSON object a line. Nothing leaves the machine.
#pragma once

#include "platform/device/analytics.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>

namespace ib {

class AnalyticsFile final : public Analytics {
public:
    static constexpr const char* kName = "analytics.jsonl";
    /// A full file replaces the one before it, kName + ".old".
    static constexpr std::uintmax_t kLargestBytes = 256 << 10;

    void event(std::string_view category, std::string_view action, std::string_view label, int value) override;
    void screen(std::string_view name) override;

private:
    static void append(nlohmann::ordered_json hit);
};

} // namespace ib
