// Setting a match up: the two robots, their health and damage, and the tick.
#include "match/match_controller.h"

#include "fight/animation_events.h"
#include "fight/fight_camera.h"
#include "fight/hit_models.h"
#include "fight/opponent_robot.h"
#include "fight/player_robot.h"
#include "fight/robot_sounds.h"
#include "match/fight_modes.h"
#include "match/hud.h"
#include "match/next_fight.h"
#include "match/online_room.h"
#include "match/result_screen.h"
#include "match/versus_page.h"
#include "platform/core/application.h"
#include "platform/core/log.h"
#include "platform/core/strings.h"
#include "platform/core/world.h"
#include "platform/motion/animator.h"
#include "shell/config_service.h"
#include "shell/fight_audio.h"
#include "shell/menu_audio.h"
#include "shell/robot_slot.h"
#include "shell/wallet.h"

namespace ib {

// Besides its own Obj, the controller registers in the inherited current, through which code that
// knows only the base class can reach the match. The screen stays awake until destroyed() clears
// the flag.
void Leveltarget::created() {
    Obj = this;
    current = this;
    application().keepScreenAwake = true;
}

void Leveltarget::destroyed() {
    application().keepScreenAwake = false;
}

void Leveltarget::firstFrame() {
    reportPage(ConfigService::INGAME_page);
}

// Both robots advance from this one place, the player first and then the opponent, so their order
// within a frame is fixed. Until both have been spawned nothing moves.
void Leveltarget::lateUpdate() {
    if (!_playermovement || !_AIplayercontroller) return;
    _playermovement->FixedUpdateMe();
    _AIplayercontroller->FixedUpdateMe();
}

void Leveltarget::Startgamenow() {
    // A fight that was restarted or left half-way must not count into this one's result.
    Checklevelstatus::zeroStatistics();
    spendDailyTry();
    // Robots are built only on the first start. A later call keeps them with their health and
    // damage tables, and just starts them again.
    if (!_playermovement) CreatePlayersnow();
    startRobots(true);
    if (UIcontrol* hud = UIcontrol::Obj) {
        hud->Timeseconds = NextFight::Timervalue;
        hud->targetseconds = float(NextFight::Timervalue);
    }
    menuSound(&Menusoundmanager::StopPlayerambiencesound);
}

// The order matters: the robot indices must be settled before the templates are looked up, and
// both robots must exist before damage is worked out from their healths. An online match skips
// Getdata and uses the selection already set.
void Leveltarget::CreatePlayersnow() {
    if (!Istutorial && !storeManager::isMultiPlayer) Getdata();
    Checkplayersmode();

    // The mode picks one of three template lists, and the selected index picks the robot within
    // it. Both lookups use at(), so a bad index throws instead of reading past the end.
    const auto& Playerobj = *std::array{&Playermode0, &Playermode1, &Playermode2}.at(Playermode);
    const auto& AIplayerobj = *std::array{&AIplayermode0, &AIplayermode1, &AIplayermode2}.at(AIplayermode);
    _playermovement = spawnRobot("player", Playerobj.at(Playerselected), *Playerpos).get<Playermovement>();
    _AIplayercontroller =
        spawnRobot("AIplayer", AIplayerobj.at(AIplayerselected), *AIplayerpos).get<AIplayercontroller>();
    _AIplayercontroller->Istutorial = Istutorial;
    // Must come before startRobots, which calls Startnow on the sound handler that equip attaches.
    equip(*_playermovement);
    equip(*_AIplayercontroller);
    if (storeManager::isMultiPlayer && OnlineMatch::current) {
        OnlineMatch::current->seatRobots(_playermovement->object(), _AIplayercontroller->object());
    }

    setHealthAndDamage();
    Currentround = Noofplayerwin = NoofAIplayerwin = 0;
}

// Runs before the template lookup and overrides any earlier selection: the player gets
// Playermode2[2], the opponent AIplayermode1[0].
void Leveltarget::Checkplayersmode() {
    if (!Istutorial) return;
    Playerselected = 2;
    Playermode = 2;
    AIplayerselected = 0;
    AIplayermode = 1;
}

void Leveltarget::Getdata() {
    AIplayerselected = NextFight::AIindex;
    AIplayermode = NextFight::AImodevalue;
    // Each field is read on its own. With "2_1.5_1" the first three times become 2, 1.5 and 1,
    // while the fourth keeps its previous value and is logged as number 4. Fields after the fourth
    // are ignored.
    const auto times = split(NextFight::Attackstring, '_');
    for (std::size_t i = 0; i < Attackvalues.size(); ++i) {
        if (const auto seconds = i < times.size() ? parseFloat(times[i]) : std::nullopt) {
            Attackvalues[i] = *seconds;
        } else {
            log::error("The opponent's timing \"{}\" lacks number {}", NextFight::Attackstring, i + 1);
        }
    }
}

Object& Leveltarget::spawnRobot(const char* name, const Blueprint& blueprint, const Object& at) {
    // The robot is placed before its blueprint runs, so whatever the blueprint builds starts from
    // the right spot.
    return world().spawn(name, [&](Object& robot) {
        robot.setPosition(at.position());
        robot.setRotation(at.rotation());
        blueprint(robot);
    });
}

void Leveltarget::equip(RobotController& robot) {
    robot._camfollow = Maincam;
    auto& sounds = robot.model().add<Particlehandler>();
    robot._particlehandler = sounds;
    sounds._soundmg = _soundmanager;
    // Clips are looked up by the robot's Selectname, not by its index in the template list.
    // Manager and clips are set before Initiatesound so that it finds them in place.
    if (_soundmanager) sounds.Totalclips = _soundmanager->_Myclipdata.at(int(robot.Selectname)).Allclipsofplayers;
    sounds.Initiatesound();
}

void Leveltarget::setHealthAndDamage() {
    // The tutorial's robots keep the health and pace of their templates.
    if (!Istutorial) {
        SetPlayervalues();
        storeManager::isMultiPlayer ? SetmultiplayerAIhealth() : Setvalues();
    }
    // Healths must be final by now. Both robots share one table, based on the weaker: healths of
    // 1000 and 815 give Showvalues(815) to each.
    _playermovement->Damagevalues = _AIplayercontroller->Damagevalues =
        Showvalues(std::min(_playermovement->Playerhealthvalue, _AIplayercontroller->AIplayerhealthvalue));
}

void Leveltarget::SetPlayervalues() {
    _playermovement->Playerhealthvalue = healthOfSlot(slotOf(Playerselected, Playermode));
}

void Leveltarget::Setvalues() {
    _AIplayercontroller->AIplayerhealthvalue = NextFight::AIhealth;
    applyTiming();
}

void Leveltarget::SetmultiplayerAIhealth() {
    _AIplayercontroller->AIplayerhealthvalue =
        AIplayercontroller::IsautoAIactive ? NextFight::AIhealth : healthOfSlot(Versuspage::AIIndexvalue);
}

std::array<int, 5> Leveltarget::Showvalues(int Powervalue) {
    // In single precision on purpose: a product just above a whole number rounds up, and the balance counts on it.
    constexpr std::array kDiscounts{0.05f, 0.045f, 0.04f, 0.035f, 0.03f};
    std::array<int, 5> Damagevalues{};
    for (std::size_t i = 0; i < Damagevalues.size(); ++i) {
        // Integer division drops the remainder, and the discount is rounded up. For 815 the base
        // is 81 and the discounts are 41, 37, 33, 29 and 25, giving {40, 44, 48, 52, 56}.
        Damagevalues[i] = Powervalue / 10 - int(std::ceil(float(Powervalue) * kDiscounts[i]));
    }
    return Damagevalues;
}

void Leveltarget::applyTiming() {
    AIplayercontroller& opponent = *_AIplayercontroller;
    // The order here must match the order of the fields in Attackstring: idle, attack, block,
    // reset. tuple_cat only turns the array into a tuple that tie can take.
    std::tie(opponent.Idletime, opponent.Attacktime, opponent.Blocktime, opponent.Resettime) =
        std::tuple_cat(Attackvalues);
}

// The stand-in for an online opponent keeps its timing, and so gets keener with every round.
void Leveltarget::Setattackvalues() {
    // Resetplayersnow calls this for each new round, which puts an ordinary opponent's four times
    // back to Attackvalues.
    if (!storeManager::isMultiPlayer && !AIplayercontroller::IsautoAIactive) applyTiming();
}

void Leveltarget::startRobots(bool fullHealth) {
    // Reopens the round: from here isDecided() may again add a fall that has not been counted yet.
    roundCounted_ = false;
    if (Camfollow::obj) Camfollow::obj->Camfollowstart();

    _playermovement->Startnow();
    _playermovement->_playerhitcontroller->Playerhitcontrollerstart(fullHealth);
    _AIplayercontroller->Startnow(fullHealth);
    _AIplayercontroller->_AIhitcontroller->AIplayerhitcontrollerstart(fullHealth);
    for (RobotController* robot : robots()) {
        robot->model().get<Hitcontroller>()->Hitcontrollerstart();
        robot->_particlehandler->Startnow();
    }
    // The short delay lets this whole function finish before the HUD begins the round.
    if (UIcontrol::Obj) UIcontrol::Obj->startTimer("Initialgamestart", 0.1f, &UIcontrol::Initialgamestart);
}

std::vector<RobotController*> Leveltarget::robots() const {
    // Returning both or none lets callers loop without null checks, and an empty list tells
    // isDecided() that no match has started.
    if (!_playermovement || !_AIplayercontroller) return {};
    return {_playermovement.get(), _AIplayercontroller.get()};
}

void Leveltarget::Playersstatus(int Status) {
    for (RobotController* robot : robots()) robot->animator().setEnabled(Status == 1);
}

} // namespace ib
