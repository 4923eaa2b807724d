/*
 * Builds the popup that teaches the controls: five pages stacked in one place, each with a title,
 * its lessons and a row of dots. addRulesPopup calls one fill function per page, and these draw
 * their rows through addLesson, or straight from wells and pads for the table of attacks. The
 * finished pages go in reading order to the Rules component, whose handlers sit on the arrows and
 * the close button.
 */
#include "match/fight_popups.h"
#include "scenes/arena/arena_parts.h"

namespace ib {

namespace {

constexpr int kPageCount = 5;
// The page whose dot sits at x 0: five dots run from -56 to 56. An even count has no middle, and
// its dots would lie half a step to the left.
constexpr int kMiddlePage = kPageCount / 2;
constexpr float kRowWidth = 864;

/// A picture of a fight button.
struct Pad {
    const char* icon;
    Key key;
    Color color = theme::Cyan;
};
const Pad kLeft{"left", Key::Left}, kRight{"right", Key::Right}, kUp{"up", Key::Up}, kDown{"down", Key::Down};
const Pad kPunch{"punch", Key::D, theme::Amber}, kKick{"kick", Key::G, theme::Amber}, kBlock{"block", Key::F};

void addPad(Object& parent, const Pad& control, Vec2 at, float size = 64) {
    kit::disc(parent, "Control", at, size, theme::Night).edge = {2, control.color};
    kit::icon(parent, control.icon, at, size * 0.6f, control.color);
    // An arrow key looks like its button.
    if (keyName(control.key).size() == 1) kit::keyCap(parent, control.key, at + Vec2{0.45f, -0.3f} * size);
}

Object& addWell(Object& page, float y, float height) {
    return kit::panel(page, "Row", {.at = {0, y}, .size = {kRowWidth, height}, .surface = kit::Surface::Inset})
        .object();
}

/// The buttons to press together, a name for what they do, and an explanation.
void addLesson(Object& page, float y, std::initializer_list<Pad> controls, const char* name, const char* words) {
    Object& row = addWell(page, y, 100);
    // Centres the controls on x -336, 104 apart. Two stand at -388 and -284, clear of the text at
    // -216; a third would move the first to -440, beyond the row's edge at -432.
    float x = -336 - 52 * float(controls.size() - 1);
    for (const Pad& control : controls) {
        // This compares addresses, so the loop must go by reference; a copy would never match the
        // first element, and a plus would appear before it.
        if (&control != controls.begin()) kit::icon(row, "plus", {x - 52, 0}, 20, theme::Muted);
        addPad(row, control, {x, 0});
        x += 104;
    }
    // The name takes the colour of the last control, such as the punch after an arrow, so the list
    // must hold at least one.
    kit::label(row, name,
               {.at = {-216, 28},
                .size = {624, 0},
                .style = theme::Strong,
                .align = Align::Left,
                .color = std::rbegin(controls)->color});
    kit::label(row, words, {.at = {-216, -16}, .size = {624, 56}, .align = Align::Left, .fontSize = 20});
}

void addFootnote(Object& page, const char* words) {
    kit::label(page, words, {.at = {0, -120}, .size = {kRowWidth, 88}, .color = theme::Muted});
}

void addMoving(Object& page) {
    addLesson(page, 104, {kRight}, "advance", "advance explained");
    addLesson(page, -4, {kLeft}, "retreat", "retreat explained");
    addFootnote(page, "rounds explained");
}

void addAttacks(Object& page) {
    struct Column {
        const Pad* held;
        const char* punch;
        const char* kick;
    };
    // A null held stands for no direction. Read down a column: with up held, punch gives the
    // uppercut and kick the knee.
    const Column columns[]{{nullptr, "jab", "low kick"},
                           {&kRight, "cross", "front kick"},
                           {&kLeft, "hook", "round kick"},
                           {&kUp, "uppercut", "knee"}};
    Object& punches = addWell(page, 48, 76);
    Object& kicks = addWell(page, -36, 76);
    addPad(punches, kPunch, {-376, 0}, 56);
    addPad(kicks, kKick, {-376, 0}, 56);
    // The columns are centred at -220, -36, 148 and 332. The last label, 172 wide, ends at 418,
    // inside the row's edge at 432.
    float x = -220;
    for (const Column& column : columns) {
        if (column.held) {
            addPad(page, *column.held, {x, 124}, 56);
        } else {
            kit::label(page, "no direction", {.at = {x, 124}, .size = {176, 0}, .style = theme::Caption});
        }
        kit::label(punches, column.punch, {.at = {x, 0}, .size = {172, 60}, .style = theme::Strong});
        kit::label(kicks, column.kick, {.at = {x, 0}, .size = {172, 60}, .style = theme::Strong});
        x += 184;
    }
    addFootnote(page, "attacks explained");
}

void addFinishers(Object& page) {
    addLesson(page, 104, {kDown, kPunch}, "haymaker", "haymaker explained");
    addLesson(page, -4, {kDown, kKick}, "spin kick", "spin kick explained");
    addFootnote(page, "finishers explained");
}

void addDefence(Object& page) {
    addLesson(page, 104, {kBlock}, "block", "block explained");
    addLesson(page, -4, {{kHealthKitLook.icon, Key::Digit4, kHealthKitLook.color}}, "boosters", "boosters explained");
    addFootnote(page, "stars explained");
}

void addMeters(Object& page) {
    const auto meter = [&](float y, const PowerLook& look, Key key, const char* words) {
        addLesson(page, y, {{look.icon, key, look.color}}, look.name, words);
    };
    // Three lessons at a step of 108 fill the page. A footnote, placed at -120, would lie over the
    // third, so this page has none.
    meter(104, kPowerPunchLook, Key::Digit1, "power punch explained");
    meter(-4, kShieldLook, Key::Digit2, "shield explained");
    meter(-112, kSpecialMoveLook, Key::Digit3, "special move explained");
}

} // namespace

Object& addRulesPopup(Object& canvas) {
    struct Topic {
        const char* title;
        void (*fill)(Object&);
    };
    // Fewer entries than kPageCount would still compile and leave a null fill to be called below;
    // more would not compile.
    static constexpr Topic kTopics[kPageCount]{{"footwork", addMoving},
                                               {"punches and kicks", addAttacks},
                                               {"finishers", addFinishers},
                                               {"defence", addDefence},
                                               {"meters", addMeters}};

    Object& popup = kit::popup(canvas, "Rules", "how to fight", {.size = {944, 608}});
    auto& rules = popup.add<Rules>();
    kit::closeButton(popup, withClick(HANDLER(rules, Close)));
    for (int index = 0; index < kPageCount; ++index) {
        Object& page = kit::group(popup, "Rule" + std::to_string(index + 1), {0, -8});
        kit::label(page, kTopics[index].title, {.at = {0, 196}, .size = {kRowWidth, 0}, .style = theme::Heading});
        kTopics[index].fill(page);
        // Each page carries its own dots with its own one lit, so they need no update when the
        // page turns. The page's -8 and the -228 here add up to -236, level with the arrows.
        for (int dot = 0; dot < kPageCount; ++dot) {
            kit::disc(page, "Dot", {28 * float(dot - kMiddlePage), -228}, 14, dot == index ? theme::Cyan : theme::Line);
        }
        rules.rules.push_back(page);
    }
    rules.prev = kit::iconButton(popup, "left", {.at = {-144, -236}}, withClick(HANDLER(rules, previous)));
    rules.next =
        kit::iconButton(popup, "right", {.at = {144, -236}, .look = kit::Primary}, withClick(HANDLER(rules, Next)));
    popup.hide();
    return popup;
}

} // namespace ib
