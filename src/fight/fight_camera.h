// Camfollow: the arena's camera. It follows the fight from the side; in a set piece its rig (its parent) travels a
// path while it looks at one robot.
#pragma once

#include "platform/core/object.h"

#include <limits>
#include <unordered_map>

namespace ib {

class AIplayercontroller;
class FightMatch;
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
    /// Where the robots' painted parts reach: along the line, and towards the camera.
    struct Extent {
        float left = std::numeric_limits<float>::max();
        float right = std::numeric_limits<float>::lowest();
        float nearest = 0; ///< How far in front of the line the nearest part stands.
    };
    void measure(const Object& part, float lineZ, Extent& extent);
    /// The camera's x and distance in front of the line that keep both robots, standing or fallen, clear of the
    /// controls: as close to `Offsetx` and `Offsetz` as that allows.
    std::pair<float, float> framing();

    Ref<FightMatch> _leveltarget;
    Ref<Playermovement> _Playermovement;
    Ref<AIplayercontroller> _AIplayercontroller;
    /// Each part's box in its own space.
    std::unordered_map<const Mesh*, std::pair<Vec3, Vec3>> boxes_;
};

} // namespace ib
