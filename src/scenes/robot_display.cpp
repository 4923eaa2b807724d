/*
 * Builds one hidden child per robot slot and lets a caller trigger a move on the one that shows.
 * Each child's ShowModel spawns its robot in created() and keeps the animator that buildShowRobot
 * returns, which perform() triggers and hidden() rebinds.
 */
#include "scenes/robot_display.h"

#include "art/fighter.h"
#include "platform/core/world.h"
#include "platform/motion/animator.h"
#include "shell/page_animations.h"
#include "shell/robot_slot.h"

namespace ib {
namespace {

class ShowModel : public Component {
public:
    ShowModel(int slot, Flourish entrance) : slot_(slot), entrance_(entrance) {}

    void perform(Flourish flourish) {
        // The trigger is named after the enum's number, so reordering Flourish changes what plays:
        // WinPose is 2 and gives "Animset2".
        if (flourish != Flourish::None) animator_->trigger(fmt::format("Animset{}", int(flourish)));
    }

private:
    void created() override {
        world().spawn(
            "Robot",
            [this](Object& robot) {
                animator_ = buildShowRobot(robot, slot_);
                // Each showing plays the entrance, from idle.
                if (entrance_ != Flourish::None) robot.add<Menuanimplay>()._Animcount = int(entrance_);
            },
            &object());
    }
    void hidden() override { animator_->rebind(); }

    int slot_;
    Flourish entrance_;
    Ref<Animator> animator_;
};

} // namespace

Enablecharacters& addRobotDisplay(Object& object, Flourish flourish) {
    auto& display = object.add<Enablecharacters>();
    for (int slot = 0; slot < kSlotCount; ++slot) {
        Object& model = object.addChild(fmt::format("Slot {}", slot));
        // Hidden before ShowModel is added, so that no robot is built until its slot is first
        // shown.
        model.hide();
        model.add<ShowModel>(slot, flourish);
        display.Allchars.push_back(model);
    }
    return display;
}

void playFlourish(const Enablecharacters& display, Flourish flourish) {
    for (Object* model : display.Allchars) {
        // A model that was never shown has no animator yet, and this test keeps perform() away
        // from it.
        if (model->isActive()) model->get<ShowModel>()->perform(flourish);
    }
}

} // namespace ib
