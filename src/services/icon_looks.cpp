/*
 * Runs the icon animations as chains of timers: each step starts the timer for the following step
 * and, where something moves or scales, a linear tween. Nothing here ends a chain. The picture
 * cycles share startCycle, while the flip, the pulse and the sparks each keep a chain of their
 * own.
 */
#include "services/icon_looks.h"

#include "platform/core/log.h"
#include "platform/graphics/mesh.h"
#include "platform/motion/tween.h"
#include "platform/ui/image.h"

namespace ib {
namespace {

// Longer than the 0.5 second tween, so each half of the flip ends and rests for 0.1 second before
// the other starts.
constexpr float kFlipSeconds = 0.6f;

tween::Options linear(float seconds) {
    return {.time = seconds, .ease = Ease::Linear};
}

} // namespace

void PictureCycle::startCycle(std::vector<PicturePtr> pictures, std::size_t first, float seconds) {
    // The wait comes before the change, so the icon keeps its own picture for the first interval.
    // The list must not be empty, because the index wraps by its size: five pictures from index 1
    // run 1, 2, 3, 4, 0.
    startTimer("changeTexture", seconds, [this, pictures = std::move(pictures), first, seconds] {
        if (auto* image = object().get<Image>()) image->picture = pictures[first];
        if (auto* view = object().get<MeshView>()) view->material.texture = pictures[first];
        startCycle(pictures, (first + 1) % pictures.size(), seconds);
    });
}

void type1Script::firstFrame() {
    arrowMoveMent();
    startCycle({type1SpirteList.begin(), type1SpirteList.end()}, 0, 1.2f);
}

void type1Script::arrowMoveMent() {
    tween::moveTo(*arrowImg, {.x = 0.9f}, {.time = 0.6f, .ease = Ease::Linear, .loop = tween::Loop::Repeat});
}

void type1Script::arrowInitialPos() {
    const Vec3 place = arrowImg->position();
    // Only x is reset; the arrow then travels from 1.08 to 0.9 again.
    arrowImg->setPosition({1.08f, place.y, place.z});
    arrowMoveMent();
}

void type2script::scaleOut() {
    startTimer("scaleIn", kFlipSeconds, &type2script::scaleIn);
    tween::scaleTo(object(), {.y = 0}, linear(0.5f));
}

void type2script::scaleIn() {
    startTimer("scaleOut", kFlipSeconds, &type2script::scaleOut);
    tween::scaleTo(object(), {.y = 1}, linear(0.5f));
}

void type3Script::firstFrame() {
    scale_ = object().localScale.x;
    // The sparks circle a point below the sign's position: 0.9 at scale 1, 1.8 at scale 2.
    centre_ = Vec2(object().position()) - Vec2{0, 0.9f * scale_};
    log::debug("pos::{}::{}", centre_.x, centre_.y);
    pulse(true);
    moveSparks(0);
}

void type3Script::pulse(bool out) {
    const float scale = out ? 0.7f : 1;
    // The timer is as long as the tween, so shrinking to 0.7 and growing back to 1 follow without
    // a gap.
    startTimer(out ? "scaleIn" : "scaleOut", 0.5f, [=, this] { pulse(!out); });
    tween::scaleTo(*MGIcon, {.x = scale, .y = scale}, linear(0.5f));
}

void type3Script::moveSparks(int step) {
    struct Leg {
        tween::Axes first, second;
        float seconds;
    };
    const float left = centre_.x - 1.18f * scale_, right = centre_.x + 1.13f * scale_;
    const float bottom = centre_.y + 0.48f * scale_, top = centre_.y + 1.25f * scale_;
    // Both sparks take the vertical legs together and the horizontal ones in opposite directions,
    // so they go round opposite ways. The long sides take 1 second and the short ones 0.5, which
    // makes a round 3 seconds.
    const std::array<Leg, 4> legs{{{{.x = left}, {.x = right}, 1},
                                   {{.y = bottom}, {.y = bottom}, 0.5f},
                                   {{.x = right}, {.x = left}, 1},
                                   {{.y = top}, {.y = top}, 0.5f}}};
    const Leg& leg = legs[step];
    const int next = (step + 1) % int(legs.size());
    startTimer("moveSparks", leg.seconds, [next, this] { moveSparks(next); });
    tween::moveTo(*type3Spark1, leg.first, linear(leg.seconds));
    tween::moveTo(*type3Spark2, leg.second, linear(leg.seconds));
}

} // namespace ib
