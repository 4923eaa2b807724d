// The duel war's page and its event cards. Each card runs an endless chain of events on the device clock: announced,
// open for punches, decided. An event whose points reach its target pays the stake times its multiplier.
#pragma once

#include "shell/countdown.h"
#include "shell/page_stack.h"

#include <array>

namespace ib {

class Image;
class Text;

/// Its object's name is five characters and the card's number, which ends each of its stored keys.
class Duelwarcontent : public Component {
public:
    /// None: the result has been opened. The numbers between belong to phases that are never entered.
    enum class Matchstatus { Upcoming = 0, Ongoing = 1, Result = 4, None = 5 };

    // The lengths of the Upcoming and the Ongoing phase, in hours or in minutes; of two above 0 the shorter counts.
    float Starttimerange = 1, StarttimeinMins = 0;
    float Endtimerange = 1, EndtimerinMins = 0;
    std::vector<std::string> TeamNamesOne, TeamNameTwo;
    /// Of the background while Ongoing, Upcoming and in Result.
    std::array<Color, 3> _Allcolors{};

    Ref<Text> Timertext, Winrewardtext, _Teamname;
    Ref<Object> Starttext, Endstext, Youwintext, Youlosetext, Matchloadnow;
    Ref<Object> Enterbtn, Matchrewardbtn, Collectrewardbtn;
    /// The enter button's captions before and after a side is chosen.
    Ref<Object> Enterbtntext, Fighttext;
    Ref<Image> Player1, Player2, Bgimage;

    std::string _Teamonetext, _Teamtwotext;

    void Enterbuttonisclicked();
    void Matchresultbtnclikced();
    void ClickedonCollectrewardsbtn();

    // The event, for the fight zone.

    void Setenterednow();
    /// 1 or 2; 0 while no side is chosen.
    int Showselectedplayervalue() const;
    void Setselectedplayervalue(int value);
    std::string Getchattext() const;
    void Setchattext(std::string_view text);
    void Addspendpointsnow(int Number, bool Isgold, int Goldcount);
    /// The robot slots of the first and the second side.
    int Getplayerindexvalue() const;
    int GetAIplayerindexvalue() const;
    /// The share of the phase that is still to run.
    float Sethealthofplayers() const;
    /// What a win would pay now.
    int Showrewardtoplayer() const;
    int points() const;
    int target() const;
    int stake() const;
    int multiplier() const;
    bool takesPunches() const;
    Countdown::Span timeLeft() const { return phase().left(); }

private:
    void created() override;
    void shown() override;
    void hidden() override { cancelTimer("ShowTimer"); }

    std::string key(std::string_view prefix) const;
    Countdown::Span phaseLength() const;
    Countdown phase() const;
    bool hasEntered() const;
    bool isWon() const;
    /// Every stored value of a set-up event is one that play can have left there.
    bool isIntact() const;

    void Setupdetails();
    void setUpEvent();
    void Assignrandoplayers();
    void Setcharimages();
    void StartTimer() { phase().start(); }
    void Testprint();
    void ShowTimer();
    void Checktimerfinish();
    void offerResult();
    void Loadmatchnow();

    int Indexvalue = 0;
    Matchstatus _Currentmatchstatus = Matchstatus::Upcoming;
};

class Duelwarpage : public Page {
public:
    static inline Ref<Duelwarpage> Obj;

    void Openpage();
    /// It stays on the stack, below the fight zone.
    void closePage() { object().hide(); }
    void backBtnClick() { closePage(); }
    void Opengameselectionpage();
    void backClose() override;

private:
    void created() override;
};

} // namespace ib
