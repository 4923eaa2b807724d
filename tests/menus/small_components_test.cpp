// The components that no scene of the player's uses.
#include "menus/level_map.h"
#include "menus/level_select.h"
#include "menus/menu_helpers.h"
#include "menus/paged_levels.h"
#include "platform/ui/control.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "support/engine_test.h"

namespace ib::test {
namespace {

using SmallComponents = EngineTest;

// Fitting has to start from the designed size and text. Starting from its own last result would
// shrink the text again at the second showing, or break it at another space.
TEST_F(SmallComponents, ATextIsFittedFromItsDesignedSizeAtEveryShowing) {
    struct Case {
        std::string text;
        float size;
        float fitted;
        std::string broken;
    };
    // Ten Cyrillic letters take twenty bytes in UTF-8 and still keep size 30, while eleven Latin
    // characters drop to 29, so length is counted in characters, not bytes. "AB CD EF" breaks at
    // its last space only, and the text whose one space follows the first letter is not broken.
    const Case cases[] = {
        {"ЖЖЖЖЖЖЖЖЖЖ", 30, 30, "ЖЖЖЖЖЖЖЖЖЖ"},
        {"A BCDEFGHIJ", 30, 29, "A BCDEFGHIJ"},
        {"AB CD EF", 30, 30, "AB CD\nEF"},
        {std::string(60, 'x'), 10, 6, std::string(60, 'x')},
    };
    for (const Case& next : cases) {
        Object& object = world().add("Label");
        // Hidden before the component is added, so that the first setShown below is a real
        // showing.
        object.hide();
        auto& text = object.add<Text3D>();
        text.text = next.text;
        text.fontSize = next.size;
        object.add<Textmeshsize>().Requrienextline = true;
        for (const bool shown : {true, false, true}) object.setShown(shown);
        EXPECT_EQ(text.fontSize, next.fitted) << next.text;
        EXPECT_EQ(text.text, next.broken);
    }
}

TEST_F(SmallComponents, APageNumbersItsUnlockedNodesAndLocksTheRest) {
    Levelshandler::Totalunlocked = 2;
    // A single digit covers level 1 alone: its first two stars are opaque and the third is faded
    // to 0.2.
    prefs().setText("Levelsstarscontainer", "2");
    Object& object = world().add("Page");
    auto& page = object.add<Assingleveldetails>();
    int selections = 0;
    page.onMessage("Selectedlevel", [&] { ++selections; });
    std::vector<Setleveldetails*> nodes;
    for (int i = 0; i < 4; ++i) {
        Object& child = object.addChild("Node");
        auto& node = child.add<Setleveldetails>();
        node._thisbutton = child.add<Button>();
        node.Lockobj = child.addChild("Lock");
        node.Currenticon = child.addChild("Current");
        for (int star = 0; star < 3; ++star) node.Stars.push_back(child.addChild("Star").add<Image>());
        node.Resetvalues();
        page.Levelobjs.push_back(child);
        nodes.push_back(&node);
    }
    page.Setleveldetailsnow();

    EXPECT_EQ(page.Disablecount, 2);
    // Levelnumber counts from 0, but the level that a click selects counts from 1, so the node at
    // index 1 selects level 2.
    EXPECT_EQ(nodes[3]->Levelnumber, 3);
    EXPECT_EQ(nodes[0]->Stars[1]->color.a, 1);
    EXPECT_FLOAT_EQ(nodes[0]->Stars[2]->color.a, 0.2f);
    EXPECT_TRUE(nodes[1]->Currenticon->isShown());
    EXPECT_TRUE(nodes[2]->Lockobj->isShown());

    nodes[1]->_thisbutton->onClick.call();
    EXPECT_EQ(Selectlevel::Selectedlevelbyuser, 2);
    // Clickedlevel takes its number from the name of its object. Its message reaches the page
    // above it, as the node's does, which makes two selections.
    object.addChild("Level12").add<Clickedlevel>().OnPointerUp();
    EXPECT_EQ(Selectlevel::Selectedlevelbyuser, 12);
    EXPECT_EQ(selections, 2);
}

TEST_F(SmallComponents, ADelayedPieceArrivesOnceItsTimeIsUp) {
    int pieces = 0;
    world().build([&] {
        auto& spawner = world().add("Spawner").add<Instancelevelobj>();
        spawner.piece = [&](Object&) { ++pieces; };
        spawner.Isdelay = true;
    });
    // The two waits bracket the delay: nothing after 1.9 seconds, one piece by 2.1.
    wait(1.9f);
    EXPECT_EQ(pieces, 0);
    wait(0.2f);
    EXPECT_EQ(pieces, 1);
}

TEST_F(SmallComponents, ADisplayIsPlacedByItsCreatorsRole) {
    Object& holder = world().add("Holder");
    // The role is a pointer to a member flag, so one function can make a creator for each role.
    const auto create = [&](bool Instanceobject::*role) -> Instanceobject& {
        Instanceobject* creator = nullptr;
        world().build([&] {
            creator = &holder.addChild("Creator", {3, 0, 0}).add<Instanceobject>();
            creator->*role = true;
            // The scale of 2 differs from the default, so that the last check can tell whether the
            // role resets it to 1.
            creator->_Prefab = [](Object& display) { display.addChild("Model").localScale = Vec3(2); };
        });
        frames();
        EXPECT_EQ(creator->obj->parent(), &creator->object());
        EXPECT_EQ(creator->obj->position().x, 3);
        return *creator;
    };
    // Ingame takes the creator itself out of its holder; the display stays below the creator, as
    // checked above for each role.
    EXPECT_EQ(create(&Instanceobject::Ingame).object().parent(), nullptr);
    EXPECT_FALSE(create(&Instanceobject::Ischild).obj->isActive());
    EXPECT_EQ(create(&Instanceobject::Isdailychallenge).obj->child(0).localScale, Vec3(1));
}

} // namespace
} // namespace ib::test
