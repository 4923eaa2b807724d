/*
 * Scrolls by placing the content, whose local position is the only record of how far it is
 * scrolled. Drags, the wheel, coasting and centring all end in scrollTo, which measures the
 * content, clamps the target and places it. lateUpdate turns the drag steps gathered since its
 * last run into a velocity, and lets that run down once the finger lifts.
 */
#include "platform/ui/scroll_view.h"

#include "platform/core/clocks.h"
#include "platform/ui/painter.h"

namespace ib {
namespace {

/// The share of its speed that a coasting view keeps after a second.
constexpr float kCoastDecay = 0.03f;
// In UI units a second.
constexpr float kRestingSpeed = 12;
constexpr float kFastestFling = 5000;
constexpr float kWheelStep = 90;
constexpr float kBarWidth = 4;
constexpr float kShortestBar = 32;
/// Offsets grow to the right and downwards; the content moves the other way.
constexpr Vec2 kContentDirection{-1, 1};

} // namespace

// With the corner at (-100, 50) and the content at (-100, 80), the offset is (0, 30). Before the
// first placing there is no corner, and the offset is zero.
Vec2 ScrollView::offset() const {
    return content && corner_ ? (Vec2(content->localPosition) - *corner_) * kContentDirection : Vec2{};
}

Vec2 ScrollView::range() const {
    // An axis that is switched off has no range, so scrollTo holds it at the start.
    return glm::max(contentSize - box().size(), Vec2{}) * Vec2(horizontal, vertical);
}

void ScrollView::scrollTo(Vec2 target) {
    if (!content) return;
    // The range depends on the content's size, so measuring comes first. Callers worked out the
    // target from the old corner, so the offset survives a box that moved or changed size.
    measure();
    corner_ = Vec2{box().min.x, box().max.y};
    content->localPosition = {*corner_ + glm::clamp(target, Vec2{}, range()) * kContentDirection, 0};
}

void ScrollView::centreOn(const Object& target) {
    measure();
    velocity_ = {};
    // A target at y = -500 in a view 200 high asks for offset 500 - 100 = 400.
    scrollTo(Vec2(content->toLocal(target.position())) * Vec2{1, -1} - box().size() / 2.f);
}

void ScrollView::measure() {
    if (auto* grid = content->get<GridLayout>()) contentSize = grid->arrange();
}

void ScrollView::shown() {
    velocity_ = {};
    scrollTo(offset());
}

void ScrollView::dragged(const Pointer& pointer) {
    const Vec2 step = pointer.delta * kContentDirection;
    dragging_ = true;
    dragStep_ += step;
    scrollTo(offset() + step);
}

void ScrollView::wheelTurned(Vec2 notches) {
    velocity_ = {};
    // A view that does not scroll vertically turns the wheel's y into sideways movement.
    const Vec2 step = vertical ? Vec2{notches.x, -notches.y} : Vec2{notches.x - notches.y, 0};
    scrollTo(offset() + step * kWheelStep);
}

void ScrollView::lateUpdate() {
    const float seconds = frameClock().unscaledDelta();
    const Vec2 step = std::exchange(dragStep_, {});
    if (dragging_ && seconds > 0) {
        // Averaged over a few frames, so that a finger that stops before it lifts flings nothing.
        const Vec2 speed = glm::clamp(step / seconds, -kFastestFling, kFastestFling);
        // The share depends on the frame's length: a third at 60 frames a second, all of it from
        // 50 ms on.
        velocity_ = glm::mix(velocity_, speed, std::min(1.f, seconds * 20));
    } else {
        // The power makes the decay independent of the frame rate: 17% of the speed is left after
        // half a second.
        velocity_ *= glm::length(velocity_) < kRestingSpeed ? 0 : std::pow(kCoastDecay, seconds);
    }
    // dragged() has already moved the content. The call still runs, to follow changes of box or
    // content.
    scrollTo(offset() + (dragging_ ? Vec2{} : velocity_ * seconds));
}

void ScrollView::paintBar(Painter& painter) const {
    const Rect view = box();
    for (int axis = 0; axis < 2; ++axis) {
        if (range()[axis] <= 0 || barColor.a <= 0) continue;
        const float track = view.size()[axis];
        // A 400 unit view of 1600 units gets a bar of 100; scrolled halfway, it starts at 300 *
        // 600 / 1200 = 150.
        const float length = std::max(kShortestBar, track * track / contentSize[axis]);
        const float start = (track - length) * offset()[axis] / range()[axis];
        painter.usePlain();
        painter.quad(
            axis == 0 ? Rect{{view.min.x + start, view.min.y}, {view.min.x + start + length, view.min.y + kBarWidth}}
                      : Rect{{view.max.x - kBarWidth, view.max.y - start - length}, {view.max.x, view.max.y - start}},
            {}, barColor);
    }
}

} // namespace ib
