/*
 * Plays the fight between two robot models, the player's on the left and the opponent's on the
 * right. Each controller switches between idling and attacking on its own timers and sends
 * triggers to its model's animator. Messages from the model come back through
 * Duelwareventcontroller, which finds the controller of its side and tests whether a punch lands.
 * The player's controller also places both models and the camera, so it needs the rival's
 * controller and model.
 */
#include "modes/duel_preview.h"

#include "modes/duel_zone.h"
#include "platform/core/clocks.h"
#include "platform/core/random.h"
#include "platform/motion/animator.h"
#include "shell/robot_slot.h"

namespace ib {
namespace {

/// In hundredths, by the player's robot and then the opponent's.
constexpr int _Calculatedistance[kRobotCount][kRobotCount] = {
    {200, 200, 200, 200, 200, 225, 200, 200, 200, 200, 215, 200, 160, 215, 160},
    {200, 200, 200, 200, 200, 200, 200, 200, 200, 200, 215, 200, 160, 200, 160},
    {200, 200, 200, 200, 200, 200, 200, 215, 215, 200, 215, 200, 160, 215, 160},
    {215, 200, 215, 225, 215, 215, 215, 215, 215, 215, 220, 215, 180, 220, 180},
    {215, 215, 215, 215, 220, 220, 215, 220, 220, 220, 215, 210, 180, 220, 180},
    {215, 215, 215, 220, 220, 215, 215, 215, 215, 215, 215, 210, 180, 215, 180},
    {200, 200, 200, 215, 215, 210, 215, 215, 215, 215, 215, 210, 180, 220, 180},
    {210, 215, 215, 210, 215, 215, 215, 215, 215, 215, 215, 210, 180, 215, 180},
    {210, 200, 210, 200, 200, 210, 210, 210, 210, 210, 215, 200, 180, 215, 160},
    {210, 200, 210, 200, 200, 210, 210, 210, 210, 210, 215, 200, 180, 215, 160},
    {210, 210, 210, 215, 210, 210, 215, 210, 210, 210, 215, 200, 180, 215, 180},
    {180, 180, 180, 200, 180, 200, 190, 190, 190, 190, 190, 200, 160, 200, 160},
    {160, 160, 160, 180, 160, 180, 180, 180, 180, 180, 180, 180, 160, 180, 160},
    {215, 200, 215, 220, 220, 215, 220, 215, 215, 215, 215, 200, 180, 200, 180},
    {200, 200, 200, 200, 200, 200, 200, 200, 200, 200, 200, 200, 200, 200, 200},
};
// Taken off every distance in the table.
constexpr float kCloserThanTable = 0.15f;
constexpr float kLineEnd = 7;
constexpr float kHitReach = 1;
constexpr int kAttackCount = 10;
/// Every attack whose number is a multiple of this knocks down.
constexpr int kKnockDown = 5;
constexpr float kDownSeconds = 2;

} // namespace

void Warcontroller::created() {
    _Allanims.assign(object().children().begin(), object().children().end());
    hideAll(_Allanims);
}

// The upper bounds are exclusive, so idling lasts 2 or 3 seconds and attacking 3, 4 or 5. Each
// side draws once and keeps its lengths.
void Warcontroller::firstFrame() {
    Ideltimer = float(rng().integer(2, 4));
    Attacktimer = float(rng().integer(3, 6));
}

// The slot is the model's place among the children. Isdown is cleared before restartAnimator,
// which leaves a robot that is down untouched.
void Warcontroller::choose(int slot) {
    hideModel();
    Object& model = *_Allanims.at(slot);
    model.show();
    Previouscharindex = slot;
    anim = model.get<Animator>();
    Isdown = false;
    // It may have been hidden while it lay on the floor.
    restartAnimator();
    _Duelwareventcontrollerref = model.get<Duelwareventcontroller>();
    _Duelwareventcontrollerref->Gethitobjects();
}

void Warcontroller::hideModel() {
    if (anim) anim->object().hide();
}

bool Warcontroller::isFighting() const {
    return anim && anim->object().isActive() && rival() && rival()->anim;
}

void Warcontroller::restartAnimator() {
    // A robot on the floor is left out, as the restart would end its fall before getUp does.
    if (anim && !Isdown) anim->rebind();
}

void Warcontroller::getUp() {
    anim->trigger("Getup");
    Isdown = false;
}

void Warcontroller::Checkstates() {
    switch (Currentstate) {
    case States::Idle: return Idlestate();
    case States::Attack: return Attackstate();
    case States::Block: return Blockstate();
    }
}

void Warcontroller::Idlestate() {
    // A counter of 0 marks the state's first frame; it is set back to 0 when the time is up.
    // Entering Idle also ends the repeated steps that Attackstate started.
    if (Idletimercounter == 0) {
        if (!Isdown) {
            anim->rebind();
            anim->trigger("Idle");
        }
        cancelTimer("Movenow");
    }
    Idletimercounter += frameClock().delta();
    if (Idletimercounter < Ideltimer) return;
    Currentstate = States::Attack;
    Idletimercounter = 0;
}

void Warcontroller::Attackstate() {
    if (Attacktimecounter == 0) {
        restartAnimator();
        repeatTimer("Movenow", firstStepAfter(), 1, &Warcontroller::Movenow);
    }
    Attacktimecounter += frameClock().delta();
    if (Attacktimecounter < Attacktimer) return;
    Currentstate = States::Idle;
    Attacktimecounter = 0;
}

void Warcontroller::Blockstate() {
    anim->rebind();
    anim->setBool("Block", true);
}

void Warcontroller::Movenow() {
    if (Isdown || !isFighting()) return;
    anim->trigger("Startwalk");
    // Out of range, the robot just walks on until the next call. Within it, the walk is broken off
    // and a punch follows at once.
    if (glm::distance(anim->object().position(), rival()->anim->object().position()) >= strikingRange()) return;
    anim->rebind();
    anim->trigger("Stopwalk");
    // Attacknow refuses while a punch is unfinished, so the flag is raised here in case the last
    // one was cut short.
    Isattackfinish = true;
    Attacknow();
}

void Warcontroller::Attacknow() {
    if (Isattackfinish && !Isdown && !rival()->Isdown) attack(rng().integer(1, kAttackCount + 1));
}

void Warcontroller::attack(int number) {
    // Kept for Checkcollisions, which needs the number later, when the animation reports the
    // moment of the hit.
    Attacknumber = number;
    anim->trigger(fmt::format("Attacktrigger{}", number));
}

void Playerwarcontroller::created() {
    Obj = this;
    Warcontroller::created();
}

void Playerwarcontroller::firstFrame() {
    Warcontroller::firstFrame();
    if (Selectplayerforduelwar* zone = Selectplayerforduelwar::Obj) {
        zone->Menucharcam = Cameraobj;
        zone->_Playerwarcontrollerref = this;
        // The opponent's Obj is set in its own created(), so that side has to exist by now.
        zone->_AIplayerwarcontrollerref = AIplayerwarcontroller::Obj;
    }
}

Warcontroller* Playerwarcontroller::rival() const {
    return AIplayerwarcontroller::Obj;
}

void Playerwarcontroller::Setplayernow(int slot) {
    choose(slot);
    // The rival must have chosen its robot first. Robot 0 against robot 5 reads 225 and gives 2.25
    // - 0.15 = 2.10; the other way round, 215 gives 2.00, so the order of the indices matters.
    const int hundredths = _Calculatedistance[robotOfSlot(slot)][robotOfSlot(rival()->Previouscharindex)];
    distance = float(hundredths) / 100 - kCloserThanTable;
}

void Playerwarcontroller::update() {
    if (!isFighting()) return;
    Object& own = anim->object();
    Object& other = rival()->anim->object();
    const Vec3 Playerpos = own.position(), AIplayerpos = other.position(), Camerpos = Cameraobj->position();
    // The left robot gives way first, and the right one only when the left is at the end of the
    // line. With a distance of 2, robots at 1 and 2 go to 0 and 2, while robots at -7 and -6 go to
    // -7 and -5.
    const float left = std::max(std::min(Playerpos.x, std::min(AIplayerpos.x, kLineEnd) - distance), -kLineEnd);
    const float right = std::min(std::max(AIplayerpos.x, left + distance), kLineEnd);
    own.setPosition({left, Playerpos.y, 0});
    other.setPosition({right, AIplayerpos.y, 0});
    Cameraobj->setPosition({(left + right) / 2, Camerpos.y, Camerpos.z});
    // Comes after the placing, so that Movenow measures the corrected positions if it is called
    // from here on.
    Checkstates();
}

void Playerwarcontroller::GiveInputnow(int attackNumber) {
    if (Isdown || !isFighting()) return;
    attack(attackNumber);
    // The player's punch breaks off whatever the rival is doing, unless it is on the floor, and
    // sends it back to Idle.
    rival()->restartAnimator();
    rival()->Currentstate = States::Idle;
}

void AIplayerwarcontroller::created() {
    Obj = this;
    Warcontroller::created();
}

void AIplayerwarcontroller::update() {
    if (isFighting()) Checkstates();
}

Duelwareventcontroller::Duelwareventcontroller() {
    onMessage("Checkcollisions", &Duelwareventcontroller::Checkcollisions);
    onMessage("FinishofAIattack", &Duelwareventcontroller::FinishofAIattack);
    // A step message runs the same range test as the timer in Attackstate, so a walking robot can
    // strike between two ticks.
    onMessage("Walksound", [this] { side().Movenow(); });
    onMessage("Makeattackfinish", [this] { side().Makeattackfinish(); });
}

Warcontroller& Duelwareventcontroller::side() const {
    if (Isplayer) return *Playerwarcontroller::Obj;
    return *AIplayerwarcontroller::Obj;
}

// Has to run before the first punch, since Checkcollisions measures between these two objects;
// choose calls it for each model it shows.
void Duelwareventcontroller::Gethitobjects() {
    Comboobj = object().find("Combohit");
    Damageobj = object().find("Damage");
}

void Duelwareventcontroller::Checkcollisions() {
    Warcontroller& victim = *side().rival();
    const Duelwareventcontroller& target = *victim._Duelwareventcontrollerref;
    if (victim.Isdown || glm::distance(Comboobj->position(), target.Damageobj->position()) > kHitReach) return;

    const int attack = side().Attacknumber;
    victim.anim->rebind();
    // Attacks 5 and 10 knock down and both play Hittrigger5; attack 7 plays Hittrigger7 and leaves
    // the victim standing. While down, the victim cannot be hit again, and it gets up after 2
    // seconds.
    victim.Isdown = attack % kKnockDown == 0;
    victim.anim->trigger(fmt::format("Hittrigger{}", victim.Isdown ? kKnockDown : attack));
    if (victim.Isdown) {
        restartTimer(Isplayer ? "MakeAIplayerstand" : "Makeplayerstand", kDownSeconds,
                     [this] { side().rival()->getUp(); });
    }
    target.Hitparticle->show();
}

void Duelwareventcontroller::FinishofAIattack() {
    // The order matters: Attacknow does nothing while the last punch counts as unfinished. This
    // keeps punches coming one after another as long as both robots stand.
    side().Makeattackfinish();
    side().Attacknow();
}

} // namespace ib
