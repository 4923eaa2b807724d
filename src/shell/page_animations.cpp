/*
 * Animates pages, arrows, intro words and the gold label, partly with tweens and partly with a
 * step in each frame. Several components start when their object is shown and reset themselves
 * when it is hidden, so that the next showing begins alike. Pageanimnew waits for calls instead:
 * Initialzepage picks the starting side and Open then uses it.
 */
#include "shell/page_animations.h"

#include "platform/core/clocks.h"
#include "platform/core/log.h"
#include "platform/core/strings.h"
#include "platform/graphics/mesh.h"
#include "platform/motion/animator.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "shell/object_helpers.h"
#include "shell/wallet.h"

#include <cmath>

namespace ib {
namespace {

/// The first word comes from the right and the second from the left.
constexpr std::array<float, 2> kWordSides{1, -1};

} // namespace

Pageanimnew::Pageanimnew() {
    // The member pointer dispatches virtually, so an override of backClose in a derived page
    // receives the message.
    onMessage("backClose", &Pageanimnew::backClose);
}

// Sets only the axis of the chosen direction: Left with an XVal of 10 gives x = -10 and leaves y
// unset. YVal starts at 0, so Up and Down need it set first.
void Pageanimnew::Initialzepage() {
    switch (_Direction) {
    case Direction::Left: hashTab = {.x = -XVal}; break;
    case Direction::Right: hashTab = {.x = XVal}; break;
    case Direction::Up: hashTab = {.y = YVal}; break;
    case Direction::Down: hashTab = {.y = -YVal}; break;
    case Direction::None: hashTab = {}; break;
    }
}

void Pageanimnew::Open() {
    for (const auto& part : Allobjs)
        tween::moveFrom(*part, hashTab, {.time = 0.5f, .ease = Ease::Spring, .local = true});
}

void Pageanimnew::DisableIt() {
    tween::stop(object());
    object().hide();
}

void Pageanimnew::backClose() {
    log::debug(" now go backClose.. ");
}

void ArrowPanelAnimation::update() {
    const auto views = object().allBelow<MeshView>();
    // Computed from the clock's total time rather than added up, so the frame rate cannot make it
    // drift. At speed 0.5 after 4 s it is 2, or -2 when reversed. Vertical scrolling heeds only
    // backward, horizontal only ToLeft.
    const float offset = float(frameClock().time()) * AnimationSpeed * ((front ? backward : ToLeft) ? -1 : 1);
    const Vec2 first = views.at(0)->material.textureOffset;
    views.at(indexValue)->material.textureOffset = front ? Vec2{first.x, offset} : Vec2{offset, first.y};
}

void ArrowPanelAnimation::hidden() {
    if (auto* view = object().getBelow<MeshView>()) view->material.textureOffset = {};
}

void Canvashandler::enableCanvas(bool enabled) {
    if (auto* canvas = object().get<Canvas>()) canvas->setEnabled(enabled);
}

void Menuanimplay::shown() {
    // A count of 3 fires "Animset3", so the animator needs a trigger of exactly that name.
    if (auto* animator = object().get<Animator>()) animator->trigger("Animset" + std::to_string(_Animcount));
}

void AsyncLevelLoadingAnim::created() {
    object().keepAcrossScenes();
    onMessage("hideme", &AsyncLevelLoadingAnim::hidemeNow);
}

void Introwordanim::shown() {
    constexpr float kSlideSeconds = 0.15f;
    for (std::size_t i = 0; i < Objs.size(); ++i) {
        // A word that is missing or has no TintFader is skipped, and the other one still slides.
        auto* fader = Objs[i] ? Objs[i]->get<TintFader>() : nullptr;
        if (!fader) continue;
        fader->FadeIn(kSlideSeconds, 0, 0, 1);
        tween::moveTo(*Objs[i], {.x = 525 * kWordSides[i]},
                      {.time = kSlideSeconds, .ease = Ease::InOutBack, .local = true});
    }
    // The time runs from the showing, not from the end of the slide: with 0.35 s and a slide of
    // 0.15 s, the words stand still for 0.2 s.
    restartTimer("Disableit", Timedisable, &Introwordanim::Disableit);
}

void Introwordanim::Disableit() {
    for (const auto& word : Objs) {
        if (word) word->tint.a = 0;
    }
    object().hide();
}

// Sends the words back to x = 717 and -717, from where the next showing slides them to 525 and
// -525. Both take their height and depth from the first word, so without it nothing is reset.
void Introwordanim::hidden() {
    if (!Objs[0]) return;
    const Vec3 line = Objs[0]->localPosition;
    for (std::size_t i = 0; i < Objs.size(); ++i) {
        if (Objs[i]) Objs[i]->localPosition = {717 * kWordSides[i], line.y, line.z};
    }
}

// Both ends are read at the call, so gold that changes during the delay or the count is not
// followed. A label that holds no number counts from 0.
void countToGold(Object& owner, Text& label, float seconds, float delay) {
    const double to = storeManager::getGold();
    const double from = parseInt(label.text).value_or(0);
    // The tween runs over a share from 0 to 1 and the amount is worked out in double, because a
    // float cannot hold every whole number above 16,777,216. From 100 to 300, a share of 0.5 shows
    // 200.
    tween::value(owner, 0, 1, {.time = seconds, .delay = delay, .ease = Ease::OutQuad},
                 [=, text = Ref<Text>(label)](float share) {
                     // The label may be destroyed before the tween ends, hence the Ref and this
                     // test.
                     if (text) text->text = std::to_string(std::llround(std::lerp(from, to, double(share))));
                 });
}

} // namespace ib
