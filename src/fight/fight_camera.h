// Camfollow: the arena's camera. It follows the fight from the side; in a set piece its rig (its parent) travels a
// path while it looks at one robot.
#pragma once

#include "platform/core/object.h"

namespace ib {

class AIplayercontroller;
class Playermovement;

class Camfollow : public Component {
public:
    static inline Ref<Camfollow> obj;

    float Offsetx = 0;     ///< The x it follows.
    float Offsetz = 3.25f; ///< How far in front of the line it stays.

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

    Ref<Playermovement> _Playermovement;
    Ref<AIplayercontroller> _AIplayercontroller;
};

} // namespace ib
