// The garage: the grid of robots on the left, the carousel in the middle, the shown robot's figures on the right.
#include "scenes/menu/menu_scene.h"

#include "art/robots.h"
#include "menus/garage.h"
#include "menus/main_menu.h"
#include "menus/menu_helpers.h"
#include "menus/robot_display.h"
#include "menus/wait_timer.h"
#include "scenes/live_text.h"
#include "scenes/menu/garage_table.h"
#include "scenes/robot_pictures.h"
#include "shell/localisation.h"
#include "shell/menu_audio.h"
#include "shell/robot_slot.h"
#include "shell/wallet.h"

namespace ib {
namespace {

constexpr Vec2 kPanelSize{304, 576};
// The distance from the screen edge to a side panel's centre: one margin plus half the width, 152.
constexpr float kPanelInset = theme::Margin + kPanelSize.x / 2;
constexpr float kPanelY = -40;
constexpr Vec2 kActionSize{304, 64};

/// A group that the page slides in from one side, and the panel that it carries.
Object& addSidePanel(UpgradePage& garage, Vec2 edge, float restX) {
    // The group starts shifted by kOutsideX towards its own edge. Its place in Allobjs follows the
    // build order, grid first and figures second, so code that goes by index depends on addGrid
    // running before addStats.
    Object& slider = kit::group(kit::anchor(garage.object(), edge), "Slider", {edge.x * UpgradePage::kOutsideX, 0});
    garage.Allobjs.push_back(slider);
    // The minus sign turns the inset inwards from either edge. Taking restX off cancels the place
    // where the slider comes to rest: a slider resting at restX leaves the panel exactly
    // kPanelInset from the edge.
    const Vec2 at{-edge.x * kPanelInset - restX, kPanelY};
    // Solid: the hangar's wall screens would show through behind the figures.
    return kit::panel(slider, "Panel", {at, kPanelSize, kit::Surface::Raised}).object();
}

/// One mark a mode, lit when that slot is owned.
void addOwnedMarks(UpgradePage& garage, Object& cell, int robot) {
    // The marks are 24 apart with mode 1 in the middle: mode 0 lies at x -24, mode 1 at 0 and mode
    // 2 at 24.
    for (int mode = 0; mode < kModeCount; ++mode) {
        Image& mark = kit::block(cell, "Owned", {{float(mode - 1) * 24, -41}, {20, 6}}, theme::Line);
        mark.slant = theme::Slant;
        // The slot is worked out now and captured by value, since the loop moves on. The slot that
        // the event carries is ignored: a mark looks up its own ownership again whenever
        // slotChecked fires, so a purchase shows at the next event.
        garage.slotChecked.subscribe(mark, [&mark, slot = slotOf(robot, mode)](int) {
            mark.color = kOwnedRobots.has(slot) ? theme::Cyan : theme::Line;
        });
    }
}

// Builds one cell, which stands for a robot in all its modes. The glow takes its colour from mode
// 0, while the marks and the outline follow slotChecked.
void addGridButton(UpgradePage& garage, Object& grid, int robot) {
    constexpr Vec2 kSize{88, 102};
    Image& cell = kit::panel(grid, "Robot", {.size = kSize, .surface = kit::Surface::Inset});
    Object& object = cell.object();
    kit::glow(object, {{0, 8}, {88, 88}}, withAlpha(art::robotAccent(slotOf(robot, 0)), 0.3f));
    kit::picture(object, "Image", nullptr, {{0, 6}, {82, 82}});
    addOwnedMarks(garage, object, robot);
    // The edge is copied as it is at build time, so that the cell can return to it when another
    // robot is checked. Comparing robots rather than slots keeps the same cell outlined while the
    // player steps through one robot's modes.
    garage.slotChecked.subscribe(cell, [&cell, robot, plain = cell.edge](int slot) {
        cell.edge = robotOfSlot(slot) == robot ? Image::Edge{3, theme::Amber} : plain;
    });
    auto& button = object.add<Selectcharacter>();
    kit::tappable(object, kSize, HANDLER(button, Buttonaction));
}

// Adds the cells in robot order, so their order under the list's content follows the robot
// numbers. That content is shared: the page keeps it as _Roboparentobj, and the caller hands the
// same object to the carousel.
Object& addGrid(UpgradePage& garage) {
    Object& panel = addSidePanel(garage, kit::Left, UpgradePage::kPanelX);
    // Three cells of 96 fill the width of 288 exactly, and the height of 560 shows five rows of
    // 112. A cell is 88 by 102, which leaves gaps of 8 and 10.
    Object& grid = *kit::scrollList(panel, "Robot grid", {{}, {288, 560}}, {96, 112}, 3).content;
    for (int robot = 0; robot < kRobotCount; ++robot) addGridButton(garage, grid, robot);
    garage._Roboparentobj = grid;
    return grid;
}

// Builds one row and returns the group that holds its moving parts. The fill goes in first and the
// figure second, so code that finds them by position relies on this order.
Object& addStatBar(Object& panel, const char* key, int row) {
    constexpr Vec2 kTrack{256, 12};
    // Rows go down by 58: row 0 is at 116 and row 6 at -232. The last track, 18 lower at -250,
    // still lies within the panel, whose bottom is at -288.
    const float y = 116 - 58 * float(row);
    kit::label(panel, key, {.at = {-128, y + 6}, .size = {196, 0}, .style = theme::Caption, .align = Align::Left});
    Image& fill = kit::bar(panel, "Track", {{0, y - 18}, kTrack});
    Object& bar = kit::group(panel, fmt::format("{} bar", key), {0, y});
    // The bar is built under the panel, in the panel's coordinates, and its fill then moves under
    // the group, where the returned object can reach it together with the figure.
    fill.object().setParent(&bar);
    kit::text(bar, "Figure", "", {.at = {128, 7}, .size = {60, 0}, .style = theme::Strong, .align = Align::Right});
    return bar;
}

void addStats(UpgradePage& garage) {
    Object& panel = addSidePanel(garage, kit::Right, 0);
    garage.Selectedclickedcharimg = kit::framedPicture(panel, "Portrait", nullptr, {{-80, 216}, {96, 96}}, theme::Cyan);
    kit::label(panel, "health", {.at = {-16, 242}, .size = {144, 0}, .style = theme::Caption, .align = Align::Left});
    Text& health = kit::text(
        panel, "Health", "",
        {.at = {-16, 204}, .size = {144, 0}, .style = theme::Title, .align = Align::Left, .color = theme::Cyan});
    // The health comes straight from the slot that the event carries, so the text stays empty
    // until slotChecked first fires.
    garage.slotChecked.subscribe(health, [&health](int slot) { health.text = std::to_string(healthOfSlot(slot)); });
    kit::divider(panel, {0, 152}, 272);

    garage.strengthBars = addStatBar(panel, "strength", 0);
    garage.strikeAttackBars = addStatBar(panel, "strike attack", 1);
    garage.criticalDamageBars = addStatBar(panel, "critical damage", 2);
    garage.weightBars = addStatBar(panel, "weight", 3);
    garage.toughnessBars = addStatBar(panel, "toughness", 4);
    garage.shieldBars = addStatBar(panel, "shield", 5);
    garage.speedBars = addStatBar(panel, "speed", 6);
}

/// The carousel does not exist until the scene is created.
void addStepButton(Object& page, const char* icon, float x, const char* name, void (Enablecharacters::*step)(),
                   int endSlot) {
    // The step is a pointer to a member function, so one builder serves both directions.
    // Enablecharacters::obj is looked up at the tap and not when the button is made.
    Button& button = kit::iconButton(page, icon, {.at = {x, -24}}, {name, [step] {
                                                                        (*Enablecharacters::obj.*step)();
                                                                        playClick();
                                                                    }});
    // Each button goes dead at its own end of the row: the left one at slot 0, the right one at
    // kSlotCount - 1. This keeps a tap from stepping past the first or last slot.
    button.object().add<WhileShown>(
        [&button, endSlot] { button.interactable = Enablecharacters::Upgragdecharacterindex != endSlot; });
}

/// A price that the wallet cannot meet dims its button, and so does a share unlock on its way.
void dimWhenShort(Button& button, const std::vector<int>& prices) {
    // The price list is captured by reference, so it must outlive the button, and later changes to
    // it count. It needs an entry for every slot by the time the button is shown, because at()
    // throws on a missing one.
    button.object().add<WhileShown>([&button, &prices] {
        // While Ischanged is set the button keeps its last state.
        if (Enablecharacters::obj->Ischanged) return;
        button.interactable = !UpgradePage::mee->isShareUnlockRunning() &&
                              storeManager::getGold() >= prices.at(Enablecharacters::Upgragdecharacterindex);
    });
}

// The offers are stacked above the buy button without touching: buy covers y -32 to 32, the share
// button 44 to 100 and the video button 108 to 164.
void addOffer(UpgradePage& garage, Object& actions) {
    const auto buy = kit::priceButton(actions, "buy", {.size = kActionSize, .look = kit::Primary, .icon = "coin"},
                                      HANDLER(garage, Purchasecharacter));
    garage.Buybtn = buy.button.object();
    garage.RoboPriceTxt = buy.price;
    dimWhenShort(buy.button, garage.RoboCost);
    garage.Robogempricetext = kit::chip(actions, "Diamond price", "diamond", {-220, 0}, 112);
    // The chip call yields its text, so the parent is taken to get the whole plate, price and icon
    // together.
    garage.Buy_Gembtn = garage.Robogempricetext->object().parent();
    garage.Sharebtnobj = kit::button(actions, "share to unlock", {.at = {0, 72}, .size = {304, 56}, .icon = "share"},
                                     HANDLER(garage, Unlockcharacterthroughshare))
                             .object();

    const auto video = kit::priceButton(actions, "watch video", {.at = {0, 136}, .size = {304, 56}, .icon = "coin"},
                                        HANDLER(garage, Watchvideclickedevent));
    garage._Watchvideobtn = video.button.object();
    garage.Assignrewardtext = video.price;
    garage.Videorewardamount = {250, 500, 1000};
}

// The skip button takes the buy button's exact place, and the wait panel, from y 44 to 92, covers
// part of the share button's. The two sets are therefore alternatives and must not be shown
// together.
void addWait(UpgradePage& garage, Object& actions) {
    const auto skip = kit::priceButton(actions, "skip", {.size = kActionSize, .look = kit::Primary, .icon = "coin"},
                                       HANDLER(garage, InstanceskipBuybtn));
    garage.Skipbtn = skip.button.object();
    garage.Instanceskippricetext = skip.price;
    dimWhenShort(skip.button, garage.Instanceupgradecost);

    Object& wait = kit::panel(actions, "Wait", {{0, 68}, {304, 48}, kit::Surface::Glass}).object();
    kit::icon(wait, "wrench", {-124, 0}, 24, theme::Cyan);
    kit::label(wait, "ready in", {.at = {-102, 0}, .size = {144, 0}, .style = theme::Caption, .align = Align::Left});
    wait.add<Skiptimer>().Timertext = kit::text(
        wait, "Timertext", "", {.at = {136, 0}, .size = {92, 0}, .style = theme::Number, .align = Align::Right});
    // The panel starts hidden and is reached through Skiptimerobj.
    wait.hide();
    garage.Skiptimerobj = wait;
}

void addActions(UpgradePage& garage) {
    Object& actions = kit::group(kit::anchor(garage.object(), kit::Bottom), "Actions", {0, 64});
    // Select, buy and skip all have the same size and no position of their own, so they lie on one
    // spot. One of them should be visible at a time.
    garage.Selectbtn = kit::button(actions, "select", {.size = kActionSize, .look = kit::Primary, .icon = "check"},
                                   HANDLER(garage, Selectclick))
                           .object();
    // As with the diamond price, the parent is the whole tag and not just its words.
    garage._Alreadyselectedobj = kit::tag(actions, "selected", {{0, 56}, {160, 28}}, theme::Green).object().parent();
    addOffer(garage, actions);
    addWait(garage, actions);
    kit::slideIn(actions, {0, -60}, 0.2f);
}

} // namespace

UpgradePage& addGaragePage(MenuScene& scene) {
    // The page expects the carousel to be created before it.
    Instanceobject& carousel = addCarousel();
    Object& page = kit::page(scene.pages, "Garagepage");
    auto& garage = page.add<UpgradePage>();
    // Run this once for a page: it appends to several tables, so a second run would leave a second
    // set of slots behind the first.
    readGarageTable(garage);
    garage._Allcharimgs = allRobotPortraits();
    // The camera and both sceneries come from addMenuStage, which must have run by now. Before it,
    // the two scenery pointers are null.
    garage._menucam = scene.menu._menucam;
    garage.Glowpatchobj = scene.garageScenery;
    garage.Bgobj = scene.menuScenery;

    kit::vignette(page);
    const kit::Header header = kit::header(page, "garage", HANDLER(garage, Close));
    garage.goldCount = kit::chip(header.right, "Gold", "coin", {-84, 0});
    garage.diamondsCount = kit::chip(header.right, "Diamonds", "diamond", {-236, 0}, 112);
    garage._Roboname = kit::text(kit::anchor(page, kit::Top), "Robot name", "",
                                 {.at = {0, -120}, .size = {560, 0}, .style = theme::Title, .fontSize = 34});
    // The carousel and the page work on the same grid, so a cell added or removed there affects
    // both.
    carousel._Assigntoall = addGrid(garage);
    addStats(garage);
    addStepButton(page, "left", -248, "Previousfunc", &Enablecharacters::Previousfunc, 0);
    addStepButton(page, "right", 248, "Nextfunc", &Enablecharacters::Nextfunc, kSlotCount - 1);
    addActions(garage);
    return garage;
}

} // namespace ib
