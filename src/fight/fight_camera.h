// Camfollow: the arena's camera. It follows the fight from the side; in a set piece its rig (its parent) travels a
// path while it looks at one robot.
#pragma once

#include "platform/core/object.h"

#include <unordered_map>

namespace ib {

class AIplayercontroller;
class Playermovement;
struct Mesh;

class Camfollow : public Component {
public:
    static inline Ref<Camfollow> obj;

    float Offsetx = 0;     ///< The x it follows.
    float Offsetz = 3.25f; ///< How far in front of the line it stays, at least.
    /// Canvas pixels at each side of the screen's bottom where the controls stand: the left and the right. The
    /// camera backs away as far as it must to keep both robots, standing or fallen, between them.
    Vec2 clearOfControls{};

    void Camfollowstart();
    Object& rig() const { return *object().parent(); }
    /// Moves the rig through the holder's children at even speed.
    void travel(const Object& holder, float seconds);

private:
    void created() override { obj = this; }
    void firstFrame() override;
    void lateUpdate() override;

    const Object* lookTarget() const;
    void follow();
    /// How far in front of the line the camera must stand for the robots to keep clear of the controls.
    float framingDistance();
    struct Framing {
        float lineZ;
        float leftShare, rightShare; ///< Of the view's width at a unit's distance, between the camera's x and controls.
        float distance = 0;          ///< The least that shows every part so far.
    };
    /// Widens the framing to the robot's parts below `part`.
    void frame(const Object& part, Framing& framing);

    Ref<Playermovement> _Playermovement;
    Ref<AIplayercontroller> _AIplayercontroller;
    /// Each part's box in its own space.
    std::unordered_map<const Mesh*, std::pair<Vec3, Vec3>> boxes_;
};

} // namespace ib
