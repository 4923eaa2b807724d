// DrivenGame: a game in a process of its own, played through ironbout-drive. A command that fails throws.
#pragma once

#include "support/child_process.h"
#include "support/temp_folder.h"

#include <nlohmann/json.hpp>

namespace ib::test {

class DrivenGame {
public:
    using Json = nlohmann::json;

    /// A named player past the guides, at the level that opens online play, with the daily coins claimed, who fights
    /// with that robot and has that much gold.
    static Json onlinePlayer(const std::string& name, int robotSlot, int gold) {
        return {{"UserName", name},
                {"selectedCountry", ""},
                {"Showtutorial", "true"},
                {"Showcharhelp", "true"},
                {"Levelsunlocked", 4},
                {"Multiplayerbuttonstatus", "true"},
                {"BikeDay", 8},
                {"QZcoins", "2027-01-04T09:00:00"},
                {"Selectedcharacterbyuser", robotSlot},
                {"ROBOGOLD", gold}};
    }

    /// `preferences` and `settings` are in its data folder before it starts.
    DrivenGame(const std::string& server, int seed, const Json& preferences, const Json& settings = Json::object());

    Json ask(const std::string& command) {
        send(command);
        return receive();
    }
    /// The two halves of `ask`, so that several games can work at once.
    void send(const std::string& command) { process_->writeLine(command); }
    Json receive();

    bool isRunning() const { return process_.has_value(); }
    /// With no goodbye to anybody.
    void kill() { process_.reset(); }
    /// Quits, and starts again on the same data.
    void restart();
    /// The whole program stands still, its connections too, until `thaw`.
    void freeze() { process_->freeze(); }
    void thaw() { process_->signal(SIGCONT); }

    /// Looks at the screen; what follows answers from the last look.
    void look() { screen_ = ask("see"); }
    std::string scene() const { return screen_.at("scene"); }
    bool canTap(std::string_view control) const { return !find("controls", "handler", control).is_null(); }
    /// Of the topmost text with that name; empty when none shows.
    std::string textOf(std::string_view name) const;
    /// Puts a finger on the control until `release`; false when it cannot be touched.
    bool press(std::string_view control);
    void release();

    /// The texts and the fight, for a failure's message.
    std::string describe();

    int stored(const std::string& key) { return ask("get " + key).at("value"); }

private:
    Json find(const char* list, const char* field, std::string_view value) const;

    TempFolder folder_;
    std::optional<ChildProcess> process_;
    std::vector<std::string> arguments_;
    Json screen_;
    bool fingerDown_ = false;
};

} // namespace ib::test
