// One node of the map, in its three looks: locked, next to play, and won.
#include "scenes/map/map_scene.h"

#include "menus/level_nodes.h"
#include "scenes/kit/kit.h"
#include "scenes/map/chapters.h"

namespace ib {
namespace {

// Builds a level's marker as a small tree: a locked group beside an unlocked group, and inside the
// latter an unplayed and a played group. addLevelNode creates the groups first and stores them in
// Leveldetails, because the look builders reach them through it. Either the plain or the boss
// builder then fills every look at once, so a change of state only has to show or hide groups.
constexpr float kNodeSize = 64;
constexpr float kBossSize = 108;

// The corner radius follows the size, about 18.6 for a plate of 64, so plates of different sizes
// keep one shape. The plate is returned so that the unplayed looks can replace the drop shadow
// with an amber glow.
Image& addPlate(Object& look, float size, Color fill, Color edge) {
    Image& plate = kit::block(look, "Plate", {{}, Vec2(size)}, fill);
    plate.corners = Vec4(size * 0.29f);
    plate.gradient = Image::Gradient{.end = rgb(0x9098a8)};
    plate.edge = {3, edge};
    plate.shadow = {10, {0, 0, 0, 0.7f}, {0, -4}};
    return plate;
}

void addNumber(Object& look, int level, Color color) {
    kit::text(look, "Number", std::to_string(level),
              {.size = {56, 0}, .style = theme::Strong, .color = color, .fontSize = 28});
}

void addPlainLooks(Leveldetails& node, int level, Color color) {
    addPlate(*node.Lockedobj, kNodeSize - 8, theme::Steel, glm::mix(color, theme::Steel, 0.6f));
    kit::icon(*node.Lockedobj, "lock", {0, 11}, 16, theme::Muted);
    kit::text(*node.Lockedobj, "Number", std::to_string(level),
              {.at = {0, -10}, .size = {48, 0}, .style = theme::Caption});

    addPlate(*node.Notplayerobj, kNodeSize + 8, theme::Amber, kWhite).shadow = {24, withAlpha(theme::Amber, 0.8f)};
    addNumber(*node.Notplayerobj, level, theme::Night);
    addPlate(*node.Playedobj, kNodeSize, glm::mix(color, theme::Steel, 0.62f), color);
    addNumber(*node.Playedobj, level, theme::Bright);
    node.Stars = kit::stars(*node.Playedobj, {0, -36}, 3, 24);
}

/// The boss's portrait, with its level on a corner and its power underneath.
Image& addBossFace(Leveldetails& node, Object& look, int level, Color edge) {
    // Six less than the plate of 108, which leaves 3 units of it visible on each side, the width
    // of its edge.
    Image& portrait = kit::picture(look, "Boss", nullptr, {{}, Vec2(kBossSize - 6)});
    portrait.corners = Vec4((kBossSize - 6) * 0.29f);
    portrait.mirrored = true;
    // addBossLooks builds the locked face first, so entry 0 here and in Powervaluetxt is the
    // locked one and entry 1 the unlocked one. Both start without content.
    node.Robotimg.push_back(portrait);

    Image& badge = kit::disc(look, "Badge", {-48, 44}, 36, theme::Night);
    badge.edge = {2, edge};
    kit::text(badge.object(), "Number", std::to_string(level),
              {.size = {32, 0}, .style = theme::Strong, .fontSize = 18});
    Image& strip = kit::block(look, "Power", {{0, -56}, {100, 26}}, theme::Night);
    strip.slant = theme::Slant;
    strip.edge = {2, edge};
    kit::icon(strip.object(), "punch", {-33, 0}, 16, edge);
    node.Powervaluetxt.push_back(kit::text(strip.object(), "Figure", "",
                                           {.at = {10, 0}, .size = {64, 0}, .style = theme::Strong, .fontSize = 18}));
    return portrait;
}

void addBossLooks(Leveldetails& node, int level) {
    const Color dull = glm::mix(theme::Red, theme::Steel, 0.35f);
    const Color ember = rgb(0x5a1c1c);
    addPlate(*node.Lockedobj, kBossSize, theme::Steel, dull);
    addBossFace(node, *node.Lockedobj, level, dull).color = rgb(0x80848c);
    kit::icon(*node.Lockedobj, "lock", {38, -26}, 24, theme::Bright);

    addPlate(*node.Notplayerobj, kBossSize + 6, ember, theme::Amber).shadow = {32, withAlpha(theme::Amber, 0.9f)};
    addPlate(*node.Playedobj, kBossSize, ember, theme::Red);
    // One face serves both unlocked looks. It hangs on their common parent, so it stays when one
    // plate gives way to the other, and the pulse on Notplayerobj leaves it still.
    addBossFace(node, *node.Unlockedobj, level, theme::Red);
    // Clear of the power strip, whose lower edge is at -56 - 13 = -69.
    node.Stars = kit::stars(*node.Playedobj, {0, -82}, 3, 24);
}

} // namespace

Object& addLevelNode(Object& chapter, int level) {
    // The name is looked up: buildMapScene finds the first node as "Level1" for the tour.
    Object& object = kit::group(chapter, fmt::format("Level{}", level));
    auto& node = object.add<Leveldetails>();
    node.isBosslevel = Levelshandler::isBossLevel(level);
    node.Lockedobj = kit::group(object, "Locked");
    node.Unlockedobj = kit::group(object, "Unlocked");
    node.Notplayerobj = kit::group(*node.Unlockedobj, "Unplayed");
    node.Playedobj = kit::group(*node.Unlockedobj, "Played");
    node.Unlockedobj->hide();

    if (node.isBosslevel) {
        addBossLooks(node, level);
    } else {
        addPlainLooks(node, level, chapters()[Levelshandler::chapterOf(level)].color);
    }
    kit::pulse(*node.Notplayerobj, 0.06f);
    Button& button =
        kit::tappable(object, Vec2(node.isBosslevel ? kBossSize : kNodeSize + 16), HANDLER(node, ClickedonThislevel));
    // Decided once, when the node is built. Locked nodes lose only the feedback; their handler
    // stays attached.
    button.feedback = level <= Levelshandler::highestUnlocked();
    return object;
}

} // namespace ib
