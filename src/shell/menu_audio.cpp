/*
 * Plays menu clips on a fixed set of sources, one clip per source at a time. Loops fade to their
 * volume over two seconds, while single sounds start at full volume. Changing a mute flag has no
 * effect on a source until the matching check method copies it there.
 */
#include "shell/menu_audio.h"

#include "platform/motion/tween.h"

namespace ib {

constexpr float kFadeSeconds = 2;

void Menusoundmanager::created() {
    // The first manager stays for all scenes, so one that a later scene brings removes its own
    // object and leaves obj alone.
    if (obj) return object().destroy();
    obj = this;
    object().keepAcrossScenes();
}

void Menusoundmanager::firstFrame() {
    for (const auto& source : _Allaudiosources) source->volume = 0;
}

void Menusoundmanager::playLoop(Source which, Clip clip, float volume) {
    AudioSource& source = *_Allaudiosources[which];
    FadeInsound(source.object(), volume);
    source.clip = _Allclips[clip];
    source.loop = true;
    source.play();
}

void Menusoundmanager::playOnce(Source which, Clip clip) {
    AudioSource& source = *_Allaudiosources[which];
    // firstFrame leaves each source at 0 and nothing fades in here, so without this line the clip
    // would be silent.
    source.volume = 1;
    source.clip = _Allclips[clip];
    source.loop = false;
    source.play();
}

void Menusoundmanager::Checkmutemusic() {
    _Allaudiosources[MusicSource]->mute = Ismusicmute;
}

void Menusoundmanager::Checkmutesound() {
    // Everything after MusicSource counts as sound, ambience included.
    for (int source = MusicSource + 1; source < kSourceCount; ++source) _Allaudiosources[source]->mute = Issoundmute;
}

void Menusoundmanager::FadeInsound(Object& target, float volume) {
    tween::volumeTo(target, volume, {.time = kFadeSeconds});
}

void Menusoundmanager::FadeOutsound(Object& target) {
    tween::volumeTo(target, 0, {.time = kFadeSeconds});
}

} // namespace ib
