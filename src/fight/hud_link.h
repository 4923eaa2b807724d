// HudLink: the fight HUD as the two robots see it: their health strips and meters, and the controls they lock
// and free. The HUD (UIcontrol) is the one. Side 0 is the player, side 1 the opponent.
#pragma once

#include "platform/core/object.h"

namespace ib {

class Text;

class HudLink : public Component {
public:
    /// The arena's HUD, while there is one.
    static inline Ref<HudLink> current;

    // A bar shows its value, 0 to 1, as its x scale.

    Ref<Object> _playerredbar, _AIplayerredbar;
    ObjectRefs Playerhealthbarstrips, AIplayerheathbarstrips; ///< 20 each.
    /// Their objects rest at local y 2 with x scale 0, and pop up to y 3.
    Ref<Text> _playerhittext, _AIhittext;
    Ref<Object> Specialmovebtn, Powerpunchbtn, Shieldbtn;
    bool Stoptimer = true;

    // The course of a round. The robots start some as timers of the same name on the HUD.

    virtual void Showstartanim() = 0;
    virtual void Enablecontrols() = 0;
    virtual void Disablecontrols() = 0;
    virtual void Enableblackscreen() = 0;
    virtual void Showfatalmove(int side) = 0;

    // Stars and meters

    virtual void Checkstarnow() = 0;
    virtual void Checkplayerfillcount(float _valuetobeadded) = 0;
    virtual void CheckAIplayerfillcount(float _valuetobeadded) = 0;
    /// Any side but 0 is the opponent.
    virtual void Resetfillbars(int count) = 0;
    virtual void AssignplayersPowerpunchvalue(int Index, float Assignvalue) = 0;
    virtual void AssignplayersShieldvalue(int Index, float Assignvalue) = 0;
    virtual void Resetplayerspowerbars(int Number) = 0;
    virtual void ResetplayersShieldbars(int Number) = 0;
    /// The special-move button shrinks away while either robot is down, and stands again as both are up.
    virtual void Checkfatalbtnstatus() = 0;
};

} // namespace ib
