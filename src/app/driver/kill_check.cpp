/*
 * Reads a fixed set of stored values through a callback and compares two such readings. A reading
 * holds a key for each name in both lists, with null for what is not stored.
 */
#include "app/driver/kill_check.h"

#include <fmt/format.h>

namespace ib {

const std::vector<std::string> kLastingProgress{"UserName", "Levelsunlocked", "Totalstarscollected", "Totalxpvalue"};
const std::vector<std::string> kChangingProgress{"ROBOGOLD", "ROBODIAMOND", "Charactesunlocked",
                                                 "Selectedcharacterbyuser", "BikeDay"};

nlohmann::json readProgress(const std::function<nlohmann::json(const std::string& command)>& ask) {
    nlohmann::json values;
    for (const auto* keys : {&kLastingProgress, &kChangingProgress}) {
        for (const std::string& key : *keys) {
            const nlohmann::json answer = ask("get " + key);
            if (answer.is_null()) return nullptr;
            values[key] = answer.at("value");
        }
    }
    return values;
}

std::string progressLost(const nlohmann::json& before, const nlohmann::json& after, bool playedOn) {
    if (!after.is_object()) return " nothing could be read after the restart;";
    std::string lost;
    for (const std::string& key : kLastingProgress) {
        // A key that is absent reads as null, and null sorts below numbers: 5 before and nothing
        // after counts as lost, while 5 and then 7 is kept.
        const nlohmann::json was = before.value(key, nlohmann::json()), is = after.value(key, nlohmann::json());
        // A name may be changed, never lost.
        const bool kept = was.is_number() ? is >= was : was.is_null() || !is.is_null();
        if (!kept) lost += fmt::format(" {} was {}, is {};", key, was.dump(), is.dump());
    }
    // With no play in between, even a gain is reported, so 100 gold that became 120 counts.
    if (!playedOn && after != before) lost += fmt::format(" read {} before, {} after;", before.dump(), after.dump());
    return lost;
}

} // namespace ib
