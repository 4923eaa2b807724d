// Every page and popup of the tour, in every language: no text is cut off or left in English where the table has a
// translation, and every control that a touch reaches does something.
#include "app/driver/screen_tour.h"
#include "platform/core/fault.h"
#include "platform/core/strings.h"
#include "platform/storage/assets.h"
#include "platform/ui/text_field.h"
#include "shell/page_stack.h"
#include "support/play_test.h"

#include <sys/wait.h>
#include <unistd.h>

namespace ib::test {
namespace {

/// The table's English texts as the screen shows them, where the language has another.
std::set<std::string> untranslatedForms(const std::string& language) {
    const auto rows = split(assets().read("text/MultiLanguage.tsv").value_or(""), '\n');
    const auto header = split(rows.at(0), '\t');
    const auto column =
        std::ranges::find_if(header, [&](const auto& name) { return toLower(name) == toLower(language); });
    const auto english = std::ranges::find(header, "English");
    if (column == header.end() || column == english) return {};
    std::set<std::string> forms;
    for (std::size_t row = 1; row < rows.size(); ++row) {
        const auto cells = split(rows[row], '\t');
        if (cells.size() < header.size()) continue;
        std::string original = toUpper(cells[english - header.begin()]);
        if (contains(original, "{}") || original == toUpper(cells[column - header.begin()])) continue;
        std::ranges::replace(original, '_', '\n');
        forms.insert(original);
    }
    return forms;
}

class ScreenTour : public PlayTest {
protected:
    /// Walks each route on a fresh device, and calls `check` at each stop with the stop's name.
    void tour(const std::function<void(const std::string& stop)>& check) {
        for (const TourRoute& route : tourRoutes()) {
            const auto data = folder.path() / route.name;
            std::filesystem::create_directories(data);
            options = route.options(language, data);
            start();
            TourWalk walk(*driver, [&](const std::string& stop) {
                check(route.name + "-" + stop);
                shot(language + "-" + route.name + "-" + stop);
            });
            route.walk(walk);
            EXPECT_EQ(faultCount(), 0) << route.name;
        }
    }

