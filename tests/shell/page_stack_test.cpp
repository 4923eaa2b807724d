/*
 * Checks that the back key closes open pages from the top down, that it is ignored in some states,
 * and that the loader paces and reports a scene load. The fixture builds a world with a back
 * controller and a map scene whose load takes several empty steps, so a load stays under way long
 * enough to be observed. Tests open pages as plain objects, run frames to let the controller
 * react, and then read the page list, the objects' visibility or the scene state.
 */
#include "shell/page_stack.h"

#include "platform/ui/text.h"
#include "shell/loading_screen.h"
#include "shell/scene_loader.h"
#include "shell/wallet.h"
#include "support/engine_test.h"

namespace ib::test {
namespace {

using testing::ElementsAre;

class PageStack : public EngineTest {
protected:
    PageStack() {
        world().build([this] { world().add("Controller").add<BackNavController>().tintImage = tint; });
        scenes().define(Scenenames::Levelselection,
                        {.build = [] {}, .prepare = [] { return SceneDefinition::Steps(8, [] {}); }});
    }

    static Object& open(std::string name) { return world().add(std::move(name)).add<Page>().object(); }
    void pressBack() {
        input().pressKey(Key::Escape);
        frames();
    }

    // This initializer runs after EngineTest has created the engine and before the fixture's own
    // constructor body, which hands the object to the controller.
    Object& tint = world().add("Tint");
};

TEST_F(PageStack, TheBackKeyClosesPagesFromTheTop) {
    Object &garage = open("Garage"), &prompt = open("Prompt");
    // Hiding and showing the lower page must neither list it twice nor lift it above Prompt.
    garage.hide();
    garage.show();
    EXPECT_THAT(BackNavController::openPages(), ElementsAre("Garage", "Prompt"));

    pressBack();
    // The tint has to go together with Prompt, although Garage is still open beneath it.
    EXPECT_FALSE(prompt.isShown() || tint.isShown());
    EXPECT_TRUE(garage.isShown());
    pressBack();
    EXPECT_FALSE(garage.isShown());
    EXPECT_EQ(BackNavController::pageNavigationStr, "");
}

TEST_F(PageStack, TheBackKeyRestsDuringTheTourAndWhileLoading) {
    Object& page = open("Garage");
    prefs().setFlag(storeManager::Showcharhelp, false);
    pressBack();
    prefs().setFlag(storeManager::Showcharhelp, true);

    Object& loadingScreen = world().add("Loading").add<PanelLoading>().object();
    pressBack();
    loadingScreen.hide();

    loadScene(Scenenames::Levelselection);
    pressBack();
    // One check covers all three presses, because a page closed by an earlier one would still be
    // closed here.
    EXPECT_TRUE(page.isShown());
}

TEST_F(PageStack, ClosingAResultPageLeadsToTheMap) {
    world().add("Loader").add<AsyncLoading>();
    open("LevelComNew");
    pressBack();
    wait(0.4f);
    // The load does not begin at once: 25 frames after the key went down, one from pressBack and
    // 24 from the wait, none is running yet.
    EXPECT_FALSE(scenes().isLoading());
    wait(0.2f + float(AsyncLoading::kShortestLoadSeconds));
    EXPECT_EQ(scenes().currentName(), Scenenames::Levelselection);
}

TEST_F(PageStack, TheLoaderCountsUpToItsLimitAndThenHidesItsLabel) {
    auto& loader = world().add("Loader").add<AsyncLoading>();
    // The loop below reads the label until the load is over, so the loader must survive the change
    // of scene.
    loader.object().keepAcrossScenes();
    loader.loadingText = loader.object().addChild("Label").add<Text>();

    // Nine steps that take a frame each: without a shortest time the count would flash past in a sixth of a second.
    loadScene(Scenenames::Levelselection, 0.5f);
    int framesCounted = 0, highest = 0;
    while (scenes().isLoading()) {
        frames();
        const std::string& text = loader.loadingText->text;
        // An empty label has to be skipped before std::stoi, which throws on text without a
        // number.
        if (!loader.loadingText->object().isShown() || text.empty()) continue;
        ++framesCounted;
        highest = std::max(highest, std::stoi(text));
    }
    // The limit of 0.5 caps the count at 50; the lower bound lets the last value shown fall
    // somewhat short of it.
    EXPECT_THAT(highest, testing::AllOf(testing::Ge(40), testing::Le(50)));
    // The 0.05 s of slack is three frames, for those in which the label shows no number.
    EXPECT_GE(framesCounted * kFrame, AsyncLoading::kShortestLoadSeconds - 0.05);
    EXPECT_FALSE(loader.loadingText->object().isShown());
    // The limit given to loadScene must hold for that load alone.
    EXPECT_EQ(loader.progressLimit, AsyncLoading::defaultProgressLimit);
}

} // namespace
} // namespace ib::test
