/*
 * Keeps the two robots placed against each other and moves the player's robot in single walk
 * steps. In each fixed step Restrictpostions reads both positions, limits them and stores pos,
 * pos1 and dist; Movementfunction then decides on a walk from those values. Startnow must first
 * bind the match and the opponent, and Finddistance must look up the pair's reach. The rest stages
 * the intro, which passes from this robot to the opponent's, the placing for special moves and the
 * finish view.
 */
#include "fight/player_robot.h"

#include "fight/fight_camera.h"
#include "fight/fight_match.h"
#include "fight/hit_models.h"
#include "fight/hud_link.h"
#include "fight/opponent_robot.h"
#include "fight/robot_sounds.h"
#include "platform/core/input.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/device/analytics.h"
#include "platform/motion/animator.h"
#include "platform/storage/settings.h"
#include "shell/wallet.h"

#include <algorithm>

namespace ib {
namespace {

/// Root to root, as the pair stands in a special move. Rows are the player's robot; the table is not symmetric.
// clang-format off
constexpr float _Calculatedistance[15][15]{
    {2,    2,    2,    2,    2,    2.25, 2,    2,    2,    2,    2.15, 2,    1.6, 2.15, 1.6}, // Boyanepote
    {2,    2,    2,    2,    2,    2,    2,    2,    2,    2,    2.15, 2,    1.6, 2,    1.6}, // Christmasbot
    {2.15, 2.15, 2.15, 2.15, 2.15, 2.15, 2.15, 2.15, 2.15, 2,    2.15, 2,    1.6, 2.15, 1.6}, // Cleaver
    {2.15, 2,    2.15, 2.25, 2.15, 2.15, 2.15, 2.15, 2.15, 2.15, 2.2,  2.15, 1.8, 2.2,  1.8}, // Communistsmasher
    {2.15, 2.15, 2.15, 2.15, 2.2,  2.2,  2.15, 2.2,  2.2,  2.2,  2.15, 2.1,  1.8, 2.2,  1.8}, // Coyote
    {2.15, 2.15, 2.15, 2.2,  2.2,  2.15, 2.15, 2.15, 2.15, 2.15, 2.15, 2.1,  1.8, 2.15, 1.8}, // Driller
    {2,    2,    2,    2.15, 2.15, 2.1,  2.15, 2.15, 2.15, 2.15, 2.15, 2.1,  1.8, 2.2,  1.8}, // Executioner
    {2.1,  2.15, 2.15, 2.1,  2.15, 2.15, 2.15, 2.15, 2.15, 2.15, 2.15, 2.1,  1.8, 2.15, 1.8}, // Garammasala
    {2.1,  2,    2.1,  2,    2,    2.1,  2.1,  2.1,  2.1,  2.1,  2.15, 2,    1.8, 2.15, 1.6}, // Gunner
    {2.1,  2,    2.1,  2,    2,    2.1,  2.1,  2.1,  2.1,  2.1,  2.15, 2,    1.8, 2.15, 1.6}, // Liberty
    {2.1,  2.1,  2.1,  2.15, 2.1,  2.1,  2.15, 2.1,  2.1,  2.1,  2.15, 2,    1.8, 2.15, 1.8}, // Maxstrong
    {1.8,  1.8,  1.8,  2,    1.8,  2,    1.9,  1.9,  1.9,  1.9,  1.9,  2,    1.6, 2,    1.6}, // Redsparrow
    {1.6,  1.6,  1.6,  1.8,  1.6,  1.8,  1.8,  1.8,  1.8,  1.8,  1.8,  1.8,  1.6, 1.8,  1.6}, // Sandman
    {2.15, 2,    2.15, 2.2,  2.2,  2.15, 2.2,  2.15, 2.15, 2.15, 2.15, 2,    1.8, 2,    1.8}, // Sumoistnoodle
    {2,    2,    2,    2,    2,    2,    2,    2,    2,    2,    2,    2,    2,   2,    2},   // Sunshinegirl
};
// clang-format on
/// The reach is this much shorter than the table's distance.
constexpr float Offsetvalue = 0.2f;

/// The fight's centre stays within this of the arena's; a robot may stand half a unit further out.
constexpr float kCentreLimit = 6;
constexpr float kRobotLimit = 6.5f;
// Lies just inside the robot limit, so a walk backwards ends before the clamp at -6.5 would hold
// the robot on the spot.
constexpr float kBackStepLimit = -6.4f;
/// Robots in reach are kept at least reach / kClinchDivisor from the centre.
constexpr float kClinchDivisor = 2.6f;

} // namespace

Animator& Playermovement::animator() const {
    return *Playeranim;
}

RobotController& Playermovement::opponent() const {
    return *_AIplayercontroller;
}

HitModel& Playermovement::hitModel() const {
    return *_playerhitcontroller;
}

void Playermovement::afterSpecialMove() {
    _AIplayercontroller->Currentstate = AIplayercontroller::Enemystatus::None;
    if (_leveltarget && !_leveltarget->Isfinishmatch) Resetpos();
}

void Playermovement::Startnow() {
    cancelRobotTimers();
    Setinputvalues = FightAction::emptySlots();
    // Records carry this marker until the master client's first attack stores real positions.
    sentPlayerX_ = sentOpponentX_ = FightAction::kNoPosition;
    Isintro = true;
    Isplayerspecialmove = false;

    // Health, meters and kit are measured against the opponent, whom only the match knows.
    if (bindMatch()) {
        _AIplayercontroller = _leveltarget->_AIplayercontroller;
        _playerhitcontroller = model().get<Playerhitcontroller>();
        _playerhitcontroller->bindTo(*this);
        _playerhitcontroller->Health = float(Playerhealthvalue);
        const int Settargetvalue = std::min(Playerhealthvalue, _AIplayercontroller->AIplayerhealthvalue);
        Enablepowepunchcount = Enableshieldcount = Fatalmovecount = 0;
        // One roll serves both meters: with 100 as the lower health and a roll of 7, each fills at
        // 700. The special move needs a smaller share, such as 72 for a roll of 0.72.
        Powepunchenabltarget = Shieldenabletarget = float(Settargetvalue * rng().integer(6, 9));
        Fatalmovetargetvalue = std::floor(rng().decimal(0.70f, 0.75f) * float(Settargetvalue));
        // A quarter, rounded down: 110 gives 27.
        Addedhealthvalue = Playerhealthvalue / 4;
        Initialpos = model().position();
    }
    // Robots in reach do not recompute the centre, so one left over from the last round would pull
    // them to the wrong place.
    centreX_ = 0;

    prepareModel(Allshieldobj);
    Disabletrialeffects();
    Disableshield();
    DisablePowerpunch();
    Getindexvalue();
}

// Also lifts Isintro, which keeps FixedUpdateMe from walking the robot. The enum values serve
// directly as row and column, so their order must match the table's. An entry of 2.15 gives a
// reach of 1.95.
void Playermovement::Finddistance() {
    Isintro = false;
    Distancebetweenotherplayer =
        _Calculatedistance[int(Selectname)][int(_AIplayercontroller->Selectname)] - Offsetvalue;
}

bool Playermovement::areDebugKeysOn() {
    return settings().flag("debugKeys") && !storeManager::isMultiPlayer;
}

void Playermovement::update() {
    if (input().keyDown(Key::Space) && areDebugKeysOn() && _playerhitcontroller) Addhealthnow();
}

void Playermovement::FixedUpdateMe() {
    // Runs even when the checks below forbid walking, so the limits hold and the distance is fresh
    // before Movementfunction reads it.
    Restrictpostions();
    const FightMatch& match = *_leveltarget;
    if (Isfinishmatch || Isintro || match.Isintro || match.Isfinishmatch || _playerhitcontroller->Isready) return;
    Movementfunction();
}

void Playermovement::Restrictpostions() {
    // Special moves and the finish view place the robots themselves, and these limits would push
    // them out of their poses.
    if (Isspecialmove || _leveltarget->Isfinishmatch) return;
    pos = model().position();
    pos1 = _AIplayercontroller->model().position();
    dist = glm::distance(pos, pos1);

    // A reach of 1.95 gives 0.75, so two robots in reach stay at least 1.5 apart.
    const float clinch = Distancebetweenotherplayer / kClinchDivisor;
    // Out of reach the centre follows the midpoint. In reach it stands still, so a robot that
    // walks on is held on its own side instead of pushing the other along.
    if (dist >= Distancebetweenotherplayer) {
        centreX_ = (pos.x + pos1.x) / 2;
    } else {
        pos.x = std::min(pos.x, centreX_ - clinch);
        pos1.x = std::max(pos1.x, centreX_ + clinch);
    }
    // The centre is kept for the next step, so its limit also bounds where robots in reach may
    // then stand.
    centreX_ = std::clamp(centreX_, -kCentreLimit, kCentreLimit);

    // Zero depth keeps both robots on one line, and the narrow range of heights stops clips from
    // lifting or sinking the player's robot.
    pos = {std::max(pos.x, -kRobotLimit), std::clamp(pos.y, -1.f, -0.9f), 0};
    // The comparison can be exact because clamp returns the limit itself. With a clinch of 0.75
    // the opponent stays at -5.25 or further right, which leaves the cornered player room.
    if (centreX_ == -kCentreLimit) pos1.x = std::max(pos1.x, -kCentreLimit + clinch);
    pos1 = {std::min(pos1.x, kRobotLimit), pos1.y, 0};
    model().setPosition(pos);
    _AIplayercontroller->model().setPosition(pos1);

    followWithCamera();
    if (dist < Distancebetweenotherplayer) advanceTutorialInReach();
}

void Playermovement::followWithCamera() {
    if (dist < Distancebetweenotherplayer) {
        _camfollow->Offsetz = 3;
        return;
    }
    // Between the reach and 3.5 the depth keeps its last value, so small steps do not make the
    // camera pump in and out. Beyond that, a distance of 4 gives about 3.64, and 9 or more about
    // 8.18.
    if (dist > 3.5f) _camfollow->Offsetz = std::clamp(dist, 4.f, 9.f) / 1.1f;
    _camfollow->Offsetx = (pos.x + pos1.x) / 2;
}

void Playermovement::advanceTutorialInReach() {
    FightLesson* tutorial = _leveltarget->_tutorial;
    if (!tutorial) return;
    const int step = tutorial->count;
    // Each advance raises count, so the next frame in reach does not repeat the same step. `step`
    // keeps the old value, which lets the event below go out only on leaving step 0.
    if (step == 0 || step == 5 || (step == 7 && tutorial->CheckKicknow)) tutorial->Resetbuttons(++tutorial->count);
    if (step == 0) trackEvent("Tutorial", "Playermove");
}

void Playermovement::Checkdistanceforhelp() {
    log::debug("Dist {}", dist);
    FightLesson* tutorial = _leveltarget->_tutorial;
    // Uses a fixed distance of 2 instead of the pair's own reach.
    if (tutorial && dist <= 2 && tutorial->count == 5) tutorial->Resetbuttons(++tutorial->count);
}

// One walk clip is one step; Checkcontinuousmove chains them.
void Playermovement::Movementfunction() {
    if (_playerhitcontroller->Isready || _playerhitcontroller->Ishurt) return;
    // A heavy attack still set in the animator holds the walk back until Resetattack puts the
    // number to zero.
    if (Playeranim->getInt("Player_Heavyattackcount") != 0) return;

    const bool inReach = dist <= Distancebetweenotherplayer;
    // The sign of Movementoffset picks the barrier: above zero the walk ends at the opponent's
    // reach, otherwise at the limit behind.
    if (Movementoffset > 0 ? inReach : pos.x < kBackStepLimit) Ismovenow = false;
    if (!Ismovenow) {
        if (Playeranim->getBool("Walk")) {
            Playeranim->setBool("Walk", false);
            Playeranim->trigger("Stopwalk");
        }
        return;
    }
    // A positive offset in reach has already returned above, so this serves an offset of zero: the
    // current call goes on, but the next one stops.
    if (inReach && Movementoffset >= 0) Ismovenow = false;
    // Walk stays set while a step is under way, so repeated calls neither trigger the clip again
    // nor send a second record for it.
    if ((inReach && Isforward) || Playeranim->getBool("Walk")) return;

    Playeranim->setBool("Walk", true);
    if (Isforward) {
        Playeranim->trigger("Startwalk");
        Sendmasterpositions(FightAction::kForward);
    }
    if (Isreverse) {
        Playeranim->trigger("Startreversewalk");
        log::debug("Movecount {}", Movementoffset);
        Sendmasterpositions(FightAction::kBack);
    }
}

void Playermovement::Checkcontinuousmove() {
    if (storeManager::isMultiPlayer || !Iscontinuosmove) return;
    if (Playeranim->getBool("Walk")) {
        // Walk must be cleared first, or Movementfunction would take the finished step for one
        // still under way and return without starting the next.
        Playeranim->setBool("Walk", false);
        Playeranim->trigger("Stopwalk");
    }
    Ismovenow = true;
    Movementfunction();
}

void Playermovement::Stopwalknow() {
    Playeranim->trigger("Stopwalk");
    Isforward = Isreverse = false;
}

// Clearing Isplayerattacking with the clip lets attack() accept presses again after an interrupted
// attack.
void Playermovement::Resetallanims() {
    Playeranim->rebind();
    Isplayerattacking = Isattacking = false;
}

void Playermovement::Resetpos() {
    setX(model(), -1);
}

void Playermovement::Setrootpos(float offset) {
    placeRobots(model(), offset, _AIplayercontroller->model(), 0);
}

// Adds Offsetvalue back to the reach to get the table's full distance: with 1.95 and an offset of
// -2.5, the opponent goes to -0.35. The distance is measured before the move, so dist keeps the
// gap the robots had until then.
void Playermovement::Makeplayersclose(float offset) {
    dist = glm::distance(model().position(), _AIplayercontroller->model().position());
    placeRobots(model(), offset, _AIplayercontroller->model(), offset + Distancebetweenotherplayer + Offsetvalue);
}

void Playermovement::Getintrocampos() {
    startIntro();
    startTimer("Enablenow", kIntroSeconds, &Playermovement::Enablenow);
    Disabletrialeffects();
}

void Playermovement::Enablenow() {
    if (_UIcontrolref) _UIcontrolref->Enableblackscreen();
    // This robot's part of the intro is closed at half a second, before the opponent's begins at
    // 0.75.
    _AIplayercontroller->startTimer("Getintrocampos", 0.75f, &AIplayercontroller::Getintrocampos);
    startTimer("Makeintrofalse", 0.5f, &Playermovement::Makeintrofalse);
}

void Playermovement::Getfinishcampos() {
    // The player stands at -6 and the opponent at 0, the mirror of the view in which the opponent
    // has won.
    Setrootpos(-kCentreLimit);
    Isfinishmatch = true;
    startFinishView(FightMatch::Noofplayerwin);
    _particlehandler->Stopmovesoundnow();
    _AIplayercontroller->_particlehandler->Stopmovesoundnow();
}

} // namespace ib
