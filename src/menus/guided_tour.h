// Showcharacterhelp: the guided tour from the menu through the garage and the map to the first fight. It points an
// arrow at one control at a time and lets no other take touches.
#pragma once

#include "platform/core/object.h"

namespace ib {

class ScrollView;
class Selectcharacter;

class Showcharacterhelp : public Component {
public:
    enum class Scenes { Gameselection, Levelselection, Ingame };

    /// What `Helpcount` waits for.
    enum Step { kStart, kRobotButton, kGridButton, kBuy, kSelect, kCampaignButton, kLevelMap, kVersusPage };

    /// Only while the tour runs.
    static inline Ref<Showcharacterhelp> Obj;

    static bool isAt(Step step) { return Obj && Obj->Helpcount == step; }
    /// The control of that step was used. True when a tour was waiting for it.
    static bool advanceFrom(Step step);

    Scenes _Currentscene = Scenes::Gameselection;
    /// 0 leads to the garage, 4 to the campaign.
    ObjectRefs _Allgameselectbtns;
    /// 0 is Select, 1 is Buy.
    ObjectRefs _AllUpgradbtns;
    // The controls that the tour locks on the map and in the arena.
    ObjectRefs _Alllevlsecionbtns;
    ObjectRefs _Allingamebtns;
    /// The parent of the garage's grid buttons.
    Ref<Object> _Contentofupgrade;
    Ref<ScrollView> _Scrollrect;
    ObjectRefs _Allarrows;
    Ref<Object> _Arrowcontainer;

    int Helpcount = kStart;

    /// The player has used the control that the tour pointed at.
    void Checkhelp();
    /// Takes over the garage's grid.
    void Checkallupgradebtns();
    void Helpfinished();

private:
    void created() override;

    void lockScene();
    void Showarrownow(int arrow);
    void Showarrownowdelay() { Showarrownow(0); }
    void Disableallarrows();

    std::vector<Ref<Selectcharacter>> _Allbuttons;
};

} // namespace ib