    std::string language = "English";
};

class Screens : public ScreenTour, public testing::WithParamInterface<std::string> {
protected:
    Screens() { language = GetParam(); }
};

TEST_P(Screens, EveryTextFitsAndIsTranslated) {
    std::set<std::string> untranslated;
    tour([&](const std::string& stop) {
        if (untranslated.empty() && GetParam() != "English") {
            untranslated = untranslatedForms(GetParam());
            ASSERT_GT(untranslated.size(), 100u) << "the table's " << GetParam() << " column";
        }
        for (const auto& [text, rect] : visibleTexts()) {
            EXPECT_TRUE(text->fits()) << stop << ", " << text->object().name << ": " << text->text;
            EXPECT_FALSE(untranslated.contains(toUpper(trim(text->text))))
                << stop << ", " << text->object().name << " is in English: " << text->text;
        }
        for (const ReachableControl& reachable : reachableControls()) {
            EXPECT_TRUE(reachable.control->interactable) << stop << ": " << reachable.control->handlerName();
        }
    });
}

void describe(const Object& object, std::string& state) {
    if (!object.isActive()) return;
    const Vec3 at = object.position();
    const Quat turn = object.localRotation;
    state += fmt::format("|{}@{:.2f},{:.2f},{:.2f}/{:.2f},{:.2f},{:.2f}", object.name, at.x, at.y, at.z, turn.x, turn.y,
                         turn.z);
    for (const Object* child : object.children()) describe(*child, state);
}

/// What a player could tell apart: the scene, the pages, every object that shows with its place, every widget with
/// its box and text, the toggles and the focus.
std::size_t stateOf() {
    std::string state = scenes().currentName() + (application().isQuitting() ? "|quitting" : "");
    describe(world().root(), state);
    for (const std::string& page : BackNavController::openPages()) state += "|" + page;
    for (const Widget* widget : world().root().allBelow<Widget>()) {
        if (!widget->isLive() || !widget->object().isActive()) continue;
        const Rect rect = widget->screenRect();
        state += fmt::format("|{}@{:.0f},{:.0f},{:.0f},{:.0f}", widget->object().name, rect.min.x, rect.min.y,
                             rect.max.x, rect.max.y);
        if (const auto* text = dynamic_cast<const Text*>(widget)) state += ":" + text->text;
        if (const auto* toggle = dynamic_cast<const Toggle*>(widget)) state += toggle->isOn() ? "+" : "-";
    }
    if (const TextField* field = TextField::focused()) state += "|focus:" + field->object().name;
    return std::hash<std::string>{}(state);
}

/// In a copy of this process, the state a moment after `act`; nothing when the copy fails or takes too long.
std::optional<std::size_t> stateAfter(const std::function<void()>& act) {
    constexpr unsigned kPatienceSeconds = 20;
    int pipe[2];
    if (::pipe(pipe) != 0) return std::nullopt;
    const pid_t child = fork();
    if (child == 0) {
        alarm(kPatienceSeconds);
        ::close(pipe[0]);
        std::size_t state = 0;
        try {
            act();
            state = stateOf();
        } catch (...) {
            _exit(1); // A control that throws leaves no state to compare.
        }
        const bool written = ::write(pipe[1], &state, sizeof state) == sizeof state;
        _exit(written && faultCount() == 0 ? 0 : 1);
    }
    ::close(pipe[1]);
    std::size_t state = 0;
    const bool read = child > 0 && ::read(pipe[0], &state, sizeof state) == sizeof state;
    ::close(pipe[0]);
    int status = 1;
    if (child > 0) waitpid(child, &status, 0);
    if (!read || !WIFEXITED(status) || WEXITSTATUS(status) != 0 || state == 0) return std::nullopt;
    return state;
}

// The copies share the data folder, one at a time, while this process waits.
TEST_F(ScreenTour, EveryControlDoesSomething) {
    constexpr float kSettle = 0.6f;
    // Choices of what is chosen already, and fight buttons, whose blows show in the robots' poses alone.
    const std::set<std::pair<std::string, std::string>> unchanging{
        {"menu-map", "MoveLevelsetnow(575)"},
        {"fight-map-after-win", "MoveLevelsetnow(575)"},
        {"menu-chapter-1", "MoveLevelsetnow(23)"},
        {"menu-chapter-3", "MoveLevelsetnow(1127)"},
        {"menu-chapter-4", "MoveLevelsetnow(1679)"},
        {"menu-chapter-5", "MoveLevelsetnow(2231)"},
        {"menu-chapter-6", "MoveLevelsetnow(2783)"},
        {"menu-garage", "Buttonaction"},
        {"start-first-run-countries", "countryBtnClick(0)"},
        {"fight-hud", "Light"},
        {"fight-hud", "Heavy"},
        {"fight-hud", "Block"},
        {"fight-hud", "Up"},
        {"fight-hud", "Down"},
    };
    tour([&](const std::string& stop) {
        const auto still = stateAfter([&] { driver->wait(kSettle + 2 * Driver::kFrame); });
        ASSERT_TRUE(still) << stop;
        std::set<std::string> tried;
        for (const ReachableControl& reachable : reachableControls()) {
            const std::string name = reachable.control->handlerName();
            if (!tried.insert(name + "/" + reachable.control->object().name).second) continue;
            const auto after = stateAfter([&] {
                driver->hold(reachable.rect.centre(), 0);
                driver->wait(kSettle);
            });
            EXPECT_TRUE(after) << stop << ": " << name << " faults";
            if (!unchanging.contains({stop, name})) {
                EXPECT_NE(after, still) << stop << ": " << name << " does nothing";
            }
        }
    });
}

INSTANTIATE_TEST_SUITE_P(, Screens, testing::Values("English", "French", "German", "Spanish", "Portuguese", "Russian"),
                         [](const auto& language) { return language.param; });

} // namespace
} // namespace ib::test
