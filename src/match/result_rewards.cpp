/*
 * Turns a won match into stored stars, gold, trophies and account score. The result screen's
 * showWin calls the star, level, tournament and mode steps in that order, then raises the account
 * score while it fills the page. Stars have to come before the level step, which clears the
 * Isnormallevels flag that the star step tests. The gold paid here is Setprizevalue, so
 * closeStatistics must have set it first.
 */
#include "match/result_screen.h"

#include "match/fight_modes.h"
#include "match/hud.h"
#include "match/match_controller.h"
#include "match/match_mode.h"
#include "match/next_fight.h"
#include "platform/core/random.h"
#include "platform/device/analytics.h"
#include "platform/ui/text.h"
#include "shell/save_record.h"
#include "shell/stored_values.h"
#include "shell/wallet.h"

namespace ib {

namespace {

constexpr int kAllStars = 3;
constexpr int kScorePerWin = 30;
constexpr int kTrophiesPerTournament = 11;

} // namespace

void Checklevelstatus::Chekcstars() {
    if (!NextFight::Isnormallevels || NextFight::Istournamentmatch || storeManager::isMultiPlayer) return;
    const int level = NextFight::Selectedlevelbyuser;
    const int stored = NextFight::Getlevelstarsvalue(level);
    const int earned = UIcontrol::Obj->Starcount;
    // A match earns two stars at most. The third is for not losing a round, so it also comes with an equal count.
    const bool flawless = Leveltarget::NoofAIplayerwin == 0 && earned > 0 && earned >= stored;

    // With two stars stored and two earned without a lost round, three are stored. With two stored
    // and one earned, the two stay.
    int starcount = stored;
    if (flawless || earned > stored) {
        starcount = flawless ? kAllStars : earned;
        NextFight::Setlevelstarvalue(level, starcount);
    } else if (stored == 0) {
        NextFight::Setlevelstarvalue(level, 1);
    }
    _Starset->show();
    for (int star = 0; star < int(_Totalstars.size()); ++star) _Totalstars[star]->setShown(star < starcount);
}

void Checklevelstatus::Levelsunlock() {
    // Reading the flag also clears it, so a second call for the same match pays nothing.
    if (!std::exchange(NextFight::Isnormallevels, false)) return;
    // With 5 stored, a win on level 4 is a replay: it pays no gold or experience, but still
    // returns the energy.
    if (NextFight::Selectedlevelbyuser >= prefs().getInt(NextFight::Levelsunlocked)) {
        addToStored(NextFight::Levelsunlocked);
        storeManager::AddGold(Setprizevalue, true);
        addToStored(storeManager::Totalxpvalue, NextFight::Assignxpvalue);
    }
    returnFightEnergy();
}

void Checklevelstatus::raiseAccountScore() {
    addToAccountScore(kScorePerWin);
}

void Checklevelstatus::payTournament() {
    const int tournament = NextFight::Tournamentnumber;
    addToStored(storeManager::Totaltournamentmatcheswon);
    addToStored(storeManager::Totaltrophieswon, tournament + rng().integer(1, 3) + kTrophiesPerTournament);
    _diamondsetcomplete->show();
    _diamondcompletetext->text = std::to_string(NextFight::Gemsvalue);
    storeManager::AddGold(Setprizevalue, true);
    // The range check protects the table index. Trophies and gold above are paid whatever the
    // number.
    if (tournament >= 0 && tournament < kTournamentCount) addToStored(storeManager::tournaments[tournament].winCount);
    trackEvent("Tournament", fmt::format("Tournamnet {}", tournament + 1), "Tournament won");
}

void Checklevelstatus::payOtherModes() {
    if (isTableMatch()) {
        addToStored(storeManager::Totalmultiplayermatchewon);
        storeManager::AddGold(Setprizevalue, true);
        trackEvent("Multiplayer", "Match won");
    }
    if (takeDailyPrize()) storeManager::AddGold(Setprizevalue, true);
}

} // namespace ib
