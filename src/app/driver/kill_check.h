// What a game killed at any moment may not lose: the stored progress that is read back through the driver (`get KEY`)
// before a kill and after the restart.
#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <vector>

namespace ib {

/// Progress that play never takes back.
extern const std::vector<std::string> kLastingProgress;
/// And what it may take back, or change at any moment.
extern const std::vector<std::string> kChangingProgress;

/// Both lists' values, each read by `ask`; null as soon as an answer is, once the game has ended.
nlohmann::json readProgress(const std::function<nlohmann::json(const std::string& command)>& ask);

/// Empty when nothing lasting of `before` is missing from `after` and, when nothing was played in between, nothing
/// changed at all; else what was lost.
std::string progressLost(const nlohmann::json& before, const nlohmann::json& after, bool playedOn);

} // namespace ib
