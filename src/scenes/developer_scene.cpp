/*
 * Builds a plain picker screen on which a robot and a mode are chosen for the player and for the
 * opponent. `buildDeveloperScene` creates the canvas and its `Playerselection`, then `addSide`
 * runs once for each side and wires that side's controls to the controller. The portraits and
 * `Selectionsetup` must be in place before `addSide` runs, since it reads both.
 */
#include "scenes/developer_scene.h"

#include "art/robots.h"
#include "menus/developer_screen.h"
#include "scenes/kit/kit.h"
#include "scenes/robot_pictures.h"
#include "scenes/shell_parts.h"
#include "shell/robot_slot.h"

namespace ib {
namespace {

void addSide(Playerselection& screen, bool isPlayer) {
    Object& side = kit::group(*screen.Selectionsetup, "Side", {isPlayer ? -320 : 320, 0});
    (isPlayer ? screen.Playerimg : screen.AIplayerimg) =
        kit::framedPicture(side, "Chosen", nullptr, {{0, 224}, {192, 192}}, isPlayer ? theme::Cyan : theme::Red);

    Object& modes = kit::row(side, "Modes", {0, 80}, 136);
    for (int mode = 0; mode < kModeCount; ++mode) {
        Image& mark = kit::block(modes, "Mode", {{}, {120, 56}}, kWhite);
        kit::text(mark.object(), "Mark", markOfMode(mode),
                  {.size = {112, 0}, .style = theme::Strong, .color = theme::Night});
        // The marks are stored in mode order, so a mark's index in its list equals the mode that
        // its handler passes on.
        kit::tappable(mark.object(), mark.size,
                      isPlayer ? HANDLER_WITH(screen, Playermode, mode) : HANDLER_WITH(screen, AIplayermode, mode));
        (isPlayer ? screen.Playermodeobj : screen.AIplayermodeobj).push_back(mark);
    }

    Object& grid = kit::group(side, "Robots", {0, -112});
    grid.add<GridLayout>(Vec2(96), 5).centred = true;
    // Handlers count robots from 1 and the pictures from 0: the third portrait is
    // `PlayerImages.at(2)` and selects number 3.
    for (int number = 1; number <= kRobotCount; ++number) {
        Image& portrait = kit::picture(grid, "Robot", screen.PlayerImages.at(number - 1), {{}, Vec2(88)});
        kit::tappable(portrait.object(), portrait.size,
                      isPlayer ? HANDLER_WITH(screen, SelectPlayer, number)
                               : HANDLER_WITH(screen, SelectAIPlayer, number));
    }
}

void buildDeveloperScene() {
    Object& canvas = addCanvas("Robot picker");
    auto& screen = canvas.add<Playerselection>();
    for (int robot = 0; robot < kRobotCount; ++robot)
        screen.PlayerImages.push_back(art::robotPortrait(slotOf(robot, 0)));
    kit::backdrop(canvas);
    screen.Selectionsetup = kit::group(canvas, "Selectionsetup");
    addSide(screen, true);
    addSide(screen, false);
    screen.Playbtn = kit::button(*screen.Selectionsetup, "play", {.at = {0, -304}, .look = kit::Primary},
                                 HANDLER(screen, GotoIngame))
                         .object();
    // The scene opens without its play button, though the button is already wired to `GotoIngame`.
    screen.Playbtn->hide();
    screen.Loadingsetup = addLoadingSet();
}

} // namespace

SceneDefinition developerScene() {
    return {buildDeveloperScene};
}

} // namespace ib
