#include "art/moves/choreography.h"

#include "art/moves/move_library.h"

namespace ib::art {
namespace {

// Seconds.
constexpr float kImpactHold = 0.055f; ///< A blow rests on its mark long enough to be seen there.
constexpr float kFollowThrough = 0.2f;
constexpr float kStepsEndEarly = 0.035f; ///< The fight may still move the root after a step; the limb makes up for it.
constexpr float kLongestApproach = 0.36f;
constexpr float kShotFlight = 0.07f;
constexpr float kContact = 0.035f; ///< A robot that is hit gives way only after the blow was seen to touch it.
constexpr float kSnapBack = 0.07f;
constexpr float kGestureSeconds = 2.55f;
constexpr float kTauntSeconds = 1.35f;
constexpr float kAmple = 10;

constexpr float kFlinchPush = -0.2f;
constexpr float kShotRoom = 1.1f;
/// How far all the blows of a special move drive the other robot back before the last one throws it.
constexpr float kSpecialPush = -0.9f;
constexpr float kSpecialThrow = -1.3f;

const MoveLibrary& moves() {
    return MoveLibrary::shared();
}

Clip fromGuard() {
    return {.keys = {{0, moves().guard()}}};
}

/// Winds up from the clip's end to land at `impact`; the next blow lands `free` seconds after that.
void addBlow(Clip& clip, const Blow& blow, float impact, float free, Approach approach) {
    const float start = clip.length();
    if (blow.shots > 0) impact = std::max(impact - kShotFlight, (start + impact) / 2);
    const float swing = std::min(blow.swing, 0.65f * (impact - start));
    const int last = int(blow.keys.size()) - 1;
    for (int i = 0; i <= last; ++i) {
        const Ease curve = i == 0 ? Ease::OutQuad : i == 1 ? Ease::InSine : Ease::Linear;
        clip.add(impact - swing * float(last - i) / float(last), blow.keys[i], curve);
    }
    clip.add(impact + std::min(kImpactHold, free / 4), blow.keys.back());
    if (free >= 2 * kFollowThrough) clip.add(impact + kFollowThrough, blow.after, Ease::OutQuad);

    approach.from = std::max(start, impact - kLongestApproach);
    approach.to = std::max(impact - kStepsEndEarly, (approach.from + impact) / 2);
    approach.standOff = blow.shots > 0 ? kShotRoom : 0;
    clip.approaches.push_back(approach);
    clip.events.push_back(blow.shots > 0 ? ClipEvent{impact, "Showshooteffect", blow.shots}
                                         : ClipEvent{impact - swing, cue::kSwing, int(blow.limbs)});
}

/// Plays the gestures one after another, at the pace that fills `seconds`.
void addGestures(Clip& clip, const std::vector<std::string>& names, float seconds) {
    float natural = 0;
    for (const std::string& name : names) natural += moves().clip(name).length();
    for (const std::string& name : names) clip.append(moves().clip(name), clip.length(), seconds / natural);
}

/// Fills a pause before a blow: a breath on guard, or in a long one, gathering power.
void addPause(Clip& clip, float impact) {
    const float start = clip.length(), room = impact - start;
    if (room > 1.25f) {
        clip.add(start + 0.4f, moves().pose("charge"));
        clip.add(impact - 0.72f, moves().pose("roar"), Ease::InOutBack);
        clip.events.push_back({impact - 0.85f, cue::kSurge});
        clip.add(impact - 0.5f, moves().pose("roar"));
    } else if (room > 0.7f) {
        clip.add(impact - 0.45f, moves().guard());
    }
}

/// Seconds from hit `index` to the next.
float gapAfter(const std::vector<Performance::Hit>& hits, std::size_t index) {
    return index + 1 < hits.size() ? hits[index + 1].time - hits[index].time : kAmple;
}

} // namespace

Clip attackClip(std::string_view name, const Tempo& tempo) {
    const Blow blow = moves().blow(name);
    Clip clip = fromGuard();
    addBlow(clip, blow, tempo.impact, kAmple, {.longest = tempo.longestStep, .blind = tempo.blindStep});
    clip.add(tempo.length, moves().guard());
    // A slow blow is announced, so that it can be blocked.
    if (tempo.impact > 0.4f) clip.events.push_back({0.03f, cue::kTell});
    clip.reaction = blow.reaction;
    return clip;
}

Clip flinchClip(std::string_view reaction) {
    const Pose& struck = moves().pose(reaction);
    return {.keys = {{0, moves().guard()},
                     {kContact, blend(moves().guard(), struck, 0.15f), Ease::Linear},
                     {kContact + kSnapBack, struck, Ease::OutQuad, 0.55f * kFlinchPush},
                     {0.2f, blend(moves().guard(), struck, 1.12f), Ease::OutSine, 0.9f * kFlinchPush},
                     {0.44f, moves().guard(), Ease::InOutSine, kFlinchPush}}};
}

Clip introClip(int robot) {
    Clip clip{.keys = {{0, moves().pose("stand")}}};
    addGestures(clip, moves().performance(robot).intro, kGestureSeconds);
    clip.add(kGestureSeconds + 0.35f, moves().guard());
    return clip;
}

Clip winClip(int robot) {
    Clip clip = fromGuard();
    addGestures(clip, moves().performance(robot).win, kGestureSeconds);
    return clip;
}

Clip specialClip(int robot) {
    const Performance& own = moves().performance(robot);
    Clip clip = fromGuard();
    addGestures(clip, {own.taunt}, kTauntSeconds);
    clip.add(kTauntSeconds + 0.35f, moves().pose("charge"));
    clip.events.push_back({clip.length(), cue::kAura});
    for (std::size_t i = 0; i < own.special.size(); ++i) {
        const auto& [time, blow] = own.special[i];
        addPause(clip, time);
        addBlow(clip, moves().blow(blow), time, gapAfter(own.special, i), {.longest = kAmple});
    }
    clip.events.push_back({clip.length(), "Camshakenow"});
    clip.add(clip.length() + 0.4f, moves().guard());
    if (const float left = kSpecialSeconds - clip.length(); left > 1 && !own.win.empty()) {
        addGestures(clip, {own.win.back()}, std::min(left, 1.8f));
    }
    clip.add(kSpecialSeconds + 0.4f, moves().guard());
    return clip;
}

Clip specialReactionClip(int attacker) {
    const auto& hits = moves().performance(attacker).special;
    const Pose& dazed = moves().pose("dazed");
    Clip clip = fromGuard();
    clip.add(kTauntSeconds, moves().guard());
    clip.add(kTauntSeconds + 0.5f, moves().pose("block"));
    if (!hits.empty()) clip.add(hits.front().time, moves().guard(), Ease::InCubic);

    for (std::size_t i = 0; i + 1 < hits.size(); ++i) {
        constexpr float kRecovery = 0.7f;
        const float time = hits[i].time, gap = gapAfter(hits, i);
        const Pose& struck = moves().pose(moves().blow(hits[i].blow).reaction);
        clip.add(time + std::min(kSnapBack * 1.4f, gap / 2), struck, Ease::InOutQuad);
        clip.keys.back().travel += kSpecialPush / float(hits.size() - 1);
        if (gap > kRecovery) clip.add(time + kRecovery, dazed);
        clip.add(time + gap, blend(struck, dazed, std::min(gap / kRecovery, 1.15f)));
    }
    // The fall is over when the move is: a knock-out then leaves the robot as it lies.
    const Clip longFall = moves().clip("knockOut");
    const Clip fall = clip.length() + longFall.length() < kSpecialSeconds ? longFall : moves().clip("knockDown");
    clip.append(fall, clip.length(), 1, kSpecialThrow / std::min(fall.keys.back().travel, kFlinchPush));
    return clip;
}

} // namespace ib::art
