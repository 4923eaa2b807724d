/*
 * Plays the game in a child process by sending text commands and reading one JSON answer for each.
 * Construction runs the program twice on one data folder: first to store the preferences, then to
 * play. Queries such as textOf and press work on the screen saved by the last look, so a caller
 * must look again after the game moves on.
 */
#include "support/driven_game.h"

#include <fmt/format.h>

#include <fstream>

namespace ib::test {

DrivenGame::DrivenGame(const std::string& server, int seed, const Json& preferences, const Json& settings) {
    std::ofstream(folder_.path() / "settings.json") << settings;
    // The first scene reads some of them, so they are stored by a run of their own.
    process_.emplace("ironbout-drive", std::vector<std::string>{"--data-dir", folder_.path()});
    // dump writes each value as JSON, so a number goes as 4 while text keeps its quotes.
    for (const auto& [key, value] : preferences.items()) ask(fmt::format("set {} {}", key, value.dump()));
    ask("wait 0.1");
    arguments_ = {"--data-dir", folder_.path(), "--server", server, "--seed", std::to_string(seed)};
    // emplace destroys the first run, killing it, before it starts the second on the same folder.
    process_.emplace("ironbout-drive", arguments_);
}

void DrivenGame::restart() {
    send("quit");
    // Waiting for the answer to quit comes before emplace, which would kill a program that is
    // still busy with it.
    receive();
    process_.emplace("ironbout-drive", arguments_);
}

DrivenGame::Json DrivenGame::receive() {
    const std::string line = process_->readLine();
    const Json answer = Json::parse(line, nullptr, false);
    // A game that has ended yields an empty line, which parses to a discarded value rather than
    // throwing. The object test must come first, since at would throw an error of its own on such
    // a value.
    if (!answer.is_object() || answer.at("ok") != true || answer.at("faults") != 0) {
        throw std::runtime_error("the game answered: " + line);
    }
    return answer;
}

DrivenGame::Json DrivenGame::find(const char* list, const char* field, std::string_view value) const {
    Json topmost;
    for (const Json& entry : screen_.at(list)) {
        // Later entries lie above earlier ones, so the last match wins; without a match the result
        // stays null.
        if (entry.at(field) == value) topmost = entry;
    }
    return topmost;
}

std::string DrivenGame::textOf(std::string_view name) const {
    const Json text = find("texts", "name", name);
    return text.is_null() ? "" : text.at("text");
}

std::string DrivenGame::describe() {
    std::string words;
    for (const Json& text : screen_.at("texts")) words += text.at("text").dump() + ' ';
    send("fight");
    // The line is read raw, because receive would throw on a bad answer and hide the failure being
    // described.
    return words + process_->readLine();
}

bool DrivenGame::press(std::string_view control) {
    if (!canTap(control)) return false;
    const std::array<int, 4> rect = find("controls", "handler", control).at("rect");
    // The finger goes to the centre: a rect of 100, 40, 60, 20 is touched at 130, 50.
    ask(fmt::format("down 0 {} {}", rect[0] + rect[2] / 2, rect[1] + rect[3] / 2));
    return fingerDown_ = true;
}

void DrivenGame::release() {
    // The flag is cleared before asking, so a release without a finger down sends nothing.
    if (std::exchange(fingerDown_, false)) ask("up 0");
}

} // namespace ib::test
