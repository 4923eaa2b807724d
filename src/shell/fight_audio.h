// Soundmanager: an arena's music, announcer and jingles, and every robot's set of clips.
#pragma once

#include "platform/audio/audio.h"
#include "platform/core/object.h"
#include "platform/core/per_run.h"

namespace ib {

/// Where each sound stands in a robot's set.
// clang-format off
enum RobotClip {
    kIntroClip, kFootstepClip, kPunchSwingClip, kKickSwingClip, kHeavyHitClip, kHeavyComboClip, kLightHitClip,
    kLightComboClip, kBlockClip, kSpecialMoveClip, kFallClip, kWinClip, kFinalFallClip,
};
// clang-format on

/// What the arena's sounds follow of the match being fought. The match keeps it under its own names.
struct FightStanding {
    static inline int& round = perRun(0);    ///< From 0.
    static inline bool& won = perRun(false); ///< The match was won.
};

class Soundmanager : public Component {
public:
    struct Audiodata {
        std::vector<ClipPtr> Allclipsofplayers;
    };

    static inline Ref<Soundmanager> Obj;
    static constexpr const char* isSoundEffect = "RobotSounds";

    std::vector<ClipPtr> Playbg;        ///< Four pieces of music.
    std::vector<ClipPtr> Roundclip;     ///< By round index.
    std::vector<ClipPtr> Randombgclips; ///< Behind the intros.
    ClipPtr Fightsound;
    /// 0 loss, 1 win, 2 and 3 layers under either, 4 to 7 knock-outs.
    std::vector<ClipPtr> Levelcompletesounds;
    std::vector<Audiodata> _Myclipdata; ///< By robot.

    Ref<AudioSource> Bgsound;
    Ref<AudioSource> Roundsound;
    Ref<AudioSource> Clipsound;
    std::array<Ref<AudioSource>, 2> Characterbgsound;
    std::array<Ref<AudioSource>, 4> Levelaudiosources;

    static void InitSounds();

    void Playcharacterbgsound();
    void Playbgsound();
    void Stopbgsound();
    /// The round's announcement, the fight cue, and the music rising.
    void Playclipsnow();
    void Knockoutsound();
    void Checklevelstatussounds();

private:
    void created() override;
    void Checkmusicmute();
    Routine cueFight();
};

} // namespace ib
