/*
 * Assembles an arena scene in two steps: a prepare callback for the stage, and a build callback
 * that makes the stage, the HUD and the versus page. The fight's objects hang under one hidden
 * group, which the versus page receives so that it can be swapped in.
 */
#include "scenes/arena/arena_scene.h"

#include "fight/fight_camera.h"
#include "match/match_controller.h"
#include "platform/core/world.h"
#include "scenes/arena/arena_parts.h"
#include "scenes/arena/fight_hud.h"
#include "scenes/camera_fit.h"
#include "scenes/fight_stage.h"
#include "scenes/guides.h"
#include "scenes/shell_parts.h"

namespace ib {

namespace {

void buildArenaScene(int arena) {
    addPageStack();
    Leveltarget& match = buildFightStage(arena);
    Object& inGame = world().add("Ingameset");
    inGame.hide();
    // Under this group the camera is hidden and shown together with the HUD.
    match.Maincam->rig().setParent(&inGame);
    auto& camera = *match.Maincam->object().get<Camera>();
    fitToCanvas(camera, camera.fieldOfView);
    match.Maincam->clearOfControls = fightControlsReach();
    const FightHud hud = buildFightHud(inGame);
    Versuspage& versus = buildVersusPage(match, inGame, arena);
    // Both first-run guides lead to the first arena.
    if (arena == 0) {
        addTutorial(hud, match);
        addArenaTour(versus);
    }
}

} // namespace

SceneDefinition arenaScene(int arena) {
    return {.build = [arena] { buildArenaScene(arena); }, .prepare = [arena] { return prepareFightStage(arena); }};
}

} // namespace ib
