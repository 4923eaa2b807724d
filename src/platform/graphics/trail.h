// Trail: a ribbon of light along the path that its object has just taken.
#pragma once

#include "platform/graphics/sprites.h"

#include <deque>

namespace ib {

/// Hiding it forgets the path.
class Trail : public Drawable {
public:
    Trail(Color lightColor, float headWidth, float lifeSeconds)
        : color(lightColor), width(headWidth), seconds(lifeSeconds) {}

    Color color;
    float width;
    float seconds;
    /// Switched off, it lets the ribbon fade and lays no more.
    bool emitting = true;

    void draw(DrawQueue& queue, const Mat4& world, Color tint) const override;

private:
    struct Point {
        Vec3 position;
        double time;
    };

    std::vector<Point> rounded() const;
    void lateUpdate() override;
    void hidden() override { points_.clear(); }

    std::deque<Point> points_; ///< The newest first.
};

} // namespace ib
