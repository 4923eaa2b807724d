// The stage of the duel war's show fight: an arena, a camera and 45 models a side, each built when first chosen.
#include "scenes/modes/mode_pages.h"

#include "art/arenas.h"
#include "art/fighter.h"
#include "modes/duel_preview.h"
#include "platform/core/world.h"
#include "platform/graphics/camera.h"
#include "shell/robot_slot.h"

namespace ib {
namespace {

// Sets up the show fight on a side stage: a rooftop arena with a camera, and two corners that hold
// one hidden model per robot slot. Showing a model for the first time builds its robot, and
// showing it again puts it back at its starting place. The controllers on the corners run the two
// sides, and the player's also receives the camera.
constexpr int kRooftopArena = 3;
constexpr float kStartX = 1.4f;

class PreviewModel : public Component {
public:
    PreviewModel(int slot, Side side) : slot_(slot), side_(side) {}

private:
    void created() override {
        world().build([this] {
            auto& events = object().add<Duelwareventcontroller>();
            events.Isplayer = side_ == Side::Player;
            // Building the robot also yields its hit effect, which the event controller on the
            // same object needs.
            events.Hitparticle = buildDuelRobot(object(), slot_, side_).hitEffect;
        });
    }
    // Runs at each showing, so a model that moved during a fight starts again 1.4 from the middle.
    void shown() override { object().localPosition.x = side_ == Side::Player ? -kStartX : kStartX; }

    int slot_;
    Side side_;
};

Object& addSide(std::string name, Side side) {
    Object& corner = world().add(std::move(name), {0, -1, 0});
    // The corners are added to the world and not to the stage's set, so they need the side stage's
    // layer themselves.
    corner.layer = kSideStageLayer;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        Object& model = corner.addChild(fmt::format("Slot {}", slot));
        model.localRotation = fromEuler({0, side == Side::Player ? 90 : -90, 0});
        // Hidden before the component is added; otherwise the robots of all slots would be built
        // at once.
        model.hide();
        model.add<PreviewModel>(slot, side);
    }
    return corner;
}

} // namespace

void addDuelPreview() {
    Object& eye = addSideStage("Duel", [](Object& scenery) { buildArena(scenery, kRooftopArena); }).camera.object();
    eye.localPosition = {0, 0.9f, -6.6f};
    eye.localRotation = fromEuler({5, 0, 0});
    addSide("Duel opponent", Side::Opponent).add<AIplayerwarcontroller>();
    addSide("Duel player", Side::Player).add<Playerwarcontroller>().Cameraobj = eye;
}

} // namespace ib
