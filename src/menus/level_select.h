// Selectlevel: the fight selection that every arena reads, the level data it is filled from, and the level map's
// way into an arena and back to the menu.
#pragma once

#include "match/next_fight.h"
#include "platform/core/object.h"
#include "platform/core/per_run.h"

namespace pugi {
class xml_document;
}

namespace ib {

class Button;
class Text;

class Selectlevel : public Component, public NextFight {
public:
    struct Tournamentdata {
        /// The level number of each match, in order.
        std::vector<int> Matchdetails;
    };

    /// Only while the level map is open.
    static inline Ref<Selectlevel> Obj;
    static inline auto& xmlDoc = perRun<std::shared_ptr<const pugi::xml_document>>();

    // The next fight: NextFight's.

    /// Loads the level data unless it is loaded.
    static void Getdata();
    /// Loads it in any case. A document that is missing or broken is logged and holds no levels.
    static void reloadData();
    /// Fills the selection from level `Selectedlevelbyuser`. A missing or broken level changes nothing.
    static void Getdatavalues();

    // These leave the selection alone, and answer 0 for a missing level.

    static int GetindexofAIplayer(int Levelnumber);
    /// The opponent's robot slot.
    static int GetAIplayernow(int Levelnumber);
    static int GetAIplayerHelathNow(int Levelnumber);
    static int prizeOf(int Levelnumber);

    /// The scene of the selected arena: "Theme1" for `Themenumber` 0.
    static std::string arenaScene();

    Ref<Object> Levelpopup;
    Ref<Text> _seletedtext;
    Ref<Text> _Assignrewardtext;
    Ref<Button> _Continuebtn;
    Ref<Object> Loadingset;
    Ref<Object> Levelset;
    Ref<Object> Tournamentset;
    std::vector<Tournamentdata> _tournamentdata;

    /// Also by message, from a level node.
    void Selectedlevel();
    void GotoUpgrade();
    void Gotogameselection();
    void Closelevelpopup();
    void Checktournmentdetails(int Number);
    void Gototournament(int Number);

private:
    void created() override;
    void firstFrame() override;

    Routine Gotoupgradepage();
};

} // namespace ib
