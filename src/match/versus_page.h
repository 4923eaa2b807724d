// Versuspage: what every arena opens with. It shows both fighters and starts the match.
#pragma once

#include "platform/core/object.h"
#include "platform/core/per_run.h"
#include "platform/core/signal.h"
#include "platform/graphics/picture.h"

namespace ib {

class Image;
class Leveltarget;
class Text;

/// The robot display beside the versus page, as the page turns it to the opponent. The menus' display
/// (Enablecharacters) is one.
class OpponentDisplay : public Component {
public:
    virtual void AI_charchagenow(int slot) = 0;
};

class Versuspage : public Component {
public:
    static inline Ref<Versuspage> mee;
    /// The main menu opens the garage when it loads.
    static inline bool& Showupgradenow = perRun(false);
    /// The robot slot of the remote player.
    static inline int& AIIndexvalue = perRun(0);
    /// The room wait ran out with no room.
    static inline bool& isStartedGameInConnectionFail = perRun(false);
    /// Raised as the player, offline, presses FIGHT and has the energy for it.
    static inline Signal<>& fightPressedEvent = perRun<Signal<>>();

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
    Ref<OpponentDisplay> _Enablecharacters;        ///< The opponent's display.
    Ref<Leveltarget> _leveltargetref;

    // The online tables: a prize and a price in gold for each, the chosen one (from 1), and its terms.

    std::vector<int> _Assignrewardvalues, _Assignmultiplayercosts;
    int _Multiplayerlevel = 1;
    int _Assignedreward = 0;
    int _Assigncostofmatch = 0;

    // Only an arena that is opened for online play has these.
    Ref<Object> multiPlayerType; ///< The tables and their tabs.
    Ref<Object> Waitingset, waitingSetHomeBtn, _Matchstartset, friendsList;
    Ref<Object> gameScreenObj; ///< The coordinator's; hidden until the page wakes it.
    ObjectRefs opponentLooks;  ///< What gives the opponent away; hidden until there is one.
    std::vector<Ref<Text>> _Allmultiplayerrewardtexts, _Allmultiplayercosts;
    Ref<Text> _Matchstartcounttext, roomName, _Cashtext;
    Ref<Object> Leavematchset; ///< Asks whether to leave a match that an opponent has come to.

    int indexValue = 0; ///< The player's robot slot, as the room's board gets it.
    bool Isfromrematch = false;
    /// The other side gave up waiting for the answer to its rematch request.
    bool isClientStartedWithAI = false;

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

    void leaveFor(std::string_view scene);

    // Online (versus_online.cpp)

    /// Takes the table's price; false when the wallet is short.
    bool CheckMultiplayerdeductions(int Indexvalue);
    /// The wait for a room. The wait for an opponent follows it, and the fallback opponent that.
    void startGameInNoRoomCase(float seconds);
    void showWaitingSet();
    void Checkingotherplayer();
    void Stopcheckingothreplayer();
    /// A joiner's wait for the master client to start the fight.
    void awaitGoInGame();
    void CheckAIplayercharacter(int indexvalueofAI);
    void ShowAIplayerdeatailsnow();
    /// Shows the prize, and the countdown in place of the fight button.
    void enableFightBtn();
    void goToInGameWithDelay();
    /// Counts once only.
    void GotoInGameOtherPlayer();
    void RematchStart();
    void homeBtnClick();
    /// Online, the back arrow: before an opponent has come the table's price comes back; after, the player is asked.
    void leaveOnline();
    void leaveMatch();
    void stayForMatch();
    /// Gives back the price of the picked table, once.
    void refundTable();
    /// A table picked with no connection is paid for only once its room is reached, or its stand-in fights. False,
    /// and nothing reserved, when the wallet is short.
    bool reserveTable(int table);
    /// False when the wallet no longer holds the reserved price.
    bool payReservedTable();
    void destroyGameObj() { gameScreenObj->destroy(); }
    /// From here on the fight is an offline one, on the table's terms.
    static void useFallbackOpponent();
    /// The fallback opponent takes over. A robot that stands in for a player who was shown does not go by that
    /// player's name and flag.
    void standInForOpponent();

    /// The first 8 characters.
    static std::string Settrimmedname(std::string_view name);

private:
    void created() override;
    void firstFrame() override;

    void introduceOpponent();
    void showFlag(Image& image, int country) const;
    void showLoading();
    /// False, with the energy popup open, when the player has too little.
    void fixTableTerms();
    void Rotatenow();

    void setUpOnline();
    void setDemmyLoading1();
    void callback(float val);
    void checkRoomCreateFailNStartGame();
    void stopWaiting();
    void Checkingotherplayerwithdelay();
    void Setrandomattack();
    void sendGoInGame();
    Routine Reducecount();
    void startRematch();

    int Playerhealth = 100;
    bool opponentRevealed_ = false;
    int tablePricePaid_ = 0;
    int tablePriceDue_ = 0;
    bool wentInGame_ = false;
};

} // namespace ib
