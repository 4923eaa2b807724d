/*
 * Answers one line of text with one line of JSON, so that a script can drive the game from
 * outside. answerCommand() wraps the line in a Request, takes the first word as the command and
 * looks it up in kCommands; the handler reads its arguments from what is left and fills `answer`.
 * Failures travel as exceptions, from argument parsing as well as from the Driver, and become an
 * error answer. Several commands only change the input or the device and run no frame, so a wait
 * or another command that runs frames must follow before the game acts on them.
 */
#include "app/driver/protocol.h"

#include "app/driver/driver.h"
#include "app/driver/monkey.h"
#include "app/screen_size.h"
#include "fight/hit_models.h"
#include "fight/opponent_robot.h"
#include "fight/player_robot.h"
#include "match/hud.h"
#include "match/match_controller.h"
#include "online/game_client.h"
#include "platform/core/fault.h"
#include "shell/page_stack.h"

#include <nlohmann/json.hpp>

namespace ib {
namespace {

using Json = nlohmann::ordered_json;

// A day, which at 60 frames a second is over five million frames for a single wait or hold.
constexpr float kLongestWait = 24 * 60 * 60;
constexpr float kPatienceSeconds = 60;

/// A command's arguments, taken from the left, and its answer.
class Request {
public:
    // Keeps a view of the line and not a copy, so the line must outlive the request.
    Request(Driver& target, std::string_view line) : driver(target), rest_(line) {}

    Driver& driver;
    Json answer = Json::object();

    std::string word() {
        // When only spaces are left, find_first_not_of gives npos; min turns that into the end of
        // the line, and the test below reports the missing argument.
        rest_ = rest_.substr(std::min(rest_.find_first_not_of(' '), rest_.size()));
        if (rest_.empty()) throw DriverError("an argument is missing");
        const std::string_view taken = rest_.substr(0, rest_.find(' '));
        // Takes one space along with the word and leaves the others, so "text  hi", with two
        // spaces, types " hi" with one.
        rest_.remove_prefix(std::min(taken.size() + 1, rest_.size()));
        return std::string(taken);
    }
    /// The rest of the line, spaces and all.
    std::string rest() { return std::string(std::exchange(rest_, {})); }
    /// The rest of the line, which may not be empty.
    std::string name() {
        // Spaces at both ends go, those inside stay, so a name of several words needs no quotes
        // but has to be the last argument.
        if (trim(rest_).empty()) throw DriverError("an argument is missing");
        return std::string(trim(rest()));
    }

    float number() { return parsed("a number", parseFloat, word()); }
    int finger() { return parsed("a finger number", parseInt, word()); }
    Key key() { return parsed("a key", keyFromName, word()); }
    Vec2 screenSize() { return parsed("a size", parseScreenSize, word()); }
    // Braces evaluate from left to right, so x is read before y; the arguments of a plain function
    // call have no such order.
    Vec2 point() { return Vec2{number(), number()}; }
    float seconds() {
        const float value = number();
        if (value < 0 || value > kLongestWait) throw DriverError("the time is out of range");
        return value;
    }
    bool onOrOff() {
        const std::string state = word();
        if (state != "on" && state != "off") throw DriverError("expected on or off");
        return state == "on";
    }

private:
    // Works with any parser that returns an optional; an empty one becomes an error that quotes
    // the word and says what was expected.
    template <class Parse>
    typename std::invoke_result_t<Parse, std::string>::value_type parsed(const char* kind, Parse parse,
                                                                         const std::string& text) {
        const auto value = parse(text);
        if (!value) throw DriverError('"' + text + "\" is not " + kind);
        return *value;
    }

