// storeManager: the player's gold and diamonds, and the names of the profile's stored keys.
#pragma once

#include "platform/core/component.h"
#include "platform/core/per_run.h"

#include <array>

namespace ib {

inline constexpr int kTournamentCount = 5;

class storeManager : public Component {
public:
    static inline Ref<storeManager> mee;
    /// The present or next match is online versus.
    static inline bool& isMultiPlayer = perRun(false);

    static constexpr int initGold = 10;
    static constexpr int initDiamond = 0;

    // A negative amount changes nothing, and a total stops at the largest int.

    static int getGold();
    static int getDiamond();
    static void AddGold(int amount, bool isReward = false);
    static void AddDiamonds(int amount, bool isReward = false);
    /// False, and nothing changes, when the wallet is short.
    static bool CheckAndDeductGold(int amount);
    static bool CheckAndDeductDiamond(int amount);
    static void Deductgold(int amount) { CheckAndDeductGold(amount); }
    static void Deductdiamond(int amount) { CheckAndDeductDiamond(amount); }
    static void SaveGold(int value);
    static void SaveDiamonds(int value);

    static void UnlockRoboChar(int slot);
    static void Resetchar(int slot);
    /// Whether a robot is owned; `number` is its slot plus one.
    static bool Upgradecharacterstatus(int number);

    using Key = const char*;

    static constexpr Key TOTALGOLD = "ROBOGOLD";
    static constexpr Key TOTALDIAMONDS = "ROBODIAMOND";
    static constexpr Key Dailychallengplayed = "Dailychallengplayed";
    static constexpr Key Dailychallengelevelnumber = "Dailychallengelevelnumber";

    /// Present once the name entry is done.
    static constexpr Key UserName = "UserName";
    /// This device's part of its backend login. A reset of the progress keeps it, and so the player and its friends.
    static constexpr Key RandID = "RandID";
    /// Present, and empty, once the country page is passed.
    static constexpr Key country = "selectedCountry";
    static constexpr Key countryIndex = "countryIndex";
    static constexpr Key countryName = "countryName";
    /// Read it through selectedRobotSlot().
    static constexpr Key Selectedcharacterbyuser = "Selectedcharacterbyuser";
    static constexpr Key Isgooglesigned = "Isgooglesigned";

    // "true" means that the guide is done.
    static constexpr Key Showtutorial = "Showtutorial";
    static constexpr Key Showcharhelp = "Showcharhelp";

    static constexpr Key Totalmultiplayermatchedplayed = "Totalmultiplayermatchedplayed";
    static constexpr Key Totalmultiplayermatchewon = "Totalmultiplayermatchewon";
    static constexpr Key Totaltournamentmatchedplayed = "Totaltournamentmatchedplayed";
    static constexpr Key Totaltournamentmatcheswon = "Totaltournamentmatcheswon";
    static constexpr Key Totaltrophieswon = "Totaltrophieswon";
    static constexpr Key Totalstarscollected = "Totalstarscollected";
    static constexpr Key Totalxpvalue = "Totalxpvalue";
    static constexpr Key Earliergoldvalue = "Earliergoldvalue";

    static constexpr Key Multiplayerbuttonstatus = "Multiplayerbuttonstatus";
    static constexpr Key Tournamentbuttonstatus = "Tournamentbuttonstatus";
    static constexpr Key Duelwarbuttonstatus = "Duelwarbuttonstatus";
    static constexpr Key Israted = "Israted";
    static constexpr Key IsRewardVideoWatched = "IsRewardVideoWatched";
    // These two hold "True" (muted) or "False".
    static constexpr Key Musicstatus = "Musicstatus";
    static constexpr Key Soundsstatus = "Soundsstatus";

    struct TournamentKeys {
        Key status;      ///< Flag: the present run's entry fee is paid.
        Key matchNumber; ///< The run's next match, 1 to 3; 4 once the final is won.
        Key winCount;
    };
    static constexpr std::array<TournamentKeys, kTournamentCount> tournaments{{
        {"Firsttournamentstatus", "FirsttournamentMatchnumber", "Firsttournamentwincount"},
        {"Secondtournamentstatus", "SecondtournamentMatchnumber", "Secondtournamentwincount"},
        {"Thirdtournamentstatus", "ThirdtournamentMatchnumber", "Thirdtournamentwincount"},
        {"Fourthtournamentstatus", "FourthtournamentMatchnumber", "Fourthtournamentwincount"},
        {"Fifthtournamentstatus", "FifthtournamentMatchnumber", "Fifthtournamentwincount"},
    }};

private:
    static void Init();
    void created() override;
};

} // namespace ib
