// UIcontrol: the fight HUD. It runs the round clock, the banners and the meters, and turns buttons into actions.
#pragma once

#include "fight/hud_link.h"
#include "platform/core/object.h"
#include "platform/graphics/picture.h"

#include <array>

namespace ib {

class Camera;
class Image;
class Leveltarget;
class Playermovement;
class Text;

class UIcontrol : public HudLink {
public:
    static inline Ref<UIcontrol> Obj;

    /// The scales at which the fight buttons stand; a button scaled to zero cannot be seen or touched.
    static constexpr float kButtonScale = 0.71f;
    static constexpr float kPowerPunchButtonScale = 0.72f;
    static constexpr float kBoosterButtonScale = 1.4f;

    // Scene objects. A bar shows its value, 0 to 1, as its x scale.

    Ref<Camera> Cam; ///< Finds the button under a touch.
    Ref<Text> _Timertext;
    Ref<Object> Blackscreen;
    Ref<Object> _playerhealthbar, _AIhealthbar;
    ObjectRefs Playerfatalfillbars, AIplayerfatalfillbars; ///< 3 each.
    ObjectRefs Playerpowerfillbars, AIpowerfillbars;       ///< 3 each.
    Ref<Object> PlayerShieldbar, AIplayerShieldbar;
    Ref<Image> Playercharacterimg, AIcharacterimg, Playerflagimg, AIplayerflagimg;
    Ref<Text> playerName, opponentName;
    std::vector<PicturePtr> Allcharacters; ///< A portrait for each robot slot.
    Ref<Object> _Starset;
    ObjectRefs Totalstars;

    ObjectRefs UIobjs; ///< The fight controls, shown and hidden together.
    Ref<Object> Pausebtn;
    Ref<Object> Powerupset, Upgrade_Shieldbtn, Upgrade_Powerpunchbtn, Upgrade_Healthkitbtn;

    Ref<Object> Roundimage, Fight, _Firepatch1, _Firepatch2;
    Ref<Object> Skipintroarea; ///< Takes the taps that cut the intro short; shown only while it runs.
    Ref<Text> Roundnumberobj;  ///< On the first child of `Roundimage`.
    Ref<Object> KOset, Letter_k, Letter_O, Letter_dot, Letter_you, Letter_win;
    /// The title that the landing of a special move slams across the screen; its glow takes the striker's colour.
    Ref<Object> Fatalmoveset;
    Ref<Image> Fatalmoveglow;

    Ref<Object> Pauseset, _Exitset, _Reviveset, _Tutorialfinishset, _Watchvideopopup, Tournamentcupset;
    Ref<Object> Checklevelcanvas, Checklevelset, Levelcompletecanvas, Levelfailcanvas, Sharecanvas, Ratecanvas;
    Ref<Object> Loadingcanvas, _loadingset;

    // State

    Ref<Leveltarget> _leveltarget; ///< Bound at each round set-up, like `_playermovement`.
    Ref<Playermovement> _playermovement;
    int Timeseconds = 240;     ///< The length of a round.
    float targetseconds = 240; ///< Left in this round.
    bool Ispaused = false;
    int Starcount = 0;
    /// Online: the other side is silent, or the connection is lost. It blocks the fight below it.
    Ref<Object> Onlinenotice, Onlinenoticehome, Onlinenoticewait;
    Ref<Text> Onlinenoticetext;
    /// Fight action records of an online match, sent and received.
    int EventcountofSender = 0;
    int EventcountofReceiever = 0;

    /// The seconds fought in this round, for the battle-time statistic.
    int secondsFought() const;

    // The course of a round (hud.cpp). Others start these as timers of the same name on the HUD.

    void Initialgamestart();
    void Showstartanim() override;
    void Showbtnsnow();
    void Enablecontrols() override;
    void Disablecontrols() override;
    void Makeisintrofalse();
    void Skip1();
    void Skip2();
    /// A tap on the fight during the first round's intro: the player's half ends at once, and a second tap ends the
    /// opponent's. An online fight keeps both devices' intros in step and offers no skip.
    void Skipintro();
    void Enableblackscreen() override;
    void Enableblackscreendelay() { Enableblackscreen(); }
    void Showkosetnow();
    /// Side 0 is the player's special move, side 1 the opponent's.
    void Showfatalmove(int side) override;
    void Hidefatalmove();
    void Disableplayersnow();
    void Showcamnow();

    // Stars and meters (hud_meters.cpp). Side 0 is the player, side 1 the opponent.

    void Checkstarnow() override;
    void Setstarsnow();
    void Resetstarsnow();
    void Checkplayerfillcount(float _valuetobeadded) override;
    void CheckAIplayerfillcount(float _valuetobeadded) override;
    /// Any side but 0 is the opponent.
    void Resetfillbars(int count) override;
    void AssignplayersPowerpunchvalue(int Index, float Assignvalue) override;
    void AssignplayersShieldvalue(int Index, float Assignvalue) override;
    void Resetplayerspowerbars(int Number) override;
    void ResetplayersShieldbars(int Number) override;

    /// Both fighters' names and flags, as the versus page shows them.
    void showFighters();

    // Pausing and leaving (hud_popups.cpp)

    void Showpausepopup();
    void Hidepausepopup();
    void Reloadlevel();
    /// Gives the match up. Does nothing once it is decided.
    void Gotolevelfail();
    void ClickonTutorialfinishbtn();
    void Showexitset();
    /// The back action in a fight with no page open: the exit question, or from a result the way home.
    void backFromFight();
    void Showwatchvideopopupnow();
    void Watchvideosuccessful();
    void Gotomenu();
    void Reloadgame();

    // What the fight buttons do (hud_actions.cpp)

    /// -1 back, 0 stand, 1 forward.
    void Moveplayer(int indexvalue);
    void Blockfuncenable();
    void Blockfuncdisable();
    void Heavypunchnow();
    void Lightpunchnow();
    /// Refused while either robot is down: hidden then, and not spent.
    void Specialmovenow();
    /// The special-move button shrinks away while either robot is down, and stands again as both are up.
    void Checkfatalbtnstatus() override;
    void Shieldpowenow(bool Disablenow);
    void Powerpunchnow(bool Disablenow);
    void Playerhealthaddnow();

private:
    /// One side's special-move meter.
    struct FatalMeter {
        std::array<float, 3> fillcount{};
        float Targetfill = 1;  ///< The size of a segment.
        int _fillcountinc = 0; ///< The segment being filled.

        void add(float value, const ObjectRefs& segments);
        void empty(const ObjectRefs& segments);
    };

    void created() override;
    void firstFrame() override;
    void lateUpdate() override;
    void focusChanged(bool focused) override;
    void destroyed() override;

    /// False when the frame ends with the clock.
    bool runClock();
    void showSecondsLeft(int seconds);
    void judgeTimeOut();
    void readShortcuts();
    void Freezetimenow();
    void holdRobotSounds(bool held);
    void scaleBoosterButtons(bool shown);
    void checkButtons();
    /// False for a name that is no button of the HUD, or one that makes no click.
    bool pressButton(Object& button);
    void skipIntroCamera();
    void stopWalkingAndBlocking();

    FatalMeter playerFatal_, opponentFatal_;
    int roundedRestSeconds_ = 0;
    int secondsOnLabel_ = -1;
};

} // namespace ib
