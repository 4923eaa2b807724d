// The daily challenge: the day's robot on its stage, and beside it the offer or the wait for the next.
#include "scenes/modes/mode_pages.h"

#include "art/arenas.h"
#include "menus/level_select.h"
#include "menus/main_menu.h"
#include "menus/menu_helpers.h"
#include "modes/daily_challenge.h"
#include "platform/graphics/camera.h"
#include "platform/storage/preferences.h"
#include "scenes/live_text.h"
#include "scenes/robot_display.h"
#include "shell/localisation.h"
#include "shell/robot_slot.h"
#include "shell/wallet.h"

namespace ib {
namespace {

// Builds the daily challenge in two halves: a side stage with the robots and its own camera, and a
// page with the card beside them. The card holds both the offer and the wait, on top of each
// other, and Dailychallengepage switches between them through the objects stored in its fields.
// The stage follows the same state, as its silhouette is tied to the timer panel. Callbacks set up
// for the stage use fields that the card fills in afterwards, so the whole page has to be built
// before they run.
constexpr int kFirstLevel = 111;
constexpr Vec2 kCardSize{480, 520};
constexpr float kInnerWidth = 416;

// Stands start hidden. The silhouette is brought out by its own watcher and the opponent by the
// page.
Object& addStand(Object& set, std::string name) {
    Object& stand = set.addChild(std::move(name), {0, -1, 0});
    stand.localRotation = fromEuler({0, 165, 0});
    stand.hide();
    return stand;
}

/// During the wait the next opponent stands there in the dark.
void addSilhouette(Object& set, Dailychallengepage& page) {
    Object& stand = addStand(set, "Next opponent");
    stand.tint = rgb(0x0a0a0a);
    Enablecharacters& display = addRobotDisplay(stand);
    // Marked as a daily challenge display before it is first shown.
    display.IsDailychallenge = true;
    // Sits on the set and not on the stand: a hidden stand would stop the watcher that has to show
    // it again.
    set.add<WhileShown>([&stand, &display, &page] {
        // Ends here while stand and timer agree, so the preference is read and a robot chosen only
        // when the wait begins or ends. The timer panel is made after the stage, in addWait, and
        // is looked up on each run.
        if (stand.isShown() == page._Timerobj->isShown()) return;
        const int level =
            std::min(prefs().getInt(storeManager::Dailychallengelevelnumber), Dailychallengepage::kLastLevel);
        // The level was held at kLastLevel, so a stored number beyond the last challenge still
        // yields a robot. The choice comes before the stand is shown, so the wrong shape never
        // flashes up.
        showOnly(display.Allchars, Selectlevel::GetAIplayernow(level));
        stand.setShown(page._Timerobj->isShown());
    });
}

/// Answers the robot's stand.
Object& addStage(Dailychallengepage& page) {
    const SideStage stage = addSideStage("Challenge", [](Object& scenery) { buildStage(scenery, Stage::Title); });
    Object& eye = stage.camera.object();
    eye.localPosition = {0, 0.3f, -5.2f};
    // The stands are at x 0 and the camera aims at 1.15, which moves the robot out of the middle
    // of the picture and leaves room for the card.
    eye.lookAt({1.15f, 0.4f, 0});
    page._cam = stage.camera;
    addSilhouette(stage.set, page);

    Object& stand = addStand(stage.set, "Opponent");
    auto& creator = stand.add<Instanceobject>();
    creator.Isdailychallenge = true;
    // Only a recipe: the display is built when the creator calls it. It sets the side stage's
    // layer itself and plays the intro that the silhouette goes without.
    creator._Prefab = [](Object& display) {
        display.layer = kSideStageLayer;
        addRobotDisplay(display, Flourish::Intro).IsDailychallenge = true;
    };
    // Hands each new display to the page, so its reference points to the current robot and not to
    // an earlier one.
    creator._Dailychallengobj = [&page](Enablecharacters& display) { page._dailychallengechars = display; };
    return stand;
}

void addHealthTile(Object& parent, const char* key, float x, Color color, std::function<int()> health) {
    Object& tile = kit::panel(parent, "Health", {{x, 72}, {200, 80}, kit::Surface::Inset}).object();
    kit::label(tile, key, {.at = {0, 20}, .size = {188, 0}, .style = theme::Caption}).tracking = 0;
    // Asked again while it is shown, so the number follows a change of the selected robot or of
    // the opponent.
    live(kit::text(tile, "Value", "", {.at = {0, -14}, .size = {188, 0}, .style = theme::Number, .color = color}),
         [health = std::move(health)] { return std::to_string(health()); });
}

void addOffer(Object& card, Dailychallengepage& page) {
    Object& opponent = kit::group(card, "Defeat");
    kit::label(opponent, "today's opponent",
               {.at = {0, 216}, .size = {kInnerWidth, 0}, .style = theme::Strong, .color = theme::Green});
    page.Aiplyaername =
        kit::text(opponent, "Aiplyaername", "", {.at = {0, 164}, .size = {kInnerWidth, 0}, .style = theme::Title});
    // Tiles of 200 at -108 and 108 leave 16 between them and fill the inner width of 416 exactly.
    addHealthTile(opponent, "your health", -108, theme::Cyan, [] { return healthOfSlot(selectedRobotSlot()); });
    addHealthTile(opponent, "opponent's health", 108, theme::Red, [] { return Selectlevel::AIhealth; });
    kit::label(opponent, "prize", {.at = {0, -8}, .size = {kInnerWidth, 0}, .style = theme::Caption});
    kit::label(opponent, "one try a day",
               {.at = {0, -120}, .size = {kInnerWidth, 0}, .color = theme::Muted, .fontSize = 18});
    kit::slideIn(opponent, {24, 0});
    page._defeattext = opponent;
    page._Rewardtext = addAmount(opponent, "Rewardtext", {0, -56}, 56);

    // Added to the card and not to the opponent group, so the page can switch the button and the
    // text separately and the button does not slide with them.
    Button& fight =
        kit::button(card, "fight!", {.at = {0, -192}, .size = {kInnerWidth, 76}, .look = kit::Primary, .icon = "punch"},
                    HANDLER(page, Gotoinagme));
    kit::pulse(fight.object(), 0.02f);
    page.Fightbtn = fight.object();
}

// The timer panel spans -228 to -100 and the fight button -230 to -154, so the two must not be
// shown together. The three parts are stored one by one because the page controls them one by one.
void addWait(Object& card, Dailychallengepage& page) {
    Object& done = kit::group(card, "Complete");
    kit::glow(done, {{0, 152}, {240, 200}}, withAlpha(theme::Green, 0.35f));
    kit::icon(done, "calendar", {0, 152}, 112, theme::Green);
    kit::label(done, "today's challenge is over", {.at = {0, 36}, .size = {kInnerWidth, 80}, .style = theme::Heading});
    page._challengecompletetext = done;
    page._visittext = kit::label(card, "a new opponent is on its way",
                                 {.at = {0, -44}, .size = {kInnerWidth, 60}, .color = theme::Muted})
                          .object();

    Object& timer = kit::panel(card, "Timer", {{0, -164}, {kInnerWidth, 128}, kit::Surface::Inset}).object();
    kit::label(timer, "next challenge in", {.at = {0, 38}, .size = {380, 0}, .style = theme::Caption});
    page.Timertext = kit::text(timer, "Challenge timer", "",
                               {.at = {0, -14}, .size = {380, 0}, .style = theme::Number, .fontSize = 56});
    page._Timerobj = timer;
}

} // namespace

void addDailyChallengePage(MenuScene& scene) {
    Object& set = kit::group(scene.pages, "Dailychallengeset");
    // Placed on the container of all pages and not on this page, so that it does not depend on
    // this page being open.
    scene.pages.add<DailyBonusTimer>();
    Object& root = kit::page(set, "Dailychallengepage");
    auto& page = root.add<Dailychallengepage>();
    page.Levelnumber = kFirstLevel;
    // Added in slot order, so the index of a name is the slot of its robot.
    for (int slot = 0; slot < kSlotCount; ++slot) page._Allplayernames.emplace_back(nameOfSlot(slot));
    page._Dailychallengeset = scene.menu._Dailychallengeset = set;
    // The menu's loading set is read here, so it has to be assigned before this page is added.
    page._loadingset = scene.menu._Loadingset;
    page.Trophiesobj = scene.trophyBar;
    page.Goldcountobj = scene.goldBar;
    scene.menu._Dialychallengecharset = addStage(page);

    kit::vignette(root);
    kit::header(root, "daily challenge", HANDLER(page, Gotogameselection));
    Object& card = kit::panel(root, "Card", {{352, -44}, kCardSize, kit::Surface::Raised, theme::Green}).object();
    kit::slideIn(card, {160, 0});
    addOffer(card, page);
    addWait(card, page);
}

} // namespace ib
