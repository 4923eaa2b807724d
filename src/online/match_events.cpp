/*
 * Turns a fight action into a wire table and back. fieldsOf pairs each key with its string, so
 * both directions share one list of keys.
 */
#include "online/match_events.h"

namespace ib {
namespace {

// The pointers reach into action, so they hold only while it lives. Slots are numbered from 1: the
// first is action1.
std::vector<std::pair<std::string, std::string*>> fieldsOf(FightAction& action) {
    std::vector<std::pair<std::string, std::string*>> fields;
    for (std::string& slot : action.actions) fields.emplace_back("action" + std::to_string(fields.size() + 1), &slot);
    fields.insert(fields.end(), {{"playerPosX", &action.playerPosX},
                                 {"AIPosX", &action.AIPosX},
                                 {"health", &action.health},
                                 {"Playerhealth", &action.Playerhealth},
                                 {"fromAction", &action.fromAction}});
    return fields;
}

} // namespace

wire::Table tableOf(FightAction action) {
    wire::Table content;
    for (auto& [key, text] : fieldsOf(action)) content[key] = std::move(*text);
    return content;
}

std::optional<FightAction> fightActionOf(const wire::Table& content) {
    FightAction action;
    for (const auto& [key, text] : fieldsOf(action)) {
        const auto found = content.find(key);
        // A missing position, health or fromAction keeps its default; a missing action slot
        // rejects the whole table.
        if (found == content.end() && !key.starts_with("action")) continue;
        if (found == content.end() || !std::holds_alternative<std::string>(found->second)) return std::nullopt;
        *text = std::get<std::string>(found->second);
    }
    return action;
}

} // namespace ib
