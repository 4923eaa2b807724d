/*
 * Registers the scenes by name and then asks for the first one. All but the first pass through the
 * local define(), which wraps a scene's build function so that a loader is made ahead of the
 * scene's own objects.
 */
#include "scenes/scenes.h"

#include "art/arenas.h"
#include "menus/developer_screen.h"
#include "scenes/accounts/name_entry_scene.h"
#include "scenes/arena/arena_scene.h"
#include "scenes/developer_scene.h"
#include "scenes/map/map_scene.h"
#include "scenes/menu/menu_scene.h"
#include "scenes/online/online_pages.h"
#include "scenes/shell_parts.h"
#include "scenes/start/start_scenes.h"
#include "shell/scene_loader.h"

namespace ib {
namespace {

static_assert(kArenaCount == kArenaFiles, "each arena scene is built from one of the art's arenas, and each has one");

/// The loader comes first, so that a scene's objects find it as they are created.
void define(std::string name, SceneDefinition scene) {
    // The capture moves the original build out before the wrapper is assigned to the same member,
    // so the wrapper owns the function it calls.
    scene.build = [build = std::move(scene.build)] {
        addSceneLoader();
        build();
    };
    scenes().define(std::move(name), std::move(scene));
}

} // namespace

void defineScenes() {
    scenes().define(kFirstScene, firstScene());
    define(kSplashScene, splashScene());
    define(Scenenames::Title, titleScene());
    define(Scenenames::NameEntry, nameEntryScene());
    // Arenas are built by index from 0 but named from 1: index 0 becomes Scenenames::arena(1).
    for (int arena = 0; arena < kArenaCount; ++arena) define(Scenenames::arena(arena + 1), arenaScene(arena));
    for (const char* name : {Scenenames::OnlineArena, Scenenames::FriendArena}) define(name, onlineArenaScene());
    define(Scenenames::Menupage, menuScene());
    define(Scenenames::Levelselection, mapScene());
    define(kDeveloperScene, developerScene());
    define(Playerselection::kArenaScene, arenaScene(1));

    // Comes last, when the names are all defined.
    scenes().load(kFirstScene);
}

} // namespace ib
