// IdleMotion: the endless turning, rocking, gliding and flickering of scenery, as a function of the game's time.
#pragma once

#include "platform/core/object.h"

namespace ib::art {

struct Movement {
    Vec3 spin{}; ///< Degrees a second about its own axes.
    // These come and go once a `period`.
    Vec3 swing{};    ///< Degrees to either side.
    Vec3 shift{};    ///< To either side.
    Vec3 travel{};   ///< One way, and then from the start again.
    float pulse = 0; ///< The share of its opacity.
    Vec2 scroll{};   ///< Texture lengths a period, of its own meshes.
    float period = 4;
    float phase = 0; ///< In periods.
};

/// It owns its object's pose and tint.
class IdleMotion : public Component {
public:
    explicit IdleMotion(const Movement& movement) : movement_(movement) {}

    void pose(double seconds);

private:
    void update() override;

    Movement movement_;
};

} // namespace ib::art
