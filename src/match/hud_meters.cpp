/*
 * Draws the stars and both sides' meters by setting the x scale of bar objects. The special-move
 * meters keep their own totals and fill three segments in turn, while the power-punch and shield
 * meters draw the value that the caller hands in. Stars depend on the seconds that the round clock
 * last counted.
 */
#include "match/hud.h"

#include "platform/core/log.h"
#include "platform/motion/tween.h"

#include <algorithm>

namespace ib {

namespace {

/// A knock-out earns a star while more than this many tenths of the round, rounded up, are left.
constexpr int kStarShareTenths = 6;
/// The value at which each segment of the power-punch meter is full.
constexpr std::array kPowerSegmentEnds{0.33f, 0.66f, 0.99f};

void showValue(Object& bar, float value) {
    // The clamp keeps an overfull meter from growing out of its frame.
    bar.localScale.x = std::clamp(value, 0.f, 1.f);
}

void showEmpty(const ObjectRefs& bars) {
    for (Object* bar : bars) showValue(*bar, 0);
}

bool isSide(int side) {
    return side == 0 || side == 1;
}

} // namespace

void UIcontrol::Resetstarsnow() {
    showEmpty(Totalstars);
}

void UIcontrol::Checkstarnow() {
    // Adding 9 before the division rounds up: 240 seconds give 1449 / 10 = 144, so a star needs at
    // least 145 left.
    const int threshold = (Timeseconds * kStarShareTenths + 9) / 10;
    if (Stoptimer || roundedRestSeconds_ <= threshold) return;
    log::debug("set stars now ...");
    ++Starcount;
    Setstarsnow();
}

void UIcontrol::Setstarsnow() {
    // A count beyond the stars on screen draws nothing, which keeps the index below in range.
    if (Starcount < 1 || Starcount > int(Totalstars.size())) return;
    for (int star = 0; star < Starcount; ++star) showValue(*Totalstars[star], 1);
    tween::scaleFrom(*Totalstars[Starcount - 1], {.x = 4, .y = 4}, {.time = 0.6f, .ease = Ease::OutBounce});
}

void UIcontrol::FatalMeter::add(float value, const ObjectRefs& segments) {
    // A value that overflows a segment is given to the next one whole.
    for (;; ++_fillcountinc) {
        float& fill = fillcount.at(_fillcountinc);
        // With segments of 3 and the first at 2, adding 2 makes it 4 and full, and the second then
        // starts at 2. A segment filled exactly stays current until the next value. The last one
        // takes all further values.
        fill += value;
        // A segment size of zero shows as full and avoids a division by zero.
        showValue(*segments.at(_fillcountinc), Targetfill > 0 ? fill / Targetfill : 1);
        if (fill <= Targetfill || _fillcountinc + 1 == int(fillcount.size())) return;
    }
}

void UIcontrol::FatalMeter::empty(const ObjectRefs& segments) {
    fillcount = {};
    _fillcountinc = 0;
    showEmpty(segments);
}

void UIcontrol::Checkplayerfillcount(float _valuetobeadded) {
    playerFatal_.add(_valuetobeadded, Playerfatalfillbars);
}

void UIcontrol::CheckAIplayerfillcount(float _valuetobeadded) {
    opponentFatal_.add(_valuetobeadded, AIplayerfatalfillbars);
}

void UIcontrol::Resetfillbars(int count) {
    if (count == 0) {
        playerFatal_.empty(Playerfatalfillbars);
    } else {
        opponentFatal_.empty(AIplayerfatalfillbars);
    }
}

void UIcontrol::AssignplayersPowerpunchvalue(int Index, float Assignvalue) {
    if (!isSide(Index)) return;
    // A value of 0.5 falls in the second segment and fills it to 0.5 / 0.66, about three quarters.
    // The other segments are left as last drawn.
    const int segment = int(Assignvalue > kPowerSegmentEnds[0]) + int(Assignvalue > kPowerSegmentEnds[1]);
    const ObjectRefs& segments = Index == 0 ? Playerpowerfillbars : AIpowerfillbars;
    showValue(*segments.at(segment), Assignvalue / kPowerSegmentEnds[segment]);
}

void UIcontrol::AssignplayersShieldvalue(int Index, float Assignvalue) {
    if (isSide(Index)) showValue(Index == 0 ? *PlayerShieldbar : *AIplayerShieldbar, Assignvalue);
}

void UIcontrol::Resetplayerspowerbars(int Number) {
    if (isSide(Number)) showEmpty(Number == 0 ? Playerpowerfillbars : AIpowerfillbars);
}

void UIcontrol::ResetplayersShieldbars(int Number) {
    AssignplayersShieldvalue(Number, 0);
}

} // namespace ib
