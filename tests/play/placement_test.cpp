// Every component of the game sits in at least one of its scenes, so that a player can come upon it.
#include "menus/menu_helpers.h"
#include "menus/paged_levels.h"
#include "online/friends.h"
#include "scenes/start/start_scenes.h"
#include "services/ad_facade.h"
#include "services/exit_page.h"
#include "services/icon_looks.h"
#include "shell/object_helpers.h"
#include "shell/page_animations.h"
#include "shell/scene_effects.h"
#include "shell/screen_fitting.h"
#include "shell/star_rating.h"
#include "support/play_test.h"

#include <typeindex>

namespace ib::test {
namespace {

using Placement = PlayTest;

template <class T>
std::pair<const char*, std::type_index> entry(const char* name) {
    return {name, std::type_index(typeid(T))};
}

TEST_F(Placement, EveryListedComponentSitsInSomeScene) {
    // Left to their tests: the gyroscope's head, which a desktop cannot move, and the older paged level view, which
    // the map's nodes replace.
    const std::vector<std::pair<const char*, std::type_index>> listed{
        entry<RatePopup>("RatePopup"),
        entry<UIResolutionSet>("UIResolutionSet"),
        entry<adjustToScreen>("adjustToScreen"),
        entry<Dontdestroythisobj>("Dontdestroythisobj"),
        entry<DeleteOnStart>("DeleteOnStart"),
        entry<OnClickCall>("OnClickCall"),
        entry<DragWindow>("DragWindow"),
        entry<ArrowPanelAnimation>("ArrowPanelAnimation"),
        entry<Canvashandler>("Canvashandler"),
        entry<Menuanimplay>("Menuanimplay"),
        entry<Introwordanim>("Introwordanim"),
        entry<LoopingPath>("LoopingPath"),
        entry<fanRotate>("fanRotate"),
        entry<ButtonEffect>("ButtonEffect"),
        entry<ClickButtonEffect>("ClickButtonEffect"),
        entry<BgColorChanger>("BgColorChanger"),
        entry<LookAtCam>("LookAtCam"),
        entry<Snapshotcontroller>("Snapshotcontroller"),
        entry<Trailenablenow>("Trailenablenow"),
        entry<Clickedlevel>("Clickedlevel"),
        entry<Textmeshsize>("Textmeshsize"),
        entry<FriendListJoinServer>("FriendListJoinServer"),
        entry<LBFriendPrefab>("LBFriendPrefab"),
        entry<friendsList>("friendsList"),
        entry<NewBannerHandler>("NewBannerHandler"),
        entry<ExitPageImage>("ExitPageImage"),
        entry<Moregamespopup>("Moregamespopup"),
        entry<type1Script>("type1Script"),
        entry<type3Script>("type3Script"),
        entry<type4Script>("type4Script"),
    };

    // A configuration that lists another game, so that what promotes it is built too.
    options.game.engine.replacedAssets["data/allcommon.xml"] =
        R"(<gameconfigs><mpad need="false"/><gamedata st="0_0_34" gameversion="1.0" lcaddelay="1" lfaddelay="1"
           urlFB="" FolderLocation="http://127.0.0.1:1/"/><exitpopupimg linkto="" img=""/>
           <moregame packageID="org.maker.kite"/></gameconfigs>)";
    preset("UserName", "Tester");
    preset("Showtutorial", "true");
    preset("Showcharhelp", "true");
    options.game.networkReachable = true;
    start();
    waitForScene(kSplashScene);
    std::set<std::type_index> placed;
    const auto look = [&] {
        for (const Component* component : world().root().allBelow<Component>()) placed.emplace(typeid(*component));
    };
    look();
    for (const std::string& scene : scenes().names()) {
        if (scene == kFirstScene) continue;
        // Right after the build, before anything that a first frame removes is gone.
        driver->loadScene(scene);
        look();
        wait(1);
        look();
    }
    for (const auto& [name, type] : listed) EXPECT_TRUE(placed.contains(type)) << name << " is in no scene";
}

} // namespace
} // namespace ib::test
