// Menusoundmanager: the menus' music, ambience and interface sounds, and the whole game's mute flags.
#pragma once

#include "platform/audio/audio.h"
#include "platform/core/object.h"
#include "platform/core/per_run.h"

#include <array>

namespace ib {

// Each public sound method ties a clip to a source and goes through playLoop or playOnce. Starting
// a clip replaces whatever its source was playing, so sounds that must overlap need different
// sources.
class Menusoundmanager : public Component {
public:
    static inline Ref<Menusoundmanager> obj;
    // Both flags are static, so they can be set while no manager exists. Setting one changes no
    // source by itself: call Checkmutemusic or Checkmutesound afterwards.
    static inline bool& Ismusicmute = perRun(false);
    static inline bool& Issoundmute = perRun(false);

    // clang-format off
    enum Source {
        // MusicSource must stay first, because Checkmutesound mutes every source from the next one
        // up to kSourceCount.
        MusicSource, SpareSource, PageUpSource, ButtonSource, SwitchOffSource, SwitchOnSource, PopupSource,
        VersusSource, FightButtonSource, AmbienceSource, RobotSwapSource, kSourceCount,
    };
    // The values index _Allclips. Numbering jumps from 0 to 5 and then runs on, so RobotSwap is 15
    // and kClipCount 16.
    enum Clip {
        MenuMusic, PageUp = 5, ButtonsAppear, Click, SwitchOn, SwitchOff, Popup, MapMusic, Versus, FightButton,
        Ambience, RobotSwap, kClipCount,
    };
    // clang-format on

    /// Each on an object of its own, so that each fades by itself.
    std::array<Ref<AudioSource>, kSourceCount> _Allaudiosources;
    // Filled by clip number. Entries 1 to 4 have no name in Clip, yet they must keep their places
    // or the later names would point at the wrong clips.
    std::array<ClipPtr, kClipCount> _Allclips;

    void Playbgsound() { playLoop(MusicSource, MenuMusic, 1); }
    // Shares its source with the menu music, so either one replaces the other, and one fade-out
    // serves both.
    void Startlevelselectionsound() { playLoop(MusicSource, MapMusic, 1); }
    void Playerambiencesound() { playLoop(AmbienceSource, Ambience, 0.5f); }
    void Stopmenusound() { FadeOutsound(_Allaudiosources[MusicSource]->object()); }
    void Stoplevelselctionsound() { Stopmenusound(); }
    void StopPlayerambiencesound() { FadeOutsound(_Allaudiosources[AmbienceSource]->object()); }

    void Pagesupsound() { playOnce(PageUpSource, PageUp); }
    void Buttonsupanimsound() { playOnce(ButtonSource, ButtonsAppear); }
    // Shares ButtonSource with Buttonsupanimsound, so a click cuts off the sound of buttons
    // appearing.
    void Buttonsoundplay() { playOnce(ButtonSource, Click); }
    void Buttonsoundoff() { playOnce(SwitchOffSource, SwitchOff); }
    void ButtonsoundOn() { playOnce(SwitchOnSource, SwitchOn); }
    void Pagepopupsound() { playOnce(PopupSource, Popup); }
    void Startvspagesojnd() { playOnce(VersusSource, Versus); }
    void Fightbuttonsound() { playOnce(FightButtonSource, FightButton); }
    void Characterswapsound() { playOnce(RobotSwapSource, RobotSwap); }

    void Checkmutemusic();
    void Checkmutesound();

    // The target's source, over 2 s. A faded source plays on in silence.
    static void FadeInsound(Object& target, float volume);
    static void FadeOutsound(Object& target);

private:
    void created() override;
    void firstFrame() override;
    void playLoop(Source source, Clip clip, float volume);
    void playOnce(Source source, Clip clip);
};

/// menuSound(&Menusoundmanager::Fightbuttonsound), when the menu audio exists.
inline void menuSound(void (Menusoundmanager::*operation)()) {
    // Without a manager the request is dropped, so callers need no check of their own.
    if (Menusoundmanager* manager = Menusoundmanager::obj) (manager->*operation)();
}
inline void playClick() {
    menuSound(&Menusoundmanager::Buttonsoundplay);
}
inline void playPopupSound() {
    menuSound(&Menusoundmanager::Pagepopupsound);
}

} // namespace ib
