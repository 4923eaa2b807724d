// Enablecharacters: a display that shows one of the 45 robot models, and the garage's grid button that turns it.
#pragma once

#include "match/versus_page.h"
#include "platform/core/object.h"
#include "platform/core/per_run.h"

namespace ib {

class Enablecharacters : public OpponentDisplay {
public:
    /// How long a step of the carousel takes.
    static constexpr float kStepSeconds = 0.7f;

    /// The garage's carousel; in a scene without one, the display created last.
    static inline Ref<Enablecharacters> obj;
    /// The slot that the carousel shows, or is changing to.
    static inline int& Upgragdecharacterindex = perRun(2);

    Enablecharacters();

    /// By robot slot.
    ObjectRefs Allchars;
    /// Shown while the robot changes; may be unset.
    Ref<Object> Chareffect;
    // With none of these set, it shows the player's robot of the next fight.
    bool IsUpgradepage = false;
    bool IsAIplayerset = false;
    bool IsDailychallenge = false;

    /// The robot of each slot.
    std::vector<int> str;
    /// A change of slot is pending: further presses are ignored.
    bool Ischanged = false;

    void Previousfunc();
    void Nextfunc();
    void Selectedcharcheck(int slot);
    /// Changes to the slot after a delay, behind the change effect.
    void changeTo(int slot, float seconds);
    void Makeitnow();
    void Changecharnow();

    // These show the slot and make it the opponent of the next fight.
    void AI_charchagenow(int slot) override;
    void Dailychallengechar(int slot) { AI_charchagenow(slot); }
    /// Shows the robot chosen in the garage.
    void Checkpresentcharacter();

private:
    void created() override;
    void firstFrame() override;

    void step(int slots);
    void AI_Enablecharnow();
    void Enablecharnow();
    void showPlayerDetails();
    static void Setdetailsnow(Object& bar, float fill, float figure);
};

/// A button of the garage's grid.
class Selectcharacter : public Component {
public:
    /// Its object's name is this and its slot + 1.
    static constexpr std::string_view kNamePrefix = "Robo ";

    Ref<Enablecharacters> _Enablecharref;

    void Buttonaction();
};

} // namespace ib
