// ScrollView: clips all below its object to its box, and moves its content by drag, with inertia, and by the wheel.
#pragma once

#include "platform/ui/control.h"

namespace ib {

class ScrollView : public Control {
public:
    /// A child whose origin is the content's top left corner: what it holds lies at x > 0 and y < 0. Its position is
    /// the scroll state, so a tween may move it too.
    Ref<Object> content;
    /// A GridLayout on the content keeps this up to date.
    Vec2 contentSize{};
    bool horizontal = false;
    bool vertical = true;
    /// Of the thin bar that shows how far it is scrolled; transparent for none.
    Color barColor{1, 1, 1, 0.3f};

    /// How far it is scrolled to the right and down, from 0 to `range`.
    Vec2 offset() const;
    Vec2 range() const;
    /// Stops at the ends.
    void scrollTo(Vec2 offset);
    /// Brings a descendant of the content as near to the middle as the ends allow.
    void centreOn(const Object& target);

    void paintBar(Painter& painter) const;

private:
    void shown() override;
    void lateUpdate() override;
    void pointerDown(const Pointer&) override { velocity_ = {}; }
    bool takesDrags() const override { return range() != Vec2{}; }
    void dragged(const Pointer& pointer) override;
    void dragEnded() override { dragging_ = false; }
    void wheelTurned(Vec2 notches) override;

    void measure();

    Vec2 velocity_{};
    Vec2 dragStep_{}; ///< Of this frame.
    /// Where the box's top left corner was when the content was last placed.
    std::optional<Vec2> corner_;
    bool dragging_ = false;
};

} // namespace ib
