/*
 * Gives each kind of arena sound its own audio source, so that music, announcer, intros and
 * jingles can overlap. The match drives it through the public methods, while FightStanding
 * supplies the round and the result. Playclipsnow opens a round and leaves a routine running that
 * cues the fight and brings the music in.
 */
#include "shell/fight_audio.h"

#include "platform/core/random.h"
#include "platform/storage/preferences.h"
#include "shell/menu_audio.h"

namespace ib {
namespace {

constexpr float kMusicVolume = 0.3f;

void play(AudioSource& source, ClipPtr clip) {
    source.clip = std::move(clip);
    source.play();
}

} // namespace

void Soundmanager::InitSounds() {
    // Written only when absent, so a stored choice survives.
    if (!prefs().has(isSoundEffect)) prefs().setFlag(isSoundEffect, true);
}

void Soundmanager::created() {
    Obj = this;
    Checkmusicmute();
}

void Soundmanager::Checkmusicmute() {
    // Levelaudiosources are not in this list, so the music setting does not touch their mute.
    for (AudioSource* source : {Bgsound, Roundsound, Clipsound, Characterbgsound[0], Characterbgsound[1]}) {
        source->mute = Menusoundmanager::Ismusicmute;
    }
}

void Soundmanager::Playcharacterbgsound() {
    for (AudioSource* source : Characterbgsound) source->clip = rng().pick(Randombgclips);
    // The second source takes over when the first is still sounding, so two intros can overlap.
    Characterbgsound[Characterbgsound[0]->isPlaying() ? 1 : 0]->play();
}

void Soundmanager::Playbgsound() {
    Bgsound->loop = true;
    play(*Bgsound, Playbg.at(rng().integer(0, 4)));
}

void Soundmanager::Stopbgsound() {
    Menusoundmanager::FadeOutsound(Bgsound->object());
}

void Soundmanager::Playclipsnow() {
    // Needs a clip for each round index; at() throws past the end of the list.
    play(*Roundsound, Roundclip.at(FightStanding::round));
    startRoutine(cueFight());
}

Routine Soundmanager::cueFight() {
    co_await waitSeconds(1.5f);
    play(*Clipsound, Fightsound);
    co_await waitSeconds(1);
    // Reached 2.5 s after the announcement starts: 1.5 s to the fight cue, then 1 s more.
    Menusoundmanager::FadeInsound(Bgsound->object(), kMusicVolume);
}

void Soundmanager::Knockoutsound() {
    // Source 3 is kept for knock-outs, so the result jingles on sources 0 to 2 do not replace this
    // clip.
    play(*Levelaudiosources[3], Levelcompletesounds.at(rng().integer(4, 8)));
}

void Soundmanager::Checklevelstatussounds() {
    for (AudioSource* source : Levelaudiosources) source->loop = false;
    play(*Levelaudiosources[0], Levelcompletesounds.at(FightStanding::won ? 1 : 0));
    play(*Levelaudiosources[1], Levelcompletesounds.at(3));
    play(*Levelaudiosources[2], Levelcompletesounds.at(2));
}

} // namespace ib
