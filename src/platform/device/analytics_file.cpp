/*
 * Turns each hit into one JSON line and appends it to a file that is opened anew for that hit.
 * Both kinds of hit meet in append, which adds the time and moves a full file aside first.
 */
#include "platform/device/analytics_file.h"

#include "platform/core/clocks.h"
#include "platform/storage/data_folder.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace ib {

void AnalyticsFile::event(std::string_view category, std::string_view action, std::string_view label, int value) {
    nlohmann::ordered_json hit{{"category", category}, {"action", action}};
    if (!label.empty()) hit["label"] = label;
    if (value != kNoValue) hit["value"] = value;
    append(std::move(hit));
}

void AnalyticsFile::screen(std::string_view name) {
    append({{"screen", name}});
}

void AnalyticsFile::append(nlohmann::ordered_json hit) {
    hit["time"] = formatDeviceTime(deviceClock().now());
    // With the default handler, dump would throw on invalid UTF-8.
    const std::string line = hit.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';

    const std::string path = dataFolder() / kName;
    std::error_code missing;
    const auto size = std::filesystem::file_size(path, missing);
    // Before the first hit there is no file: file_size sets the code, and the rename is skipped.
    if (!missing && size + line.size() > kLargestBytes) std::filesystem::rename(path, path + ".old", missing);
    std::ofstream(path, std::ios::app) << line;
}

} // namespace ib
