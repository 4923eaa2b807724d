/*
 * Drives the game by touch along fixed routes and calls the caller's function at each named stop.
 * A route pairs preferences, written before the game starts, with a walk over the pages: options()
 * builds the DriverOptions and applies the preferences, a Driver is made from them, and the walk
 * then runs on a TourWalk around that driver. Order matters throughout a walk, as a tap relies on
 * the page that the steps before it opened. A step that times out throws DriverError, so the stops
 * after it are not reached.
 */
#include "app/driver/screen_tour.h"

#include "app/driver/scripted_fighter.h"
#include "match/hud.h"
#include "match/result_screen.h"
#include "platform/core/strings.h"
#include "platform/storage/assets.h"
#include "shell/robot_slot.h"

#include <fmt/format.h>

namespace ib {
namespace {

constexpr double kMinute = 60;

void namedPlayer(DriverOptions& options) {
    auto& preferences = options.preferences;
    preferences["UserName"] = "Tester";
    preferences["selectedCountry"] = "";
    // All the daily coins are claimed, so their popup stays away.
    preferences["BikeDay"] = 8;
    // One hour before the time at which options() starts the device clock, 10:00 on the same day.
    preferences["QZcoins"] = "2027-01-04T09:00:00";
}

/// Far into the game, with a full purse.
void advancedPlayer(DriverOptions& options, int level = 23) {
    namedPlayer(options);
    auto& preferences = options.preferences;
    preferences["Levelsunlocked"] = level;
    preferences["Multiplayerbuttonstatus"] = "true";
    preferences["Tournamentbuttonstatus"] = "true";
    preferences["ROBOGOLD"] = 123456;
    // Twenty-two digits from 1 to 3 and 78 zeros make 100 characters. The string does not follow
    // `level`: a route that starts at level 12 carries the same 22 digits.
    preferences["Levelsstarscontainer"] = "3213321332133213321332" + std::string(78, '0');
}

/// With every robot, and that one chosen.
void seasonedPlayer(DriverOptions& options, int level = 23, int robot = kSlotCount - 1) {
    advancedPlayer(options, level);
    auto& preferences = options.preferences;
    // One character a slot, so the length has to follow kSlotCount.
    preferences[kOwnedRobots.key] = std::string(kSlotCount, '1');
    preferences[kReadyRobots.key] = std::string(kSlotCount, '1');
    preferences["Selectedcharacterbyuser"] = robot;
}

void arriveInMenu(TourWalk& walk) {
    walk.waitForScene("gameSelection");
    walk.wait(1);
}

/// Moves the device clock, and lets every countdown tick twice.
void passTime(TourWalk& walk, double seconds) {
    deviceClock().shift(seconds);
    walk.wait(2.1f);
}

/// From the menu through the map and the level's page to the versus page.
void openLevel(TourWalk& walk, int level) {
    arriveInMenu(walk);
    walk.tapWhenReady("Campain_Click");
    walk.waitForScene("Levelselection");
    walk.tapWhenReady("Level" + std::to_string(level));
    walk.tapWhenReady("GotoUpgrade");
}

// Its route has no prepare step, so the game starts without a stored name or country and asks for
// both.
void firstRun(TourWalk& walk) {
    walk.wait(1);
    walk.look("boot", 0);
    walk.waitForScene("Premenu");
    walk.look("splash", 1.5f);
    walk.waitForScene("titleScene");
    walk.look("title", 2.5f);
    walk.waitFor("Showcountryselectionnow");
    walk.look("first-run-country");
    walk.tap("Showcountryselectionnow");
    walk.look("first-run-countries");
    walk.tap("countryBtnClick(172)");
    walk.tapWhenReady("nextBtnClick");
    walk.look("first-run-name");
    // A name of two letters goes in first, to show how the page answers it. The field is then
    // filled again with a longer one, which leads on.
    walk.fill("NameField", "Jo");
    walk.tap("nextBtnClick");
    walk.look("first-run-short-name", 0.3f);
    walk.fill("NameField", "Bolt");
    walk.tap("nextBtnClick");
    walk.look("first-run-offline", 1);
    arriveInMenu(walk);
    walk.look("daily-coins", 1.5f);
}

void menuPages(TourWalk& walk) {
    arriveInMenu(walk);
    walk.look("menu");
    walk.tap("optionsBtnClick");
    walk.look("options");
    walk.tapWhenReady("langSelectionScreen");
    walk.look("languages");
    // The control's name serves as the stop's name too. Escape closes each popup before the next
    // one is tapped.
    for (const char* popup : {"creditsClick", "confirmReset"}) {
        walk.tap(popup);
        walk.look(popup);
        walk.press(Key::Escape);
    }
    // The first Escape leads back towards the menu, the one after the pause brings up the quit
    // popup, and the third puts that away so that the garage button can be reached.
    walk.press(Key::Escape);
    walk.wait(0.5f);
    walk.press(Key::Escape);
    walk.look("quit");
    walk.press(Key::Escape);

    walk.tapWhenReady("upgradeBtnClick");
    walk.look("garage");
    walk.tapWhenReady("Robo 12");
    walk.wait(1);
    walk.tap("Nextfunc");
    walk.look("garage-offer");
    walk.tap("Purchasecharacter");
    walk.look("garage-wait");
    walk.press(Key::Escape);
    walk.wait(1);
    // The Escape above may have left the garage open. A second one is pressed only while the
    // campaign button is out of reach, because on the menu itself it would bring up the quit
    // popup.
    if (!walk.canTap("Campain_Click")) walk.press(Key::Escape);
    walk.tapWhenReady("Campain_Click");
    walk.waitForScene("Levelselection");
    walk.look("map", 2);
    walk.tap("Level20");
    walk.look("level");
    walk.press(Key::Escape);
    for (const int chapter : {1, 3, 4, 5, 6}) {
        walk.tapWhenReady(fmt::format("Chapter {}", chapter));
        walk.look(fmt::format("chapter-{}", chapter));
    }
}

void tournament(TourWalk& walk) {
    arriveInMenu(walk);
    walk.tap("tournmentClick");
    walk.look("championship");
    walk.tap("worldChampClick");
    walk.tapWhenReady("GotoUpgrade");
    walk.look("versus");
    walk.press(Key::Escape);
    walk.look("leave");
    walk.tap("Hideexitpopup");
}

void daily(TourWalk& walk) {
    arriveInMenu(walk);
    walk.look("coins", 2.5f);
    walk.tap("ClaimBonus");
    walk.tapWhenReady("dailyRewardClick");
    walk.look("schedule");
    walk.tap("backBtnClick");
    walk.tap("dailyChallengeClick");
    walk.look("challenge", 4);
}

void duelWar(TourWalk& walk) {
    arriveInMenu(walk);
    walk.tap("Duelwarpageopen");
    passTime(walk, 15);
    walk.look("cards");
    walk.tap("Enterbuttonisclicked");
    walk.look("sides");
    walk.tap("Playerselected(2)");
    walk.look("zone-empty", 3);
    // The first stop in the zone shows it before any punch; these taps fill it for the next one.
    for (int punch = 0; punch < 16; ++punch) walk.tap("Punch");
    // Enough for either target.
    for (int punch = 0; punch < 3; ++punch) walk.tap("SuperUltrapunch");
    walk.look("zone", 0.3f);
    // Shifts the clock by 30 * 60 = 1800 seconds, so the duel's time runs out after a wait of
    // about two seconds.
    passTime(walk, 30 * kMinute);
    walk.look("time-up");
    walk.tap("backBtnClick");
    walk.look("result", 2);
    walk.tap("Matchresultbtnclikced");
    walk.look("won");
    walk.tap("ClickedonCollectrewardsbtn");
    walk.look("next");
}

void fight(TourWalk& walk) {
    openLevel(walk, 20);
    walk.waitFor("Gotoingame");
    walk.look("versus", 1.5f);
    walk.tap("Showenergypopupnow");
    walk.look("energy");
    walk.press(Key::Escape);
    walk.tap("Showupgradeset");
    walk.look("boosters");
    walk.tap("Purchaseupgrade(3)");
    walk.look("versus-booster");

    walk.tap("Gotoingame");
    // The HUD object may not exist yet while the arena loads, hence the null check before the tint
    // is read. An alpha above 0.9 means that the round word has almost fully faded in.
    walk.waitUntil([] { return UIcontrol::Obj && UIcontrol::Obj->Roundimage->tint.a > 0.9f; }, "the round word");
    walk.look("round", 0.5f);
    walk.look("fight", 1.6f);
    // The punch button can be touched once the intro has given the controls back; the pause is
    // opened after that.
    walk.waitFor("Heavy");
    walk.tap("Pausebtn");
    walk.look("pause", 0.5f);
    walk.tap("Showrules");
    // Five pages need four taps on Next, so the last page gets none.
    for (int page = 1; page <= 5; ++page) {
        walk.look("rules" + std::to_string(page), 0.5f);
        if (page < 5) walk.tap("Next");
    }
    // One Escape for the rules and one for the pause beneath them, so that the match runs again
    // before the HUD is looked at.
    walk.press(Key::Escape);
    walk.press(Key::Escape);
    walk.wait(0.5f);
    walk.look("hud", 0.5f);
    // The fighter takes over in mid-match and runs the frames itself until the result screen is
    // up. A loss has to stop the walk here, since the stops below show a win. The seed 7 fixes how
    // the fighter's timing wavers.
    if (!ScriptedFighter(walk.driver(), FightStyle::Careful, 7).playMatch()) throw DriverError("the fight was lost");
    walk.waitFor("GotoHome");
    walk.look("win", 2);
    walk.tap("GotoHome");
    walk.look("map-after-win", 2);
}

// Quitting from the pause popup brings the loss page without a fight having to be played out.
void lostFight(TourWalk& walk) {
    openLevel(walk, 21);
    walk.tapWhenReady("Gotoingame");
    walk.waitFor("Heavy");
    walk.tap("Pausebtn");
    walk.tapWhenReady("Pausequitbtn");
    walk.look("loss", 2);
}

void profile(TourWalk& walk) {
    arriveInMenu(walk);
    walk.tapWhenReady("Showprofilepage");
    walk.look("profile");
    walk.tapWhenReady("SavePic");
    walk.look("picker");
    walk.press(Key::Escape);
    walk.wait(0.5f);
    walk.press(Key::Escape);
    walk.tapWhenReady("openAccount");
    walk.look("sign-in");
    walk.tap("SignIn_Click");
    walk.look("sign-in-offline", 0.5f);
    walk.tap("CloseNoInternet_Click");
    walk.tapWhenReady("ForgotPassword_Click");
    walk.look("reset");
    walk.tap("CancelResetPassword_Click");
    walk.tapWhenReady("GotoSignUp");
    walk.look("sign-up");
    walk.tap("GotoSignIn");
    walk.tapWhenReady("PhoneSignIn_Click");
    walk.look("phone");
    walk.tap("GotoSignIn");
    walk.tapWhenReady("Setting_Click");
    walk.look("account-settings");
    walk.press(Key::Escape);
    walk.wait(0.5f);
    // How many pages lie above the menu is not fixed here: up to three Escapes are pressed, and
    // the loop ends as soon as the gallery button can be touched. One too many could open the quit
    // popup.
    for (int page = 0; page < 3 && !walk.canTap("OpenGallerpage"); ++page) walk.press(Key::Escape);
    walk.tap("OpenGallerpage");
    walk.look("gallery", 2);
}

} // namespace

void TourWalk::waitUntil(const std::function<bool()>& condition, std::string_view what, float seconds) {
    if (!driver_.waitUntil(condition, seconds)) {
        throw DriverError(fmt::format("waited {} s in {} for {}", seconds, scenes().currentName(), what));
    }
}

void TourWalk::waitForScene(std::string_view scene, float seconds) {
    waitUntil([&] { return scenes().currentName() == scene; }, scene, seconds);
}

void TourWalk::waitFor(std::string_view control, float seconds) {
    // A wait that runs out does not throw at this point; locate has the last word on the control.
    if (!driver_.waitUntilSettled(control, seconds)) driver_.locate(control);
}

void TourWalk::tapWhenReady(std::string_view control) {
    waitFor(control);
    tap(control);
}

void TourWalk::fill(std::string_view field, std::string_view text) {
    // The tap has to come first: enterText is given no field, just the text.
    tap(field);
    driver_.enterText(text);
}

void TourWalk::look(const std::string& stop, float after) {
    wait(after);
    look_(stop);
}

DriverOptions TourRoute::options(std::string_view language, const std::filesystem::path& data, Vec2 screen) const {
    DriverOptions options;
    options.sitsOutAds = true;
    options.game.language = language;
    options.game.screenSize = screen;
    // A fixed start time keeps dates and countdowns the same from run to run, and the routes'
    // stored times are chosen to fit it.
    options.game.engine = {.dataFolder = data, .clockStart = parseDeviceTime("2027-01-04T10:00:00")};
    // Runs last, so a route can override what is set above. It is empty for "start", and calling
    // an empty std::function would throw.
    if (prepare) prepare(options);
    return options;
}

const std::vector<TourRoute>& tourRoutes() {
    // Built on the first call and kept until the program ends, so the references that tourRoute()
    // hands out stay valid.
    static const std::vector<TourRoute> routes{
        {"start", {}, firstRun},
        {"menu", [](DriverOptions& options) { advancedPlayer(options); }, menuPages},
        {"tournament",
         [](DriverOptions& options) {
             seasonedPlayer(options, 12, 14);
             options.preferences["Firsttournamentwincount"] = 2;
             options.preferences["Thirdtournamentstatus"] = "true";
             options.preferences["ThirdtournamentMatchnumber"] = 3;
             // The index is appended to the key and stored as the value: slot 7 writes 7 under
             // "AIflag27", and slot 29 writes 29 under "AIflag229".
             for (int slot = 0; slot < 30; ++slot) options.preferences[fmt::format("AIflag2{}", slot)] = slot;
             for (int position = 0; position < 11; ++position) {
                 options.preferences[fmt::format("Num2{}", position)] = position;
             }
         },
         tournament},
        {"daily",
         [](DriverOptions& options) {
             seasonedPlayer(options);
             // These two must follow seasonedPlayer, which sets the same keys through namedPlayer
             // to keep the coins popup away. Day 3 and a time years in the past bring it up
             // instead.
             options.preferences["BikeDay"] = 3;
             options.preferences["QZcoins"] = "2020-01-01T00:00:00";
         },
         daily},
        {"duel", [](DriverOptions& options) { seasonedPlayer(options, 12); }, duelWar},
        {"fight", [](DriverOptions& options) { seasonedPlayer(options); }, fight},
        {"loss", [](DriverOptions& options) { seasonedPlayer(options); }, lostFight},
        {"profile", [](DriverOptions& options) { seasonedPlayer(options); }, profile},
    };
    return routes;
}

const TourRoute& tourRoute(std::string_view name) {
    const auto& routes = tourRoutes();
    const auto found = std::ranges::find(routes, name, &TourRoute::name);
    if (found == routes.end()) throw DriverError(fmt::format("there is no route named \"{}\"", name));
    return *found;
}

std::vector<std::string> tourLanguages() {
    const std::string table = assets().read("text/MultiLanguage.tsv").value_or("");
    const auto rows = split(table, '\n');
    if (rows.empty()) return {};
    auto header = split(rows.front(), '\t');
    // The first column is not a language: a header of key, English and German yields the last two.
    header.erase(header.begin());
    return header;
}

} // namespace ib
