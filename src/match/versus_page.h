// Versuspage: what every arena opens with. It shows both fighters and starts the match.
#pragma once

#include "platform/core/object.h"
#include "platform/core/per_run.h"
#include "platform/graphics/picture.h"

namespace ib {

class Enablecharacters;
class Image;
class Leveltarget;
class Text;

class Versuspage : public Component {
public:
    static inline Ref<Versuspage> mee;
    /// The main menu opens the garage when it loads.
    static inline bool& Showupgradenow = perRun(false);
    /// The robot slot of the remote player.
    static inline int& AIIndexvalue = perRun(0);

    Ref<Object> Faceoffset;  ///< Everything of the page; hidden once the fight starts.
    Ref<Object> Versussetup; ///< Both robots, their details and the buttons.
    Ref<Object> Ingameset;   ///< Shown once the fight starts.
    Ref<Object> Loadingsetup, Exitset, Rewardset, _championtitle, _levelnumberset;
    Ref<Object> Upgradeset, _Selectedupgradeset, _showupgradebtn, Choosebotbtn, fightBtn;
    ObjectRefs _Selectedpowerups; ///< Power punch, shield, health kit.

    Ref<Text> Playernametext, AIplayernametext, Rewardvaluetext, _Levelnumbertxt;
    Ref<Text> Assignplayerpower, Assignplayerstrike, Assignplayerdamage;
    Ref<Text> AI_Assignplayerpower, AI_Assignplayerstrike, AI_Assignplayerdamage;
    Ref<Image> Playerflagimage, AIplayerflagimage;
    Ref<Object> Thunderimg, vsbgimg, vsimg, Camobj;
    std::vector<PicturePtr> _Allcountryflagimages; ///< By country index.
    std::vector<std::string> _Allcharnames;        ///< What a random opponent may be called.
    Ref<Enablecharacters> _Enablecharacters;       ///< The opponent's display.
    Ref<Leveltarget> _leveltargetref;

    // The online tables: a prize and a price in gold for each, the chosen one (from 1), and its terms.

    std::vector<int> _Assignrewardvalues, _Assignmultiplayercosts;
    int _Multiplayerlevel = 1;
    int _Assignedreward = 0;
    int _Assigncostofmatch = 0;

    void Gotoingame();
    void Startgame();
    void Gotogameselection();
    void GotoHomepage();
    void Hideexitpopup();
    void GotogameselectionShowupgrade();
    void Showupgradeset();
    void Hideupgradeset();
    void Checkpurchasedpoweups();
    void Assignplayervalues();
    void AssignAIplayervalues();
    void Showvseffect();

    /// The first 8 characters.
    static std::string Settrimmedname(std::string_view name);

private:
    void created() override;
    void firstFrame() override;

    void introduceOpponent();
    void showFlag(Image& image, int country) const;
    void showLoading();
    void leaveFor(std::string_view scene);
    /// False, with the energy popup open, when the player has too little.
    bool takeEnergy();
    void fixTableTerms();
    void Rotatenow();

    int Playerhealth = 100;
};

} // namespace ib
