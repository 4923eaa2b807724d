// Checktournament: the bracket of a tournament run. It paints the draw, takes the entry fee and starts each match.
#pragma once

#include "match/next_fight.h"
#include "platform/core/object.h"
#include "platform/core/per_run.h"
#include "platform/graphics/picture.h"

#include <array>
#include <functional>

namespace ib {

class Image;
class Text;

/// Paints the tournament `Selectlevel::Tournamentnumber` each time it is shown.
class Checktournament : public Component {
public:
    static constexpr int kMatches = 3;
    /// Of each half: 8, 4, 2 and 1 names.
    static constexpr int kColumns = 4;

    struct Tournamentdata {
        /// The level of each match, and last that of the other half's finalist.
        std::vector<int> Matchdetails;
    };
    /// Name labels by column and position. Beside each lie a "Flag" and a "Highlightimage".
    using Half = std::array<std::vector<Ref<Text>>, kColumns>;

    static inline Ref<Checktournament> Obj;
    /// The flags of the run's opponents, by match number - 1.
    static inline auto& AIplayerflagindexes = NextFight::AIplayerflagindexes;
    /// By flag slot.
    static inline auto& _Allpalyerflagindex = perRun<std::vector<int>>();

    std::vector<Tournamentdata> _tournamentdata;
    std::vector<int> _Rewardoftournament;
    /// By robot.
    std::vector<std::string> Totalcharacters;
    /// The other entrants' names; of equal length, and at least 11.
    std::vector<std::string> Randomplayers1, Randomplayer2, Randomplayer3;
    std::vector<PicturePtr> AllCountryFlags;
    /// The flag slots: the player's half column by column, then the other half.
    std::vector<Ref<Image>> TournamentPlayersFlags;
    Half Playerround, AIPlayerround;
    /// Shown once the qualifier, or the semi-final, is won.
    ObjectRefs Qualifiervspatches, Semifinalpathes;
    Ref<Text> Tournamentreward, _Rewardamounttext, _Gemcounttext;
    Ref<Object> _Loadingset;

    /// The last attempt to pay the fee was refused.
    bool Checkavailabilty = false;

    /// Of the tournament shown, or of another.
    static bool isRunPaid();
    static bool isRunPaid(int tournament);

    /// Pays the fee when it is due, and starts the next match.
    void GotoUpgrade();
    /// Starts the same match again, after a change of robot.
    void Gotoupgradepagefromupgrade();

private:
    void created() override;
    void shown() override;

    void drawEntrants();
    void loadEntrants();
    /// Appends the flag of the next slot: in a first column, the one that `firstColumnFlag` answers.
    void addFlag(int slot, const std::function<int()>& firstColumnFlag);
    void storeEntrants() const;
    void paintNames();
    void paintFirstColumn();
    void paintColumn(int column);
    void CheckTournamentEntryCharge();
    void Checktournmentdetails(int Number);
    void CheckAIdifficultyforTournaments();

    std::vector<std::string> Selectedopponents;
    /// For each position of a first column, its pick from the lists of names.
    std::array<int, 11> Randomnums{};
};

} // namespace ib
