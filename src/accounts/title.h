// The two scenes before the game proper: the splash and the title.
#pragma once

#include "platform/core/object.h"

namespace ib {

class Premenu : public Component {
    void firstFrame() override;
    void Gototitle();
};

/// Stores the first-run defaults, plays the camera move, and moves on to where this player starts.
class titleScreen : public Component {
public:
    Ref<Object> Camobj;
    Ref<Object> Camparentobj; ///< Travels to Movepoint, while the camera keeps its eye on Lookpoint.
    Ref<Object> Movepoint, Lookpoint;
    Ref<Object> Gearobj;

private:
    void created() override;
    void firstFrame() override;
    void lateUpdate() override;
    void Makelooknowfalse() { stoplooknow = true; }
    void gotoNextSceneNoNetCondition() { openLoginScreen(); }
    void openLoginScreen();

    bool stoplooknow = false;
};

} // namespace ib
