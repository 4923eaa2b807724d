/*
 * Builds a tournament's bracket, takes its entry fee and starts its matches. When shown,
 * Checktournament reads the stored match number, then loads the entrants of a paid run or draws
 * new ones, and works out flags and names from them. A draw lives only in memory until the fee is
 * paid; CheckTournamentEntryCharge() then stores it, and later showings load the same bracket. The
 * tournament and match are shared through Selectlevel, so the tournament must be chosen before any
 * of this runs.
 */
#include "modes/tournament_run.h"

#include "match/match_controller.h"
#include "match/versus_page.h"
#include "menus/level_map.h"
#include "menus/level_select.h"
#include "menus/menu_entries.h"
#include "modes/tournament_pages.h"
#include "platform/core/random.h"
#include "platform/device/analytics.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shell/localisation.h"
#include "shell/robot_slot.h"
#include "shell/scene_loader.h"
#include "shell/stored_values.h"

#include <numeric>

namespace ib {
namespace {

// One half's flags lie column after column, 8 + 4 + 2 + 1 = 15. The player's half takes slots 0 to
// 14, the other half 15 to 29.
constexpr int kSlotsPerHalf = 15;
constexpr int kFirstColumnSize = 8;
/// Beside the three opponents, and the other half's finalist.
constexpr std::array kOpponentFlagSlots{1, 9, 13, 29};
/// For each health step of the player's robot, in a tournament that was won before.
constexpr std::array kRematchHealth{300, 300, 400, 400, 400};

const storeManager::TournamentKeys& keys() {
    return storeManager::tournaments.at(Selectlevel::Tournamentnumber);
}

// The two numbers are joined without a separator. The keys stay distinct because the tournament is
// a single digit: tournament 1, slot 12 gives "AIflag112".
std::string flagKey(int tournament, int slot) {
    return fmt::format("AIflag{}{}", tournament, slot);
}

std::string pickKey(int tournament, int position) {
    return fmt::format("Num{}{}", tournament, position);
}

// Flag and highlight are siblings of the label in the scene. The result of find() is used
// unchecked, so each label's parent must have a child of that name.
Object& beside(const Text& label, std::string_view name) {
    return *label.object().parent()->find(name);
}

void writeName(Text& label, std::string_view name) {
    label.text = " " + Versuspage::Settrimmedname(name);
}

} // namespace

bool Checktournament::isRunPaid() {
    return isRunPaid(Selectlevel::Tournamentnumber);
}

bool Checktournament::isRunPaid(int tournament) {
    return prefs().getFlag(storeManager::tournaments.at(tournament).status);
}

void Checktournament::created() {
    Obj = this;
    MenuEntries::set(MenuEntries::TournamentMatch, *this, [this] { Gotoupgradepagefromupgrade(); });
    for (int tournament = 0; tournament < kTournamentCount - 1; ++tournament) {
        // Fills in absent keys only, so the stored bracket of a paid run outlives a restart.
        for (int slot = 0; slot < std::ssize(TournamentPlayersFlags); ++slot)
            storeIfAbsent(flagKey(tournament, slot), 0);
        for (int position = 0; position < std::ssize(Randomnums); ++position) {
            storeIfAbsent(pickKey(tournament, position), 0);
        }
    }
    object().hide();
}

void Checktournament::shown() {
    const int tournament = Selectlevel::Tournamentnumber;
    Checkavailabilty = false;
    Selectlevel::Tournamentmatchnumber = prefs().getInt(keys().matchNumber);
    // Also clamps the match number just read, which everything below uses, partly as an index.
    Checktournmentdetails(tournament);
    showAll(Qualifiervspatches, Selectlevel::Tournamentmatchnumber > 1);
    showAll(Semifinalpathes, Selectlevel::Tournamentmatchnumber > 2);

    // Until the fee is paid, each showing draws a new field.
    isRunPaid() ? loadEntrants() : drawEntrants();
    for (std::size_t slot = 0; slot < TournamentPlayersFlags.size(); ++slot) {
        TournamentPlayersFlags[slot]->picture = AllCountryFlags.at(_Allpalyerflagindex[slot]);
    }
    for (std::size_t opponent = 0; opponent < kOpponentFlagSlots.size(); ++opponent) {
        // These slots carry the flags of the opponents' own places in the first column: 9 copies
        // 2, 13 copies 10 and so 4, and 29 goes back through 27 and 23 to 15.
        AIplayerflagindexes[opponent] = _Allpalyerflagindex.at(kOpponentFlagSlots[opponent]);
    }

    // In the order of the matches; the last entry also serves as the finalist of the other half.
    Selectedopponents.clear();
    for (const int level : _tournamentdata.at(tournament).Matchdetails) {
        Selectedopponents.push_back(Totalcharacters.at(Selectlevel::GetindexofAIplayer(level)));
    }
    // Needs both the entrants and Selectedopponents, so it comes after them.
    paintNames();
    Tournamentreward->text = std::to_string(_Rewardoftournament.at(tournament));
    _Rewardamounttext->text = std::to_string(Selectlevel::Rewardvalue);
    _Gemcounttext->text = std::to_string(Selectlevel::Gemsvalue);
}

void Checktournament::drawEntrants() {
    _Allpalyerflagindex.clear();
    for (int slot = 0; slot < std::ssize(TournamentPlayersFlags); ++slot) {
        addFlag(slot, [this] { return rng().integer(0, int(AllCountryFlags.size())); });
        prefs().setInt(flagKey(Selectlevel::Tournamentnumber, slot), 0);
    }

    // Without putting back, so that nobody is entered twice.
    std::vector<int> picks(Randomplayers1.size());
    std::iota(picks.begin(), picks.end(), 0);
    // Randomplayers1 must have at least as many names as Randomnums has places, or the picks run
    // out.
    for (int& pick : Randomnums) {
        pick = rng().pick(picks);
        std::erase(picks, pick);
    }
}

void Checktournament::loadEntrants() {
    const int tournament = Selectlevel::Tournamentnumber;
    _Allpalyerflagindex.clear();
    for (int slot = 0; slot < std::ssize(TournamentPlayersFlags); ++slot) {
        // Only the first column's flags are read back; addFlag() derives the others again,
        // whatever is stored for them.
        addFlag(slot, [&] { return storedInRange(flagKey(tournament, slot), 0, int(AllCountryFlags.size()) - 1, 0); });
    }
    for (int position = 0; position < std::ssize(Randomnums); ++position) {
        Randomnums[position] = storedInRange(pickKey(tournament, position), 0, int(Randomplayers1.size()) - 1, 0);
    }
}

// The upper name of each pair goes through, and keeps its flag: only the first column's are its own.
void Checktournament::addFlag(int slot, const std::function<int()>& firstColumnFlag) {
    std::vector<int>& flags = _Allpalyerflagindex;
    const int place = slot % kSlotsPerHalf;
    // Slot 24 is place 9 of the second half, which starts at 15, so it copies slot 15 + 2 * (9 -
    // 8) = 17. The source always lies earlier, which is why slots must be added in rising order.
    const int earlierSlot = slot - place + 2 * (place - kFirstColumnSize);
    flags.push_back(place < kFirstColumnSize ? firstColumnFlag() : flags.at(earlierSlot));
}

void Checktournament::storeEntrants() const {
    const int tournament = Selectlevel::Tournamentnumber;
    for (int slot = 0; slot < std::ssize(_Allpalyerflagindex); ++slot) {
        prefs().setInt(flagKey(tournament, slot), _Allpalyerflagindex[slot]);
    }
    for (int position = 0; position < std::ssize(Randomnums); ++position) {
        prefs().setInt(pickKey(tournament, position), Randomnums[position]);
    }
}

void Checktournament::paintNames() {
    const int match = Selectlevel::Tournamentmatchnumber;
    for (int column = 0; column < kColumns; ++column) {
        // In match 1 only column 0 has names. Later columns show a placeholder without a flag
        // until the player gets there.
        const bool reached = column < match;
        for (const Half* half : {&Playerround, &AIPlayerround}) {
            for (Text* label : (*half)[column]) {
                beside(*label, "Flag").setShown(reached);
                if (!reached) label->text = localised(column == 1 ? "Winner" : "Champion");
            }
        }
        beside(*Playerround[column].at(0), "Highlightimage").setShown(column == match - 1);
        // Columns are painted from left to right, because each one copies its names from the one
        // before.
        if (reached) paintColumn(column);
    }
    Selectlevel::AIplayername = Versuspage::Settrimmedname(Selectedopponents.at(match - 1));
}

void Checktournament::paintColumn(int column) {
    if (column == 0) {
        paintFirstColumn();
    } else {
        for (const Half* half : {&Playerround, &AIPlayerround}) {
            const auto& labels = (*half)[column];
            // Position 0 is left out here: it belongs to the player, or to the other half's
            // finalist, and is written below for every column.
            for (std::size_t position = 1; position < labels.size(); ++position) {
                labels[position]->text = " " + (*half)[column - 1].at(2 * position)->text;
            }
        }
    }
    if (column == 1) writeName(*Playerround[1].at(1), Selectedopponents.at(1));

    Text& player = *Playerround[column].at(0);
    writeName(player, prefs().getText(storeManager::UserName));
    beside(player, "Flag").get<Image>()->picture = AllCountryFlags.at(storedFlagIndex(int(AllCountryFlags.size())));
    writeName(*AIPlayerround[column].at(0), Selectedopponents.back());
}

void Checktournament::paintFirstColumn() {
    // The numbers were drawn for the length of Randomplayers1. The other two lists must be at
    // least as long, or at() throws.
    const auto fill = [this](Half& half, const std::vector<std::string>& names, std::initializer_list<int> positions) {
        for (const int position : positions) writeName(*half[0].at(position), names.at(Randomnums[position]));
    };
    // paintColumn() halves a position with every column, so the second opponent, at 1 << 1 = 2,
    // arrives at 1 in the next column, right beside the player, when that match is due.
    for (int match = 0; match < kMatches; ++match)
        writeName(*Playerround[0].at(1 << match), Selectedopponents.at(match));
    // Both halves use the same number at the same position, so they must read different lists
    // there. Position 3 takes Randomplayer2 here and Randomplayer3 in the other half; with one
    // list for both, a name would appear twice.
    fill(Playerround, Randomplayer2, {3, 5, 7});
    fill(Playerround, Randomplayers1, {6});
    fill(AIPlayerround, Randomplayers1, {2});
    fill(AIPlayerround, Randomplayer2, {4});
    fill(AIPlayerround, Randomplayer3, {1, 3, 5, 6, 7});
}

void Checktournament::Checktournmentdetails(int Number) {
    // A reference, so the clamp below corrects the shared match number itself: a stored 0 becomes
    // 1, and match - 1 is a valid index.
    int& match = Selectlevel::Tournamentmatchnumber;
    Selectlevel::Tournamentnumber = Number;
    match = std::clamp(match, 1, kMatches);
    Selectlevel::Selectedlevelbyuser = _tournamentdata.at(Number).Matchdetails.at(match - 1);
    Selectlevel::Getdatavalues();
}

void Checktournament::GotoUpgrade() {
    CheckTournamentEntryCharge();
    // True means refused, in spite of the name: the fee is due and the wallet is short.
    if (Checkavailabilty) return;
    Gotoupgradepagefromupgrade();
    Levelshandler::Isnormallevels = false;
}

void Checktournament::Gotoupgradepagefromupgrade() {
    _Loadingset->show();
    Selectlevel::Istournamentmatch = true;
    // Sets the selected level before arenaScene() is asked for the scene.
    Checktournmentdetails(Selectlevel::Tournamentnumber);
    if (AsyncLoading::mee) loadScene(Selectlevel::arenaScene());
    CheckAIdifficultyforTournaments();
}

void Checktournament::CheckTournamentEntryCharge() {
    // Cleared first, so that a paid run passes without a fee even after an earlier refusal.
    Checkavailabilty = false;
    if (isRunPaid()) return;

    const int tournament = Selectlevel::Tournamentnumber;
    const int gold = championshipPage::mee->ChampionGoldPrice.at(tournament);
    const int diamonds = championshipPage::mee->Championdiamondprice.at(tournament);
    // Both balances are tested before either is touched, so a player short of diamonds does not
    // lose the gold.
    Checkavailabilty = storeManager::getGold() < gold || (diamonds > 0 && storeManager::getDiamond() < diamonds);
    if (Checkavailabilty) return;

    storeManager::Deductgold(gold);
    storeManager::Deductdiamond(diamonds);
    prefs().setFlag(keys().status, true);
    // Keeps the very draw that the player saw when paying.
    storeEntrants();
}

void Checktournament::CheckAIdifficultyforTournaments() {
    const int tournament = Selectlevel::Tournamentnumber;
    // Only a tournament won before gets this health; otherwise AIhealth stays as it was.
    if (prefs().getInt(keys().winCount) > 0) {
        const int health =
            kRematchHealth.at(tournament) * (slotOf(Leveltarget::Playerselected, Leveltarget::Playermode) + 1);
        // Each match adds a tenth. In the first tournament with slot 2, health is 300 * 3 = 900,
        // and match 2 makes it 900 + 2 * 900 / 10 = 1080.
        Selectlevel::AIhealth = health + Selectlevel::Tournamentmatchnumber * health / 10;
    }
    trackEvent(fmt::format("Tournament{}", tournament + 1), "startbuttonclicked");
}

} // namespace ib