    std::string_view rest_;
};

// Left, top, width and height, each rounded to whole pixels by itself.
Json rectJson(const Rect& rect) {
    return {std::lround(rect.min.x), std::lround(rect.min.y), std::lround(rect.size().x), std::lround(rect.size().y)};
}

void see(Request& request) {
    Json controls = Json::array();
    for (const auto& [control, rect] : reachableControls()) {
        controls.push_back(
            {{"name", control->object().name}, {"handler", control->handlerName()}, {"rect", rectJson(rect)}});
    }
    Json texts = Json::array();
    for (const auto& [text, rect] : visibleTexts()) {
        texts.push_back(
            {{"name", text->object().name}, {"text", text->text}, {"rect", rectJson(rect)}, {"fits", text->fits()}});
    }
    request.answer = {{"controls", controls}, {"texts", texts}, {"pages", BackNavController::openPages()}};
}

void fight(Request& request) {
    // Each pointer is tested before the next is followed, since the match, either robot or its hit
    // controller may be absent between fights.
    const Playermovement* player = Leveltarget::Obj ? Leveltarget::Obj->_playermovement.get() : nullptr;
    const AIplayercontroller* opponent = player ? Leveltarget::Obj->_AIplayercontroller.get() : nullptr;
    if (!opponent || !player->_playerhitcontroller || !opponent->_AIhitcontroller) throw DriverError("no fight is on");
    // Rounds are stored from 0 and told from 1. In the pairs the player comes first and the
    // opponent second.
    request.answer = {{"round", Leveltarget::Currentround + 1},
                      {"seconds", UIcontrol::Obj ? UIcontrol::Obj->targetseconds : 0},
                      {"reach", player->Distancebetweenotherplayer},
                      {"wins", {Leveltarget::Noofplayerwin, Leveltarget::NoofAIplayerwin}},
                      {"health", {player->_playerhitcontroller->Health, opponent->_AIhitcontroller->Health}},
                      {"x", {player->model().position().x, opponent->model().position().x}}};
    if (UIcontrol::Obj) {
        request.answer["records"] = {UIcontrol::Obj->EventcountofSender, UIcontrol::Obj->EventcountofReceiever};
    }
}

void getPreference(Request& request) {
    const Preferences::Value* value = prefs().find(request.name());
    // A key that is not stored gives null, so the answer has a "value" either way.
    request.answer["value"] = value ? std::visit([](const auto& held) { return Json(held); }, *value) : Json();
}

void setPreference(Request& request) {
    const std::string key = request.word();
    // The JSON type picks the stored type: 3 is an integer, 3.0 a decimal, "3" in quotes a text,
    // and null removes the key. With exceptions off, malformed text gives a discarded value, which
    // passes none of the tests and ends in the error.
    const Json value = Json::parse(request.rest(), nullptr, false);
    if (value.is_null()) {
        // The comparison rejects what does not fit an int: 3000000000 comes back from get<int>()
        // as another number, and the command fails instead of storing that.
        prefs().remove(key);
    } else if (value.is_number_integer() && value == value.get<int>()) {
        prefs().setInt(key, value.get<int>());
    } else if (value.is_number_float()) {
        prefs().setFloat(key, value.get<float>());
    } else if (value.is_string()) {
        prefs().setText(key, value.get<std::string>());
    } else {
        throw DriverError("a preference is an integer, a decimal, a quoted text or null");
    }
}

void moveClock(Request& request) {
    constexpr double kCentury = 100 * 365.25 * 24 * 60 * 60;
    // Malformed input parses to a discarded value, which is not a number and so gets the same
    // error as a shift of more than a century either way.
    const Json seconds = Json::parse(request.word(), nullptr, false);
    if (!seconds.is_number() || std::abs(seconds.get<double>()) > kCentury) throw DriverError("expected seconds");
    deviceClock().shift(seconds.get<double>());
}

void awaitName(Request& request) {
    const std::string name = request.name();
    const auto isThere = [&] { return scenes().currentName() == name || request.driver.find(name); };
    // After the 60 seconds locate() has the last word: it may still scroll the control into view,
    // and then the command succeeds; otherwise it throws with the list of what can be touched.
    if (!request.driver.waitUntil(isThere, kPatienceSeconds)) request.driver.locate(name);
}

void playAtRandom(Request& request) {
    // Each call goes on where the last left off.
    static std::uint64_t calls = 0;
    // Text that is no number becomes -1 and shares the error for negative counts; 0 is allowed and
    // does nothing.
    const int steps = parseInt(request.word()).value_or(-1);
    if (steps < 0) throw DriverError("expected a number of steps");
    // The count is the seed: the first call plays seed 1, the second seed 2, so the same commands
    // in a new process draw the same numbers.
    Monkey monkey(request.driver, ++calls);
    monkey.mayQuitOrWipe = false;
    try {
        while (monkey.steps() < steps && !application().isQuitting()) monkey.step();
    } catch (const DriverError& error) {
        throw DriverError(fmt::format("{}; the last steps: {}", error.what(), monkey.recent()));
    }
}

void syncWithRooms(Request&) {
    constexpr std::chrono::seconds kPatience{30};
    // Without a client there is nothing to wait for, and the command succeeds.
    if (TGameClient::mee && !TGameClient::mee->settle(kPatience)) throw DriverError("the room service is silent");
}

/// Arguments are read in order, which those of one call would not be.
template <auto First, auto Second, class Action>
auto withBoth(Action action) {
    // The order matters most for "hold 2 Play": the seconds have to be taken first, because name()
    // uses up the whole rest of the line.
    return [action](Request& request) {
        const auto first = (request.*First)();
        action(request.driver, first, (request.*Second)());
    };
}

const std::map<std::string, std::function<void(Request&)>> kCommands{
    {"wait", [](Request& r) { r.driver.wait(r.seconds()); }},
    {"see", see},
    {"down",
     withBoth<&Request::finger, &Request::point>([](Driver&, int finger, Vec2 at) { input().fingerDown(finger, at); })},
    {"move", withBoth<&Request::finger, &Request::point>(
                 [](Driver&, int finger, Vec2 at) { input().fingerMoved(finger, at); })},
    {"up", [](Request& r) { input().fingerUp(r.finger()); }},
    {"key", [](Request& r) { r.driver.pressKey(r.key()); }},
    {"text", [](Request& r) { r.driver.enterText(r.rest()); }},
    {"get", getPreference},
    {"set", setPreference},
    {"clock", moveClock},
    {"fight", fight},
    {"network", [](Request& r) { application().networkReachable = r.onOrOff(); }},
    {"focus", [](Request& r) { r.driver.game().setFocus(r.onOrOff()); }},
    {"shot", [](Request& r) { r.driver.shoot(r.name()); }},
    {"quit", [](Request&) { application().quit(); }},
    {"tap", [](Request& r) { r.driver.tap(r.name()); }},
    {"hold", withBoth<&Request::seconds, &Request::name>([](Driver& driver, float seconds, const std::string& name) {
         // locate() runs before the finger goes down, so a control that cannot be reached throws
         // without leaving a finger on the screen.
         driver.hold(driver.locate(name), seconds);
     })},
    {"drag",
     withBoth<&Request::point, &Request::point>([](Driver& driver, Vec2 from, Vec2 to) { driver.drag(from, to); })},
    {"holdkey", withBoth<&Request::key, &Request::onOrOff>([](Driver&, Key key, bool held) {
         // Holding sets the key's state and adds one press, as a real key going down does both;
         // letting go only clears the state.
         input().holdKey(key, held);
         if (held) input().pressKey(key);
     })},
    {"hover", [](Request& r) { input().setHover(r.point()); }},
    {"wheel",
     [](Request& r) {
         input().turnWheel({0, r.number()});
     }},
    {"until", awaitName},
    {"sync", syncWithRooms},
    {"monkey", playAtRandom},
    {"scene", [](Request& r) { r.driver.loadScene(r.name()); }},
    {"size", [](Request& r) { application().screenSize = r.screenSize(); }},
};

} // namespace

std::string answerCommand(Driver& driver, std::string_view line) {
    // Lines that end in CR LF may arrive with the CR still on, which would otherwise become part
    // of the last argument.
    if (line.ends_with('\r')) line.remove_suffix(1);
    Request request(driver, line);
    bool ok = true;
    try {
        const std::string name = request.word();
        if (!kCommands.contains(name)) throw DriverError("unknown command \"" + name + '"');
        kCommands.at(name)(request);
    } catch (const std::exception& error) {
        ok = false;
        // Replaces whatever the handler had filled in, so an error never comes with half an
        // answer.
        request.answer = {{"error", error.what()}};
    }
    // Built after the command ran, so the scene and the fault count show its effect, also when it
    // failed.
    Json answer{{"ok", ok}, {"scene", scenes().currentName()}, {"faults", faultCount()}};
    answer.update(request.answer);
    // Kept to one line by the indent of -1. Bytes that are not valid UTF-8 are replaced, where the
    // default handler would throw, outside the try block.
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace ib
