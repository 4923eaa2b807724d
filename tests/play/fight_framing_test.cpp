// The fight camera keeps both robots clear of the on-screen controls, on every screen shape.
#include "fight/fight_camera.h"
#include "fight/hit_models.h"
#include "fight/opponent_robot.h"
#include "fight/player_robot.h"
#include "match/match_controller.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/mesh.h"
#include "shell/robot_slot.h"
#include "support/arena_test.h"

namespace ib::test {
namespace {

constexpr std::array kControls{"Left", "Right", "Up", "Down", "Heavy", "Block", "Light"};

class FightFraming : public ArenaTest, public testing::WithParamInterface<Vec2> {
protected:
    static Playermovement& player() { return *Leveltarget::Obj->_playermovement; }
    static AIplayercontroller& opponent() { return *Leveltarget::Obj->_AIplayercontroller; }

    /// The controls that some painted part of the robot lies under.
    std::set<std::string> controlsOver(const Object& model) const {
        // The camera is the one the player looks through, so the points found below share the
        // screen space of the control rectangles.
        const Camera& camera = *Leveltarget::Obj->Maincam->object().get<Camera>();
        std::set<std::string> covering;
        // A std::function, because the lambda has to call itself for the children. It looks at the
        // children of the part it is given, never at that part's own mesh.
        const std::function<void(const Object&)> visit = [&](const Object& part) {
            for (const Object* child : part.children()) {
                // A hidden part takes everything below it along, so its children are not visited.
                if (!child->isShown()) continue;
                const auto* view = child->get<MeshView>();
                // Materials that cast no shadow are left out; they do not count as part of the
                // robot's body here.
                if (view && view->mesh && view->material.castsShadow) {
                    const Mat4 world = child->worldMatrix();
                    for (const Vertex& vertex : view->mesh->vertices) {
                        // Each vertex is taken to the world and then to the screen; one without a
                        // place on the screen is skipped.
                        const auto at = camera.toScreen(Vec3(world * glm::vec4(vertex.position, 1)));
                        if (!at) continue;
                        for (const auto& [control, rect] : controls_) {
                            if (rect.contains(*at)) covering.insert(control);
                        }
                    }
                }
                visit(*child);
            }
        };
        visit(model);
        return covering;
    }

    // Has to run once the fight's controls are up and before expectClear: with an empty map no
    // robot could cover anything and the checks would pass without testing.
    void findControls() {
        for (const char* control : kControls) controls_[control] = driver->find(control).value().rect;
    }

    void expectClear(std::string_view when) {
        EXPECT_THAT(controlsOver(player().model()), testing::IsEmpty()) << "the player's robot, " << when;
        EXPECT_THAT(controlsOver(opponent().model()), testing::IsEmpty()) << "the opponent, " << when;
    }

    std::map<std::string, Rect> controls_;
};

// The bulkiest robot against itself, standing, in reach, at the edge, and down on either side.
TEST_P(FightFraming, BothRobotsStayClearOfTheControls) {
    options.game.screenSize = GetParam();
    // The choices are made in the callback so that they are in place when the level opens.
    openLevel(5, [] {
        Selectlevel::Attackstring = "99_1_0_99";
        Leveltarget::Playerselected = robotOfSlot(4);
        Leveltarget::Playermode = modeOfSlot(4);
    });
    beginFight();
    findControls();
    wait(1);
    expectClear("at the start");

    hold("Left", 4);
    wait(1);
    // Without this the edge check could pass simply because the robot never got there.
    ASSERT_LT(player().model().position().x, -6);
    expectClear("at the edge");

    // The list's type is spelled out because the two pointers have different classes, from which a
    // braced list could not deduce one. Each round first walks the player to the right, back
    // towards the opponent.
    for (HitModel* fallen :
         std::initializer_list<HitModel*>{opponent()._AIhitcontroller, player()._playerhitcontroller}) {
        hold("Right", 1.5f);
        fallen == player()._playerhitcontroller ? player()._playerhitcontroller->Checkanim(5)
                                                : opponent()._AIhitcontroller->Checkanim(5);
        // Eight looks over 1.2 seconds catch the robot at different heights, as a fall may cover a
        // control for a moment only.
        for (int step = 0; step < 8; ++step) {
            wait(0.15f);
            expectClear(fallen->Isready ? "one robot down" : "getting up");
        }
        // Gives the fallen robot time to stand before the next round walks and fells the other.
        wait(2);
    }
}

// The shapes run from 4:3 through 16:9 to about 21:9. Test names take only letters, digits and
// underscores, so an x joins the two sizes.
INSTANTIATE_TEST_SUITE_P(Shapes, FightFraming, testing::Values(Vec2{1024, 768}, Vec2{1280, 720}, Vec2{2560, 1080}),
                         [](const auto& shape) { return fmt::format("{}x{}", shape.param.x, shape.param.y); });

} // namespace
} // namespace ib::test
