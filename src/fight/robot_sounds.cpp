/*
 * Plays one robot's sounds and times the sparks on it while it suffers a special move.
 * Initiatesound creates the audio sources, so it must run before anything is played. Startnow
 * needs the robot's match to be bound already, and takes the blow times and impact clips from the
 * other robot. Showeffectnow then starts a chain of timers in which Callfunc flashes one spark and
 * sets up the next, until the times run out.
 */
#include "fight/robot_sounds.h"

#include "fight/animation_events.h"
#include "fight/fight_match.h"
#include "fight/opponent_robot.h"
#include "fight/player_robot.h"
#include "platform/core/clocks.h"
#include "shell/fight_audio.h"
#include "shell/menu_audio.h"

namespace ib {
namespace {

// Both lie outside the 0 to 2 rotation of playInTurn, so a footstep never cuts off an effect.
constexpr std::size_t kFirstFootstepSource = 3;
constexpr std::size_t kSecondFootstepSource = 4;

/// When each robot's special move lands its blows, in seconds from its start.
const std::array<std::vector<float>, 15> Effectimers{{
    {2.5, 3.36, 4.36, 6.48},
    {2.5, 3.16, 4.08, 4.78, 6.44},
    {2.5, 3.4, 3.74, 5, 5.8, 6.24, 7.2},
    {2.5, 3.28, 4.08, 4.68, 5.7, 6.4, 6.7, 6.9},
    {2.5, 3, 3.4, 5.1, 6, 7.04},
    {2.5, 3.04, 3.2, 3.46, 4.12, 5.4, 6, 6.14, 6.4},
    {2.5, 3.04, 3.36, 5.06, 5.56, 6.16},
    {2.5, 3.04, 3.24, 3.52, 3.9, 4.8, 5.2, 6, 6.16, 7},
    {2.5, 2.4, 2.52, 2.7, 3.28, 4.4, 5.08, 5.5, 7},
    {2.5, 3.16, 4.04, 6.28},
    {2.5, 3.8, 4, 4.2, 4.5, 5.8},
    {2.5, 2.7, 2.9, 3.128, 3.2, 3.4, 3.6, 3.8, 4, 4.18, 4.3, 4.4, 4.75, 5.4, 6.08, 6.18, 6.4},
    {2.5, 2.86, 3.6, 4, 4.08, 4.84},
    {2.5, 3.12, 4.1, 5.7, 6.7, 7.26},
    {2.5, 2.8, 2.95, 3.2, 3.3, 3.5, 4, 4.1, 4.75, 4.8, 4.95, 5.1, 5.4, 5.6, 5.8, 6, 6.2, 7},
}};

// A robot with too short a clip list gets a null clip here instead of a read past the end.
ClipPtr clipAt(const std::vector<ClipPtr>& clips, RobotClip index) {
    return index < std::ssize(clips) ? clips[index] : nullptr;
}

} // namespace

void Particlehandler::Initiatesound() {
    for (Ref<AudioSource>& source : Totalaudiosources) source = object().add<AudioSource>();
    Enableallsounds();
}

void Particlehandler::Startnow() {
    if (Hitcontroller* events = object().get<Hitcontroller>()) _hitcontroller = events;
    const RobotController* own = _hitcontroller ? _hitcontroller->robot() : nullptr;
    // opponent() is valid only once the match is bound. Returning here leaves the times and
    // striker clips as they were, which is empty if no earlier call got through.
    if (!own || !own->_leveltarget) return;
    // The special move that this robot suffers is the other one's, and lands on that one's times.
    const RobotController& other = own->opponent();
    // The row is chosen by the enum's value, so the table must keep the order of Playernames.
    // Timervalues only views the row, which is static and so outlives it.
    Timervalues = Effectimers.at(std::size_t(other.Selectname));
    strikerClips_ = other._particlehandler->Totalclips;
}

// Only the two hit sounds look at `combo` and at the striker's clips; the rest come from this
// robot's own list. Until Startnow has filled strikerClips_, hits have a null clip.
ClipPtr Particlehandler::clipFor(FightSound sound, bool combo) const {
    using enum FightSound;
    switch (sound) {
    case Intro: return clipAt(Totalclips, kIntroClip);
    case Footstep: return clipAt(Totalclips, kFootstepClip);
    case PunchSwing: return clipAt(Totalclips, kPunchSwingClip);
    case KickSwing: return clipAt(Totalclips, kKickSwingClip);
    case HeavyHit: return clipAt(strikerClips_, combo ? kHeavyComboClip : kHeavyHitClip);
    case LightHit: return clipAt(strikerClips_, combo ? kLightComboClip : kLightHitClip);
    case Block: return clipAt(Totalclips, kBlockClip);
    case SpecialMove: return clipAt(Totalclips, kSpecialMoveClip);
    case Fall: return clipAt(Totalclips, kFallClip);
    case Win: return clipAt(Totalclips, kWinClip);
    case FinalFall: return clipAt(Totalclips, kFinalFallClip);
    case Clear: break;
    }
    return nullptr;
}

void Particlehandler::Playsound(FightSound sound, bool combo) {
    if (Dontplaysounds) return;
    const ClipPtr clip = clipFor(sound, combo);
    switch (sound) {
    case FightSound::Footstep: return Playmovesoundnow(clip);
    case FightSound::Clear:
        for (AudioSource* source : Totalaudiosources) source->clip = nullptr;
        return;
    case FightSound::FinalFall:
        // Often enough to take over every effect source, whichever were busy.
        for (int i = 0; i < 5; ++i) playInTurn(clip);
        return;
    default: playInTurn(clip);
    }
}

// Sounds take sources 0, 1 and 2 in turn, and so overlap. When the turn falls on a busy one, source 2 steps in.
void Particlehandler::playInTurn(const ClipPtr& clip) {
    // If the turn is at 1 and source 1 is busy, source 2 gets the clip, even if it was playing,
    // and the next turn is 0.
    const int source = Totalaudiosources.at(_Sourceval)->isPlaying() ? 2 : _Sourceval;
    Totalaudiosources.at(source)->clip = clip;
    Totalaudiosources.at(source)->play();
    _Sourceval = (source + 1) % 3;
}

void Particlehandler::Playmovesoundnow(const ClipPtr& clip) {
    const bool first = Totalaudiosources[kFirstFootstepSource]->isPlaying();
    AudioSource& source = *Totalaudiosources[first ? kFirstFootstepSource : kSecondFootstepSource];
    source.clip = clip;
    source.volume = 0.5f;
    source.play();
}

void Particlehandler::Stopmovesoundnow() {
    Totalaudiosources[kSecondFootstepSource]->stop();
    Totalaudiosources[kFirstFootstepSource]->stop();
    // Stays set until a special move's camera travel or the finish view clears it; Playsound
    // ignores even Clear until then.
    Dontplaysounds = true;
}

void Particlehandler::Stopallsounds() {
    for (AudioSource* source : Totalaudiosources) source->mute = true;
}

void Particlehandler::Enableallsounds() {
    // Follows the menu's mute setting rather than simply unmuting, so a player who turned sound
    // off keeps it off.
    for (AudioSource* source : Totalaudiosources) source->mute = Menusoundmanager::Issoundmute;
}

void Particlehandler::Showeffectnow() {
    if (!_hitcontroller || Timervalues.empty()) return;
    count = 0;
    flashDue_ = frameClock().time() + Timervalues.front();
    startTimer("Callfunc", Timervalues.front(), &Particlehandler::Callfunc);
}

void Particlehandler::Callfunc() {
    RobotController* own = _hitcontroller ? _hitcontroller->robot() : nullptr;
    // Checked again at each flash, because the match may have gone since the timer was set; the
    // chain then ends.
    if (!own || !own->_leveltarget) return;
    own->Enablehitparticle();
    if (count + 1 >= Timervalues.size()) return;
    ++count;
    // Due times add up from the plan, not from when the timer fired. With times 2.5 and 3.36 and a
    // start at 10, the flashes are due at 12.5 and 13.36; if the first comes at 12.52, the next
    // wait is 0.84. A time below the one before it, such as 2.4 after 2.5, adds 0.
    flashDue_ += std::max(Timervalues[count] - Timervalues[count - 1], 0.f);
    startTimer("Callfunc", std::max(float(flashDue_ - frameClock().time()), 0.f), &Particlehandler::Callfunc);
}

void Disableit::shown() {
    // Showing the object again starts the full wait afresh, so an earlier showing's timer cannot
    // hide it too soon.
    restartTimer("Deactivateit", Destroytime, &Disableit::Deactivateit);
}

} // namespace ib
