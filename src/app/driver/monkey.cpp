/*
 * Plays at random from a seed and checks the game after every action. step() lets act() draw one
 * weighted action and carry it out through the Driver or directly on the input and device, then
 * check() compares faults, wallet and the way out with what must hold. Actions are noted before
 * they run, so recent() also names the one during which something threw. The random draws come
 * from one generator, so a changed or added draw alters the steps that follow it for a given seed.
 */
#include "app/driver/monkey.h"

#include "menus/level_map.h"
#include "modes/energy.h"
#include "platform/core/fault.h"
#include "platform/core/input.h"
#include "platform/ui/text_field.h"
#include "shell/exit_dialogs.h"
#include "shell/page_stack.h"
#include "shell/robot_slot.h"
#include "shell/wallet.h"

#include <fmt/ranges.h>

#include <set>

namespace ib {
namespace {

// The two-finger action uses this number and the next; both must differ from the finger that
// Driver presses with.
constexpr int kFinger = 7;
constexpr std::size_t kRecentSteps = 12;
constexpr double kMinute = 60, kDay = 24 * 60 * kMinute;

// Escape stands twice, so it is drawn for 2 keys in 17.
constexpr std::array kKeys{Key::Escape, Key::Escape, Key::Return, Key::Space, Key::Tab,   Key::Backspace,
                           Key::Left,   Key::Right,  Key::Up,     Key::Down,  Key::D,     Key::F,
                           Key::G,      Key::Q,      Key::W,      Key::Paste, Key::Digit1};
constexpr std::array kTexts{"",
                            "a",
                            "Rivet",
                            "    ",
                            "'; DROP TABLE players; --",
                            "Жук-Ёж 💥 ü",
                            "%s%n{}{0}",
                            "0123456789012345678901234567890123456789012345678901234567890123456789"};

// Tests the handler and the object's name, since either may carry one of these names.
bool quitsOrWipes(const Control& control) {
    static const std::set<std::string, std::less<>> kEnds{"ExitYes", "QuitYesbtnclicked", "Exit_Yes", "restoreClick"};
    return kEnds.contains(control.handlerName()) || kEnds.contains(control.object().name);
}

/// What a player sees: which scene, which pages, what can be touched and what it says.
std::string screenSignature() {
    // Compared before and after Escape to tell whether anything changed, and printed when a dead
    // end is reported.
    std::string signature = scenes().currentName();
    for (const std::string& page : BackNavController::openPages()) signature += "|" + page;
    for (const ReachableControl& reachable : reachableControls()) signature += "|" + reachable.control->handlerName();
    for (const VisibleText& visible : visibleTexts()) signature += "|" + visible.text->text;
    return signature;
}

} // namespace

std::map<std::string, Preferences::Value> lateGameProfile() {
    // One '1' for each slot; the same text serves as the owned and the ready robots.
    const std::string every(kSlotCount, '1');
    return {{storeManager::UserName, "Veteran"},
            {storeManager::country, ""},
            {Levelshandler::Levelsunlocked, Levelshandler::kCampaignLevels + 1},
            {kOwnedRobots.key, every},
            {kReadyRobots.key, every},
            {storeManager::Selectedcharacterbyuser, kSlotCount - 1},
            {storeManager::TOTALGOLD, 250000},
            {storeManager::TOTALDIAMONDS, 900},
            {storeManager::Multiplayerbuttonstatus, "true"},
            {storeManager::Tournamentbuttonstatus, "true"},
            {storeManager::Duelwarbuttonstatus, "true"},
            {storeManager::Showtutorial, "true"},
            {storeManager::Showcharhelp, "true"}};
}

// Faults from before the monkey was made are taken as the baseline and not blamed on its steps.
Monkey::Monkey(Driver& driver, std::uint64_t seed) : driver_(driver), random_(seed), faults_(faultCount()) {}

void Monkey::step() {
    ++steps_;
    act();
    check();
    // Comes after check(), so a step that throws is in steps_ but in no scene's count.
    ++scenesSeen_[scenes().currentName()];
}

void Monkey::note(std::string action) {
    // Drops the oldest note once twelve are held.
    if (recent_.size() == kRecentSteps) recent_.erase(recent_.begin());
    recent_.push_back(fmt::format("{} in {}: {}", steps_, scenes().currentName(), std::move(action)));
}

std::string Monkey::recent() const {
    return fmt::format("{}", fmt::join(recent_, "\n"));
}

void Monkey::act() {
    const Vec2 screen = application().screenSize;
    const auto anywhere = [&] { return Vec2{random_.decimal(0, screen.x), random_.decimal(0, screen.y)}; };
    // The thresholds add up to shares of 100: 45 touch a listed control, 12 touch anywhere, 4
    // drag, 2 use two fingers, 13 press a key, 2 type, 14 wait, 2 take the focus away, 2 switch
    // the network and 4 move the clock. A new action has to take its share from its neighbours.
    const int roll = random_.integer(0, 100);
    if (roll < 45) {
        std::vector<ReachableControl> controls = reachableControls();
        if (!mayQuitOrWipe) {
            std::erase_if(controls, [](const ReachableControl& each) { return quitsOrWipes(*each.control); });
        }
        if (controls.empty()) {
            note("wait, nothing to touch");
            driver_.wait(0.5f);
            return;
        }
        const ReachableControl& chosen = random_.pick(controls);
        // One touch in four is a long press; the others last the single frame that hold()
        // guarantees.
        const float seconds = random_.integer(0, 4) == 0 ? random_.decimal(0.2f, 2) : 0;
        note(fmt::format("touch {} for {:.1f} s", chosen.control->handlerName(), seconds));
        driver_.hold(chosen.rect.centre(), seconds);
    } else if (roll < 57) {
        const Vec2 point = anywhere();
        note(fmt::format("touch {:.0f},{:.0f}", point.x, point.y));
        driver_.hold(point, random_.integer(0, 3) == 0 ? random_.decimal(0.1f, 1.5f) : 0);
    } else if (roll < 61) {
        const Vec2 from = anywhere(), to = anywhere();
        note(fmt::format("drag {:.0f},{:.0f} to {:.0f},{:.0f}", from.x, from.y, to.x, to.y));
        driver_.drag(from, to);
    } else if (roll < 63) {
        // Two fingers at once, as on a phone.
        const Vec2 first = anywhere(), second = anywhere();
        note("two fingers");
        input().fingerDown(kFinger, first);
        input().fingerDown(kFinger + 1, second);
        driver_.wait(random_.decimal(0.05f, 0.5f));
        input().fingerUp(kFinger + 1);
        input().fingerUp(kFinger);
        driver_.frame();
    } else if (roll < 76) {
        const Key key = random_.pick(kKeys);
        // Escape can quit without any control being touched, so filtering the controls is not
        // enough and the key is checked by itself.
        if (!mayQuitOrWipe && key == Key::Escape && world().find<QuitOnEscapeOrBack>()) {
            note("wait, the back key would end the game");
            driver_.frame();
            return;
        }
        // A key bound to a control presses it, so the binding would otherwise get round the filter
        // on touches.
        if (!mayQuitOrWipe && std::ranges::any_of(reachableControls(), [&](const ReachableControl& each) {
                const auto* binding = each.control->object().get<KeyBinding>();
                return binding && binding->key == key && quitsOrWipes(*each.control);
            })) {
            note(fmt::format("wait, {} would press a control that ends the game", keyName(key)));
            driver_.frame();
            return;
        }
        note(fmt::format("key {}", keyName(key)));
        driver_.pressKey(key);
    } else if (roll < 78) {
        const std::string text = random_.pick(kTexts);
        note(fmt::format("type \"{}\"", text));
        // The text is drawn and noted even when no field has the focus, where enterText() would
        // throw.
        if (TextField::focused()) driver_.enterText(text);
    } else if (roll < 92) {
        const float seconds = random_.integer(0, 8) == 0 ? random_.decimal(5, 40) : random_.decimal(0.05f, 3);
        note(fmt::format("wait {:.1f} s", seconds));
        driver_.wait(seconds);
    } else if (roll < 94) {
        note("focus off and on");
        driver_.game().setFocus(false);
        driver_.wait(random_.decimal(0.1f, 3));
        driver_.game().setFocus(true);
        driver_.frame();
    } else if (roll < 96) {
        const bool reachable = !application().networkReachable;
        note(fmt::format("network {}", reachable ? "on" : "off"));
        application().networkReachable = reachable;
        driver_.frame();
    } else {
        // Forwards more often than back, and now and then by days or years.
        const double scale = std::array{kMinute, 60 * kMinute, kDay, 400 * kDay}[random_.integer(0, 4)];
        // The range leans forwards: at the largest scale it runs from 240 days back to 400 days
        // on, 80 days forwards on average.
        const double seconds = random_.decimal(-0.6f, 1) * scale;
        note(fmt::format("clock {:+.0f} s", seconds));
        deviceClock().shift(seconds);
        driver_.frame();
    }
}

void Monkey::check() {
    // faults_ stays as it was, so once a fault is found every later check throws too.
    if (faultCount() != faults_) {
        throw DriverError(fmt::format("the game had {} new fault(s)", faultCount() - faults_));
    }
    // Gold and diamonds as stored, since some pages show them so; energy is read through its bounds everywhere.
    const std::pair<const char*, int> wallet[]{{"gold", prefs().getInt(storeManager::TOTALGOLD)},
                                               {"diamonds", prefs().getInt(storeManager::TOTALDIAMONDS)},
                                               {"energy", Energyset::GetEnergies()}};
    for (const auto& [what, amount] : wallet) {
        if (amount < 0) throw DriverError(fmt::format("the {} stand at {}", what, amount));
    }
    checkWayOut();
}

void Monkey::checkWayOut() {
    // Intros, set pieces and loading leave nothing to touch for a while; Escape may still lead on.
    constexpr float kGlance = 1;
    constexpr int kGlancesBetweenEscapes = 5;
    // Ends at once when something can be touched. Otherwise it waits a second at a time and
    // presses Escape at glances 5, 10 and so on up to 60; glance 61 exceeds the limit and throws,
    // after 60 one-second waits.
    for (int glance = 1; reachableControls().empty(); ++glance) {
        if (glance * kGlance > kLongestDeadEnd) {
            throw DriverError(fmt::format("{} s in {} with nothing to touch, and Escape changes nothing",
                                          kLongestDeadEnd, screenSignature()));
        }
        if (glance % kGlancesBetweenEscapes == 0) {
            const std::string before = screenSignature();
            driver_.pressKey(Key::Escape);
            // A changed screen counts as a way out even if it has nothing to touch yet; the next
            // step's check starts a new count.
            if (screenSignature() != before) return;
        }
        driver_.wait(kGlance);
    }
}

} // namespace ib
