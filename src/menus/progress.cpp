// The stored progress: gameSelection's statics.
#include "menus/main_menu.h"

#include "match/next_fight.h"
#include "menus/level_map.h"
#include "menus/level_select.h"
#include "platform/core/log.h"
#include "shell/robot_slot.h"
#include "shell/stored_values.h"
#include "shell/wallet.h"

#include <algorithm>

namespace ib {
namespace {

std::string storedStars() {
    return NextFight::storedStars();
}

} // namespace

// Every value is read through its checking reader and written straight back, so later plain reads
// of these keys find a usable entry. Running it again leaves existing totals and switches alone,
// because those go through storeIfAbsent.
void gameSelection::Initializedata() {
    using Store = storeManager;

    // Each reader answers with the first value of a missing key, and with the repair of a damaged one.
    prefs().setText(Levelshandler::Levelstarcontainer, storedStars());
    prefs().setText(kOwnedRobots.key, kOwnedRobots.read());
    prefs().setText(kReadyRobots.key, kReadyRobots.read());
    prefs().setInt(Levelshandler::Levelsunlocked, Levelshandler::highestUnlocked());
    prefs().setInt(Store::Selectedcharacterbyuser, selectedRobotSlot());
    log::debug(" str {}", kOwnedRobots.read());

    for (const char* key :
         {Levelshandler::Purchasehealth, Levelshandler::Purchaseshield, Levelshandler::Purchasepowerpunch,
          Store::Totalmultiplayermatchedplayed, Store::Totalmultiplayermatchewon, Store::Totaltournamentmatchedplayed,
          Store::Totaltournamentmatcheswon, Store::Totaltrophieswon, Store::Totalstarscollected, Store::Totalxpvalue}) {
        storeIfAbsent(key, 0);
    }
    // The unlock popup's isDue compares the stored text with "false", so the two mode buttons need
    // exactly this text before their notices can be due.
    for (const char* key : {Store::Israted, Store::Multiplayerbuttonstatus, Store::Tournamentbuttonstatus,
                            Store::Isgooglesigned, Store::IsRewardVideoWatched}) {
        storeIfAbsent(key, "false");
    }
    for (const Store::TournamentKeys& tournament : Store::tournaments) {
        storeIfAbsent(tournament.status, "false");
        // Match numbers count from 1 and wins from 0.
        storeIfAbsent(tournament.matchNumber, 1);
        storeIfAbsent(tournament.winCount, 0);
    }
    storeIfAbsent(Store::Musicstatus, "False");
    storeIfAbsent(Store::Soundsstatus, "False");

    // Both guides count as done from the start.
    prefs().setFlag(Store::Showcharhelp, true);
    // Written unconditionally, over whatever was stored. Tutorial::created hides the lesson for
    // any text but "false", so the lesson stays off until something stores that again.
    prefs().setFlag(Store::Showtutorial, true);
}

void gameSelection::Setlevelstarvalue(int levelnumber, int Noofstars) {
    NextFight::Setlevelstarvalue(levelnumber, Noofstars);
}

int gameSelection::Getlevelstarsvalue(int Levelnumber) {
    return NextFight::Getlevelstarsvalue(Levelnumber);
}

// The reload runs a frame after the start; a caller must not expect fresh level data in the same
// frame.
Routine gameSelection::loadMissionData() {
    co_await nextFrame();
    Selectlevel::reloadData();
    log::debug("Levels Taken from REsouces");
}

// Answers 1 for a missing key and stays within 1 to Totalnooflevels. isUnlocked compares it with
// 4, 7 and 10, so a new player has no mode open.
int Levelshandler::highestUnlocked() {
    return storedInRange(Levelsunlocked, 1, Totalnooflevels, 1);
}

} // namespace ib
