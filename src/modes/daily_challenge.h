// Dailychallengepage: one fight a day against a set opponent, and the wait for the next.
#pragma once

#include "match/next_fight.h"
#include "shell/page_stack.h"

namespace ib {

class Camera;
class Enablecharacters;
class Text;

class Dailychallengepage : public Page {
public:
    /// Flag: the page's wait is running.
    static constexpr const char* Dailychallenge = "Dailychallenge";
    /// Holds the start of that wait.
    static constexpr const char* keyy = "Dailychallengepage";
    /// Challenges past it repeat it with a random robot.
    static constexpr int kLastLevel = 250;

    static inline Ref<Dailychallengepage> Obj;
    /// The present fight is the daily challenge.
    static inline bool& Isdailychallenge = NextFight::Isdailychallenge;
    /// Its opponent's flag, 0 to 19.
    static inline int& Dailychallengefladindex = NextFight::Dailychallengefladindex;
    /// That random robot is drawn, and stays until the fight starts.
    static inline bool& Israndomize = perRun(false);
    static inline int& RandomAIindex = perRun(0);
    static inline int& RandomAImode = perRun(0);
    /// The fight button leads to the versus page; only the match's start spends the day's try, and only once
    /// however often that match is restarted. A win pays the prize once a try.
    static inline bool& Istryspent = perRun(false);
    static inline bool& Isprizedue = perRun(false);

    /// The level of the first challenge.
    int Levelnumber = 1;
    /// By robot slot.
    std::vector<std::string> _Allplayernames;
    Ref<Enablecharacters> _dailychallengechars;
    /// Shown while the challenge is free.
    Ref<Object> Fightbtn, _defeattext;
    Ref<Text> _Rewardtext, Aiplyaername;
    /// Shown during the wait.
    Ref<Object> _Timerobj, _visittext, _challengecompletetext;
    Ref<Text> Timertext;
    /// Holds the page.
    Ref<Object> _Dailychallengeset;
    Ref<Object> _loadingset;
    /// The main menu's, hidden meanwhile.
    Ref<Object> Trophiesobj, Goldcountobj;
    Ref<Camera> _cam;

    static void StartTimer();
    /// As the challenge's match starts.
    static void Spendtry();
    /// Whether a win now pays; it does once a try.
    static bool takePrize();

    void Gotoinagme();
    void Gotogameselection();
    void backClose() override;

private:
    void created() override;
    void shown() override;
    void hidden() override;

    void CheckChallengeDetails();
    void Assigndetails();
    void Testprint();
    void ShowTimer();
    void Checktimerfinish();
    void Showcam(bool status);
};

/// Frees the challenge when the menu starts a whole day after the last one did.
class DailyBonusTimer : public Component {
public:
    /// Holds the start of the last challenge.
    static constexpr const char* keyy = "DailyCoins";

    static void StartTimer();

private:
    void created() override;
};

} // namespace ib
