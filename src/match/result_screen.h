// Checklevelstatus: the result screen. It pays what the match earned, shows the statistics, and leads on.
#pragma once

#include "fight/fight_match.h"
#include "platform/core/object.h"
#include "platform/core/per_run.h"
#include "platform/graphics/picture.h"
#include "shell/fight_audio.h"

namespace ib {

class Button;
class Image;
class Text;

class Checklevelstatus : public Component {
public:
    static inline Ref<Checklevelstatus> Obj;

    static inline bool& Islevelcomplete = FightStanding::won; ///< The match was won.
    static inline bool& Gotoupgradenow = perRun(false);
    /// Tell the next scene how the last match ended.
    static inline bool& Isfromlevelcomplete = perRun(false);
    static inline bool& Isfromlevelfail = perRun(false);

    // The statistics of the match, gathered while it runs.

    static inline int& Setprizevalue = perRun(0);
    static inline int& Setperfectvalue = FightMatch::Setperfectvalue;
    static inline int& Setfirststrikevalue = FightMatch::Setfirststrikevalue;
    static inline int& Setmaxcombovalue = FightMatch::Setmaxcombovalue;
    static inline int& Setbattletimevalue = perRun(0); ///< Seconds.
    static inline int& Setknockdownvalue = perRun(0);
    static inline int& Settotalcoinsvalue = perRun(0);

    static void zeroStatistics();

    /// The order of `Leveltexts` and `Levelfailtext`.
    enum Row { kPrize, kPerfect, kFirstStrike, kCombos, kMinutes, kKnockDowns, kTotalCoins, kSeconds, kRowCount };

    Ref<Object> Completset, Failset, _Loadingset, _Starset, Cashicon;
    ObjectRefs _Totalstars;
    ObjectRefs Animobjs; ///< The rows that slide in.
    Ref<Image> Playercharimg, AIplayercharimg, Playerflag, AIplayerflag;
    std::vector<PicturePtr> Allchars; ///< A picture for each robot slot.
    Ref<Object> Playerknockoutimg, AIplayerknockoutimg;
    Ref<Text> Playername, AIplayername, Leveltext, Buttontext1, Buttontext2, _Goldcounttext, _Trophiestext;
    std::vector<Ref<Text>> Leveltexts, Levelfailtext;
    Ref<Object> _diamondsetcomplete, _diamondfail;
    Ref<Text> _diamondcompletetext, _diamondfailtext;
    Ref<Object> Continuebtn, Homebtn; ///< Those of the loss panel.
    Ref<Object> _Sharepopupobj, _Ratepopupobj;
    Ref<Button> rematchBtn;
    Ref<Object> RematchPopUp;   ///< Asks this player to accept.
    Ref<Object> RematchWaiting; ///< Shown to the one who asked.
    Ref<Text> Waitingtext;

    /// The rate or the share popup has been offered, and continuing waits for it.
    bool Showrate = false;
    bool showsharepopup = false;

    // The ways out (result_routes.cpp)

    /// Continue after a win, retry after a loss.
    void GotoHome();
    void Homebtnclicked();
    void Gohomebackclick();
    void ChooseRoboclicked();
    void Closebtnclicked();
    /// Forgets the match and the tournament run that it belonged to.
    void resetTournament();

    // The online rematch (result_rematch.cpp)

    void reMatch();
    void showRematchConfirmPop();
    void yesClick();
    void noClick();
    /// This player has asked for one, and has had no answer.
    bool isRematchRequested() const { return rematchRequested_; }
    void Checkmultiplayerreset();
    void noClickResponse();
    void Disablebuttonnow() { RematchWaiting->hide(); }
    /// Leaves the wait for an answer, and takes the rematch's price back.
    void cancelRematch();
    /// The other player no longer asks.
    void rematchWithdrawn();

private:
    void created() override;
    void shown() override;

    void closeStatistics();
    void showFighters();
    void showPanel(bool won);
    void showWin();
    void showLoss();
    void Showcompletepage();
    void Showlevelfail();
    void animateStatistics(int totalCoins);
    void showRow(Row row, const std::string& text);
    void showVerdict(const char* title, const char* button, Object& stamp);
    void Scaleit();

    // What a win earns (result_rewards.cpp)

    void Chekcstars();
    void Levelsunlock();
    void raiseAccountScore();
    void payTournament();
    void payOtherModes();

    void showLoading();
    void leaveFor(std::string_view scene);
    void leaveDailyChallenge();
    void Hideallcanvas();
    void Checktournamentmatchstatus();
    void Checktournamentwinstatus();
    void leaveTournament();
    void Checksharepopup();
    void Checkratepopup();

    void startRematchWithAI();
    /// The request has an answer, or none is wanted: no fallback follows, and the price comes back.
    void endRematchRequest();
    void resetForRematch();

    bool rematchRequested_ = false;
};

} // namespace ib
