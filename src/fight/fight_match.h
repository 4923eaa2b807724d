// The match, and the lesson laid over the first fight, as the two robots see them. The match controller
// (Leveltarget) and the tutorial (Tutorial) are the ones; a robot holds them by these types alone.
#pragma once

#include "platform/core/object.h"
#include "platform/core/per_run.h"
#include "shell/fight_audio.h"

namespace ib {

class AIplayercontroller;
class Playermovement;

/// The robots and the HUD advance `count`; the lesson answers by lighting, hiding and locking the fight buttons.
class FightLesson : public Component {
public:
    Ref<Object> Heavypunchbtn, Lightpunchbtn;

    /// The step, 0 to 11. It never goes back: the lesson waits at 3 for as long as `Blocknow` is set.
    int count = 0;
    /// The opponent takes no action.
    bool MakeAIIdle = false;
    /// The opponent can be knocked out.
    bool Isfinishattack = false;
    /// The kick combo's step may begin.
    bool CheckKicknow = false;
    /// The next block completes the block step.
    bool Blocknow = false;

    /// Lays the buttons out for step 1, 2, 3, 6, 7, 8 or 9.
    virtual void Resetbuttons(int step) = 0;
    virtual void Hidehelp() = 0;
    virtual void Buttonstransparentnow(float alpha) = 0;
    /// 0 hides the punch combo's hint, anything else the kick combo's.
    virtual void DisableImages(int hint) = 0;

    // Steps that the fight starts by timer: lesson->startTimer("AttackAIplayer", 0.5f, &FightLesson::AttackAIplayer).

    virtual void AttackAIplayer() = 0;
    virtual void EnableAfterCombomove() = 0;
    virtual void EnableAfterComboKick() = 0;
    virtual void EnableFatalmove() = 0;
};

class FightMatch : public Component {
public:
    /// The arena's match, while there is one.
    static inline Ref<FightMatch> current;

    // Who fights: robots 0 to 14, modes 0 to 2. Written before an arena loads.
    static inline int& Playerselected = perRun(0);
    static inline int& Playermode = perRun(2);
    static inline int& AIplayerselected = perRun(1);
    static inline int& AIplayermode = perRun(1);
    /// The arena, from 0.
    static inline int& Themenumber = perRun(1);

    static inline int& Currentround = FightStanding::round; ///< From 0.
    static inline int& Noofplayerwin = perRun(0);
    static inline int& NoofAIplayerwin = perRun(0);

    // The statistics of the match that its blows count.

    static inline int& Setperfectvalue = perRun(0);
    static inline int& Setfirststrikevalue = perRun(0);
    static inline int& Setmaxcombovalue = perRun(0);

    Ref<Soundmanager> _soundmanager;
    /// Exists only in the tutorial fight.
    Ref<FightLesson> _tutorial;

    bool Istutorial = false;
    /// Holds both robots from each round's set-up until the player's controls appear.
    bool Isintro = true;
    /// The round is over, or the fight was quit.
    bool Isfinishmatch = false;
    bool Iscamstable = false;

    // Null until the match starts.
    Ref<Playermovement> _playermovement;
    Ref<AIplayercontroller> _AIplayercontroller;

    /// Judges the round whose win has just been counted.
    virtual void Checkwinstatus() = 0;
    virtual bool isRoundCounted() const = 0;
};

} // namespace ib
