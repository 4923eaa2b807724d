// RobotEffects: the sparks, dust, trails and glows of one robot, from assets/moves/effects.json.
#pragma once

#include "art/moves/pose.h"
#include "platform/graphics/particles.h"
#include "platform/graphics/trail.h"

#include <map>

namespace ib::art {

class RobotAnimator;

/// Sits on the model and answers the cues of its clips. Every object that it hands out starts hidden.
class RobotEffects : public Component {
public:
    /// Pure white in an effect takes the colour `accent`.
    RobotEffects(RobotAnimator& animator, Color accent);

    // Objects that set off a burst each time they are shown.
    Object& addHitEffect();
    Object& addBlockEffect();
    Object& addShotEffect(Limb hand);

    // Objects that last while they are shown.
    Object& addFistGlow(Limb hand);
    void addShield();

    void addTrails();

private:
    /// A few bursts of one kind may be in the air at once.
    struct Pool {
        std::vector<Particles*> bursts;
        std::size_t next = 0;
    };

    std::vector<Emitter> emitters(std::string_view effect) const;
    Object& addSwitch(std::string name, std::function<void()> action, bool hidesItself);
    Particles& burst(const std::string& effect, Vec3 worldPoint);
    Vec3 tipOf(Limb limb) const;
    /// A burst that stays with a fist or a foot.
    void burstOn(Limb limb, const std::string& effect);
    /// In the space of the fist or foot.
    Vec3 centreOf(Limb limb) const;
    void tell();
    void swing(int limbs);

    RobotAnimator& animator_;
    Color accent_;
    std::map<std::string, Pool> pools_;
    std::array<Trail*, kLimbCount> trails_{};
    Ref<Object> glint_;
};

} // namespace ib::art
