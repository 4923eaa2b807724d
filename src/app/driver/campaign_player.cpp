/*
 * Plays the game through its own controls: it waits for a named control to come to rest, taps it
 * and goes on to the next screen. Each public task starts by finding its way from the current
 * scene, and after a fight leaveResult brings it out of the arena. Where energy or a robot needs
 * waiting for, the device clock is moved on instead.
 */
#include "app/driver/campaign_player.h"

#include "match/match_controller.h"
#include "menus/garage.h"
#include "menus/level_map.h"
#include "menus/level_select.h"
#include "menus/robot_display.h"
#include "modes/energy.h"
#include "scenes/menu/garage_table.h"
#include "shell/robot_slot.h"
#include "shell/scene_loader.h"
#include "shell/wallet.h"

namespace ib {
namespace {

constexpr float kGlanceSeconds = 0.5f;
constexpr int kMostGlances = 120;
/// Enough for all energy to come back, and for any robot's wait.
constexpr double kBreakSeconds = 3600;

int nextLevel() {
    // Capped, because the number of unlocked levels may run past the last campaign level.
    return std::min(Levelshandler::highestUnlocked(), Levelshandler::kCampaignLevels);
}

int strongestAffordableSlot() {
    UpgradePage priceList;
    readGarageTable(priceList);
    // Walks down from the top slot and stops at the first that is owned or within the gold at
    // hand. It relies on some slot meeting one of the two.
    int slot = kSlotCount - 1;
    while (!kOwnedRobots.has(slot) && priceList.RoboCost.at(slot) > storeManager::getGold()) --slot;
    return slot;
}

} // namespace

void CampaignPlayer::await(std::string_view control) {
    // Seen twice in one place, it has stopped moving.
    std::optional<Vec2> place;
    // Up to 120 looks half a second apart, about a minute in all.
    for (int glance = 0; glance < kMostGlances; ++glance) {
        const auto found = driver_.find(control);
        if (found && place && glm::distance(*place, found->rect.centre()) < 1) return;
        place = found ? std::optional(found->rect.centre()) : std::nullopt;
        // On looks 5, 11, 17 and so on, roughly every three seconds, a control that is still
        // missing is taken to be hidden by an open page, and Escape is pressed. The gap gives a
        // closing page time to go.
        const bool coveredByPopup = !found && glance % 6 == 5 && !BackNavController::openPages().empty();
        if (coveredByPopup) driver_.pressKey(Key::Escape);
        driver_.wait(kGlanceSeconds);
    }
    driver_.locate(control);
}

void CampaignPlayer::tap(std::string_view control) {
    await(control);
    driver_.tap(control);
}

void CampaignPlayer::arrive() {
    // Only a player without a stored name meets the name entry, so the steps below are skipped on
    // later visits.
    if (!prefs().has(storeManager::UserName)) {
        tap("nextBtnClick");
        tap("NameField");
        driver_.enterText("Scripted");
        tap("nextBtnClick");
    }
    await("Campain_Click");
    // The daily coins are offered a second later.
    driver_.wait(2);
}

void CampaignPlayer::goToMenu() {
    if (scenes().currentName() == Scenenames::Menupage) return;
    tap("Gotogameselection");
    arrive();
}

void CampaignPlayer::upgrade(bool always) {
    // Compares the chosen robot's health with that of the next level's opponent.
    const bool outmatched = healthOfSlot(selectedRobotSlot()) < Selectlevel::GetAIplayerHelathNow(nextLevel());
    if (!always && !outmatched) return;
    // Never steps down: if nothing stronger is affordable the present robot stays, even when
    // always is set.
    if (const int slot = strongestAffordableSlot(); slot > selectedRobotSlot()) chooseRobot(slot);
}

void CampaignPlayer::chooseRobot(int slot) {
    goToMenu();
    tap("upgradeBtnClick");
    // The loop below can only step down, so this tap has to open the robot at the wanted slot or
    // above it.
    tap(fmt::format("Robo {}", slotOf(robotOfSlot(slot) + 1, 0)));
    while (Enablecharacters::Upgragdecharacterindex > slot) tap("Previousfunc");
    driver_.wait(1);
    if (!kOwnedRobots.has(slot)) tap("Purchasecharacter");
    // The hour is added before the robot is selected, since one that is not ready has to be waited
    // for.
    if (!kReadyRobots.has(slot)) deviceClock().shift(kBreakSeconds);
    tap("Selectclick");
}

FightRecord CampaignPlayer::playLevel() {
    // Level and slot are noted before the fight, because a win can unlock a level and change what
    // nextLevel returns.
    FightRecord record{.level = nextLevel(), .slot = selectedRobotSlot()};
    if (Energyset::GetEnergies() < Energyset::kPerFight) deviceClock().shift(kBreakSeconds);
    if (scenes().currentName() == Scenenames::Menupage) tap("Campain_Click");
    await("Gotogameselection");
    // A newly unlocked mode is announced a moment after the map opens.
    driver_.wait(2);
    tap(fmt::format("Level{}", record.level));
    tap("GotoUpgrade");
    tap("Gotoingame");
    record.won = fighter_.playMatch();
    // Read before leaveResult moves on to another scene.
    record.roundsLost = Leveltarget::NoofAIplayerwin;
    leaveResult(record.won);
    return record;
}

// Tournaments count from 0 to 4 in the order of kEntries. False stands for a lost match and also
// for an entry that could not be paid.
bool CampaignPlayer::playTournament(int tournament) {
    static constexpr std::array kEntries{"roboticClick", "challengerClick", "grandBotClick", "smackDownClick",
                                         "worldChampClick"};
    constexpr int kMatches = 3;
    goToMenu();
    tap("tournmentClick");
    tap(kEntries.at(tournament));
    for (int match = 1; match <= kMatches; ++match) {
        tap("GotoUpgrade");
        // A short wallet keeps the bracket open.
        driver_.wait(1);
        if (!driver_.find("Gotoingame")) {
            goToMenu();
            return false;
        }
        if (Energyset::GetEnergies() < Energyset::kPerFight) deviceClock().shift(kBreakSeconds);
        tap("Gotoingame");
        const bool won = fighter_.playMatch();
        // A loss at any point or the final ends the run; after a win in match 1 or 2 the loop
        // carries on at the bracket's GotoUpgrade.
        if (!won || match == kMatches) {
            leaveResult(won);
            return won;
        }
        // A won match before the final leads back to the bracket.
    }
    return false;
}

// An empty result means that no challenge could be started, as distinct from false for a lost one.
std::optional<bool> CampaignPlayer::playDailyChallenge() {
    goToMenu();
    tap("dailyChallengeClick");
    driver_.wait(1);
    if (!driver_.find("Gotoinagme")) {
        driver_.pressKey(Key::Escape);
        arrive();
        return std::nullopt;
    }
    // Two different controls, whose names differ only in the order of two letters: the first is
    // the challenge's own, the second the usual way into the arena.
    tap("Gotoinagme");
    tap("Gotoingame");
    const bool won = fighter_.playMatch();
    leaveResult(won);
    return won;
}

int CampaignPlayer::claimDailyCoins() {
    const int before = storeManager::getGold();
    if (driver_.find("ClaimBonus")) {
        driver_.tap("ClaimBonus");
        driver_.wait(1);
        while (!BackNavController::openPages().empty() && driver_.find("Closebtnclicked")) tap("Closebtnclicked");
    }
    // The difference in gold, so 0 when no bonus was on offer.
    return storeManager::getGold() - before;
}

void CampaignPlayer::reopenMenu() {
    goToMenu();
    // Goes out to the map and back, so that the menu scene is entered afresh; goToMenu alone does
    // nothing when already there.
    tap("Campain_Click");
    tap("Gotogameselection");
    arrive();
}

void CampaignPlayer::leaveResult(bool won) {
    // The scene's name tells when the arena has been left, whatever comes next. Both controls are
    // tried on each round, for up to about a minute, as a page may cover the way on.
    const std::string arena = scenes().currentName();
    // After some levels the way on first asks for a rating or a share.
    for (int presses = 0; presses < kMostGlances && scenes().currentName() == arena; ++presses) {
        for (const char* control : {"Closebtnclicked", won ? "GotoHome" : "Homebtnclicked"}) {
            if (driver_.find(control)) driver_.tap(control);
        }
        driver_.wait(kGlanceSeconds);
    }
    // Only the menu needs arrive; from the map the next task finds its own way.
    if (scenes().currentName() == Scenenames::Menupage) arrive();
}

} // namespace ib
