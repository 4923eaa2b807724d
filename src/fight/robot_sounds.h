// Particlehandler: a robot's own sound player, and the timetable of sparks while it suffers a special move.
#pragma once

#include "platform/audio/audio.h"
#include "platform/core/object.h"

#include <span>

namespace ib {

class Hitcontroller;
class Soundmanager;

// clang-format off
enum class FightSound {
    Intro = 1, Footstep, PunchSwing, KickSwing, HeavyHit, LightHit, Block, SpecialMove, Fall, Win, Clear, FinalFall,
};
// clang-format on

class Particlehandler : public Component {
public:
    Ref<Soundmanager> _soundmg;
    /// This robot's 13 clips, in the order of RobotClip (shell/fight_audio.h).
    std::vector<ClipPtr> Totalclips;
    /// While set, Playsound does nothing.
    bool Dontplaysounds = false;

    void Initiatesound();
    void Startnow();
    /// A combo hit plays the second clip of its pair.
    void Playsound(FightSound sound, bool combo = false);
    /// Stops the footsteps and holds all later sounds.
    void Stopmovesoundnow();
    void Stopallsounds();
    void Enableallsounds();
    void Showeffectnow();

private:
    ClipPtr clipFor(FightSound sound, bool combo) const;
    void playInTurn(const ClipPtr& clip);
    void Playmovesoundnow(const ClipPtr& clip);
    void Callfunc();

    /// 0 to 2 take turns with effects; 3 and 4 play footsteps.
    std::array<Ref<AudioSource>, 5> Totalaudiosources;
    int _Sourceval = 0;
    /// Tells the side; a model without one has no special-move sparks.
    Ref<Hitcontroller> _hitcontroller;
    /// A robot that is hit sounds with the striker's impact clips.
    std::vector<ClipPtr> strikerClips_;
    std::span<const float> Timervalues;
    std::size_t count = 0;
    double flashDue_ = 0; ///< In game time, so that flashes do not fall behind the blows by a frame each.
};

/// Hides its object a fixed time after each showing.
class Disableit : public Component {
public:
    explicit Disableit(float seconds = 0.25f) : Destroytime(seconds) {}
    float Destroytime;

private:
    void shown() override;
    void hidden() override { cancelTimers(); }
    void Deactivateit() { object().hide(); }
};

} // namespace ib
