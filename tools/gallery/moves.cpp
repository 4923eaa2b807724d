// moves.png, gestures.png and specials.png: strips of frames from the clips, played by the real animators.
#include "art/fighter.h"
#include "art/moves/move_library.h"
#include "gallery/gallery.h"
#include "platform/core/world.h"
#include "platform/engine.h"
#include "platform/graphics/camera.h"
#include "platform/motion/animator.h"
#include "platform/motion/path.h"

#include <fmt/format.h>

namespace ib::tools {
namespace {

constexpr float kFrame = 1.f / 60;
constexpr int kCellWidth = 352, kCellHeight = 220;

/// Two robots on a bare floor, with just enough of a fight's rules for blows to have an effect.
class Stage {
public:
    /// Without `reacting`, blows land on a robot that does not answer them, for a look at the moment of contact.
    Stage(Gallery& gallery, int playerSlot, int opponentSlot, float distance, bool reacting = true)
        : gallery_(gallery) {
        // A square of 40 by 40 at y = -1, the height at which the robots are spawned.
        const Mesh floor{{{{-20, -1, -20}}, {{-20, -1, 20}}, {{20, -1, -20}}, {{20, -1, 20}}}, {0, 1, 2, 2, 1, 3}};
        root_.add<MeshView>(std::make_shared<Mesh>(floor),
                            Material{.shading = Shading::Matte, .color = rgb(0x505860), .receivesShadow = true});
        eye.add<Camera>().background = rgb(0x232b38);
        eye.localRotation = fromEuler({10, 0, 0});
        player = spawn(playerSlot, Side::Player, -distance / 2, 90);
        opponent = spawn(opponentSlot, Side::Opponent, distance / 2, -90);
        if (!reacting) return;
        // Both rigs must be filled by now. The handlers keep references to them, so the Stage has
        // to stay where it was built.
        letHit(player, opponent);
        letHit(opponent, player);
    }
    ~Stage() { root_.destroy(); }

    // Plays on to the given time and never back: an earlier time runs no frames, so callers pass
    // rising times. The half frame of tolerance picks the nearest frame and absorbs the rounding
    // in the sum. Asked for 0.34, it stops after 20 frames, at 0.33.
    void runTo(float seconds) {
        for (; time_ < seconds - kFrame / 2; time_ += kFrame) Engine::current().runFrame(kFrame);
    }

    // The caption carries the time that was reached, which can differ a little from the one asked
    // for.
    void shoot(std::vector<Gallery::Cell>& cells, std::string_view name, int width = kCellWidth,
               int height = kCellHeight) {
        cells.push_back({gallery_.shoot(width, height), fmt::format("{} {:.2f}", name, time_)});
    }

    /// As the fight camera does it.
    void follow(const Object& holder, float fraction) {
        // The holder's children, in their order, are the points of the camera's path, and the
        // fraction says how far along it to stand. They are read anew for each shot, so a holder
        // that has moved is followed.
        std::vector<Vec3> points;
        for (const Object* point : holder.children()) points.push_back(point->position());
        eye.localPosition = Path(points).at(fraction);
        eye.lookAt(player.lookTarget->position());
    }

private:
    FighterRig spawn(int slot, Side side, float x, float yaw) {
        Object& root = root_.addChild("Robot", {x, -1, 0});
        root.localRotation = fromEuler({0, yaw, 0});
        return buildFighter(root, slot, side);
    }

    // Stands in for the fight's rules in one direction. The striker's clips send these messages as
    // they play, and the answers act on the striker's counts, the victim's animator and the
    // effects.
    static void letHit(const FighterRig& striker, const FighterRig& victim) {
        striker.animator->onMessage("CheckPlayerAttack", [&striker] {
            // Clears the counts that start a blow. Both the player's and the computer's are
            // listed, so one handler serves either side.
            for (const char* press : {"Player_Heavyattackcount", "Player_Lightattackcount", "AI_Attackcount"}) {
                striker.animator->setInt(press, 0);
            }
        });
        striker.animator->onMessage("Checkcollisions", [&victim](int number) {
            // Read at the moment of contact, so a block counts if it is up by then. Otherwise the
            // blow's number picks the reaction: 5 triggers Hittrigger5.
            const bool blocked = victim.animator->getBool("Block");
            victim.animator->trigger(blocked ? "Block_hit" : fmt::format("Hittrigger{}", number));
            (blocked ? victim.model->find("Blockhit1") : victim.hitEffects.front().get())->show();
        });
        striker.animator->onMessage("Showshooteffect", [&striker](int set) {
            // The number is a set of bits, the lowest for the first effect: 1 shows the first, 2
            // the second, 3 both, and 0 hides both.
            for (const int shot : {0, 1}) striker.specialEffects[shot]->setShown(set >> shot & 1);
        });
    }

    Gallery& gallery_;
    // Must stay declared before the camera, whose initializer adds a child to it. Members are
    // initialized in the order of their declaration.
    Object& root_ = world().add("Stage");
    float time_ = 0;

public:
    Object& eye = root_.addChild("Camera", {0, 0.75f, -3.2f});
    FighterRig player, opponent;
};

// One row of the moves sheet: what sets the animators going at time 0, when to take the pictures,
// and how far apart the robots start. The times have to rise, as a Stage can't run backwards.
struct Strip {
    std::string name;
    std::function<void(Stage&)> start;
    std::vector<float> times;
    float distance = 1.8f;
};

std::vector<Strip> strips() {
    std::vector<Strip> all;
    // Seconds from the start of each blow to its impact: five heavy blows, then five light ones.
    const std::array impacts{0.17f, 0.2f, 0.24f, 0.25f, 0.55f, 0.24f, 0.22f, 0.29f, 0.29f, 0.59f};
    for (int number = 1; const float hit : impacts) {
        // Takes the number by value, before the increment below. Ten blows map onto two counts
        // from 1 to 5: number 7 sets the light count to (7 - 1) % 5 + 1 = 2.
        const auto press = [number](Stage& stage) {
            stage.player.animator->setInt(number <= 5 ? "Player_Heavyattackcount" : "Player_Lightattackcount",
                                          (number - 1) % 5 + 1);
        };
        // Six moments around the impact, two before and four after. A hit at 0.2 gives 0.09, 0.15,
        // 0.22, 0.3, 0.42 and 0.6.
        all.push_back({fmt::format("attack {}", number++),
                       press,
                       {0.45f * hit, hit - 0.05f, hit + 0.02f, hit + 0.1f, hit + 0.22f, hit + 0.4f}});
    }
    const auto fire = [](const char* trigger) {
        return [=](Stage& stage) { stage.player.animator->trigger(trigger); };
    };
    // The guard goes up in the same instant as the opponent's blow starts, so the contact finds it
    // raised and plays the blocked reaction.
    const auto blocked = [](Stage& stage) {
        stage.player.animator->setBool("Block", true);
        stage.opponent.animator->setInt("AI_Attackcount", 2);
    };
    const auto powers = [](Stage& stage) {
        stage.player.animator->trigger("Activable");
        showAll(stage.player.powerPunchEffects);
        stage.opponent.animator->trigger("Shieldreaction");
        stage.opponent.model->find("Shield_Shell")->show();
    };
    const auto downAndUp = [](Stage& stage) {
        Animator* animator = stage.player.animator;
        animator->trigger("Hittrigger5");
        // Rising begins at 1.25 seconds, between the strip's pictures at 1 and 1.42: the third
        // shows the robot still down, and the last three show it getting up. The pointer is
        // copied, as the local variable is gone by then.
        animator->startTimer("Getup", 1.25f, [animator] { animator->trigger("Getup"); });
    };
    const std::vector<float> brief{0.02f, 0.1f, 0.18f, 0.28f, 0.36f, 0.5f};
    all.push_back({"blocked", blocked, {0.1f, 0.2f, 0.34f, 0.46f, 0.54f, 0.8f}, 2.6f});
    all.push_back({"forward", fire("Startwalk"), brief, 3});
    all.push_back({"back", fire("Startreversewalk"), brief});
    all.push_back({"powers", powers, {0.06f, 0.15f, 0.3f, 0.45f, 0.65f, 1}, 2.2f});
    all.push_back({"down", downAndUp, {0.2f, 0.42f, 1, 1.42f, 1.6f, 1.8f}, 1.2f});
    all.push_back({"out", fire("Dead"), {0.1f, 0.3f, 0.55f, 0.75f, 0.95f, 1.5f}, 1.2f});
    return all;
}

const Sheet kMoves("moves", [](Gallery& gallery) {
    std::vector<Gallery::Cell> cells;
    for (int row = 0; const Strip& strip : strips()) {
        // A step of kModeCount slots moves on by one robot, and the remainder wraps round at the
        // end of the slots. The opponent is four robots ahead. Each row has its own Stage,
        // destroyed before the next is built.
        Stage stage(gallery, row * art::kModeCount % art::kSlotCount + 1,
                    (row + 4) * art::kModeCount % art::kSlotCount + 2, strip.distance);
        strip.start(stage);
        for (const float time : strip.times) {
            stage.runTo(time);
            // Worked out again for each picture, because the clips can move the robots. Height and
            // distance stay, so the pictures of a row can be compared.
            stage.eye.localPosition.x = (stage.player.model->position().x + stage.opponent.model->position().x) / 2;
            stage.shoot(cells, strip.name);
        }
        ++row;
    }
    // Each strip has six times, so six columns keep one strip to a row.
    gallery.saveSheet("moves", 6, cells);
});

// impacts.png: the frame of each blow's impact, close up, for the smallest and the largest robots at the distance
// at which the fight lets them stand. The computer's blows start from further off, as its robot stops short.
const Sheet kImpacts("impacts", [](Gallery& gallery) {
    struct Pairing {
        int player, opponent; ///< Robots.
        float reach;          ///< Their fighting distance.
        bool byPlayer;
    };
    constexpr int kSandman = 12, kCommunistsmasher = 3, kMaxstrong = 10;
    constexpr float kComputerStandOff = 0.85f;
    std::vector<Gallery::Cell> cells;
    for (const Pairing pairing : {Pairing{kSandman, kSandman, 1.4f, true},
                                  {kSandman, kSandman, 1.4f, false},
                                  {kCommunistsmasher, kCommunistsmasher, 2.05f, true},
                                  {kCommunistsmasher, kCommunistsmasher, 2.05f, false},
                                  {kMaxstrong, kSandman, 1.6f, true},
                                  {kSandman, kMaxstrong, 1.6f, true},
                                  {kMaxstrong, kMaxstrong, 1.95f, false}}) {
        for (int number = 1; number <= 10; ++number) {
            // Two of the smallest stand 1.4 apart for the player's blow and 1.4 + 0.85 = 2.25
            // apart for the computer's.
            const float distance = pairing.reach + (pairing.byPlayer ? 0 : kComputerStandOff);
            Stage stage(gallery, pairing.player * art::kModeCount + 1, pairing.opponent * art::kModeCount + 1, distance,
                        false);
            const FighterRig &striker = pairing.byPlayer ? stage.player : stage.opponent,
                             &victim = pairing.byPlayer ? stage.opponent : stage.player;
            bool landed = false;
            striker.animator->onMessage("Checkcollisions", [&landed] { landed = true; });
            if (pairing.byPlayer) {
                striker.animator->setInt(number <= 5 ? "Player_Heavyattackcount" : "Player_Lightattackcount",
                                         (number - 1) % 5 + 1);
            } else {
                // The computer has one count for all ten blows, where the player's are split into
                // two of five.
                striker.animator->setInt("AI_Attackcount", number);
            }
            // Runs one frame a round until the blow reports its contact, so the picture shows that
            // very frame. After about 2 seconds it gives up, and a blow without a report still
            // gets its cell.
            for (float time = kFrame; !landed && time < 2; time += kFrame) stage.runTo(time);
            const Vec3 contact = (striker.strikePoint->position() + victim.bodyPoint->position()) / 2.f;
            // Backs away further for larger robots: a reach of 1.4 puts the camera 2.78 from the
            // contact, and one of 2.05 puts it 3.56 away.
            stage.eye.localPosition = {contact.x, contact.y + 0.3f, contact.z - 1.1f - 1.2f * pairing.reach};
            stage.eye.lookAt(contact);
            // How far the striking point is from the body's point along the line between the
            // robots, leaving height out. At 0 the two are level.
            const float gap = std::abs(striker.strikePoint->position().x - victim.bodyPoint->position().x);
            stage.shoot(cells,
                        fmt::format("{} {}/{} {} gap {:.2f} at", pairing.byPlayer ? "P" : "AI",
                                    art::kRobotNames[pairing.player].substr(0, 4),
                                    art::kRobotNames[pairing.opponent].substr(0, 4), number, gap),
                        300, 240);
        }
    }
    gallery.saveSheet("impacts", 10, cells);
});

const Sheet kGestures("gestures", [](Gallery& gallery) {
    std::vector<Gallery::Cell> cells;
    for (int robot = 0; robot < art::kRobotCount; ++robot) {
        for (const bool won : {false, true}) {
            // Eight cells make a row: four of a robot's intro, then four of its win, which is
            // given more room, 6 instead of 3.5.
            Stage stage(gallery, robot * art::kModeCount + 2, 0, won ? 6 : 3.5f);
            stage.player.animator->trigger(won ? "Win" : "Startintro");
            for (const float time : {0.6f, 1.1f, 1.85f, 2.5f}) {
                stage.runTo(time);
                // Spreads the camera's path over 3 seconds, so the four pictures stand at about
                // 0.2, 0.37, 0.62 and 0.83 of it.
                stage.follow(won ? *stage.player.finishPath : *stage.player.introPath, time / 3);
                stage.shoot(cells, won ? "win" : art::kRobotNames[robot]);
            }
        }
    }
    gallery.saveSheet("gestures", 8, cells);
});

const Sheet kSpecials("specials", [](Gallery& gallery) {
    constexpr std::size_t kBlowsShown = 4;
    std::vector<Gallery::Cell> cells;
    for (int robot = 0; robot < art::kRobotCount; ++robot) {
        Stage stage(gallery, robot * art::kModeCount + 2, (robot + 7) % art::kRobotCount * art::kModeCount + 1, 2.1f);
        stage.player.animator->trigger("Specialmove");
        // Counts from 1, where robots count from 0, and is set before the trigger of the reaction
        // that goes with it.
        stage.opponent.animator->setInt("SpecialmoveIndex", robot + 1);
        stage.opponent.animator->trigger("Specialmovereaction");
        const auto& hits = art::MoveLibrary::shared().performance(robot).special;
        std::vector<float> times{1};
        // Picks four blows spread evenly from the first to the last: of 10 hits, those at 0, 3, 6
        // and 9. Fewer than four repeat some, and none at all makes at() throw. The 0.04 seconds
        // let the blow show its effect.
        for (std::size_t i = 0; i < kBlowsShown; ++i)
            times.push_back(hits.at(i * (hits.size() - 1) / (kBlowsShown - 1)).time + 0.04f);
        // One picture shortly after the last blow and one at the end. With the opening and the
        // four blows that makes seven, the sheet's number of columns.
        times.insert(times.end(), {times.back() + 0.3f, 8});
        // Each hit gets its flash, also those between the pictures. The timers run on the
        // animator's clock as runTo plays, so they must be set before the loop below.
        for (const auto& hit : hits) {
            stage.opponent.animator->startTimer("Flash", hit.time,
                                                [&stage] { stage.opponent.hitEffects.front()->show(); });
        }
        for (const float time : times) {
            stage.runTo(time);
            // The path lasts 8 seconds here, so the first picture stands at an eighth of it and
            // the last at its end.
            stage.follow(*stage.player.specialPath, time / 8);
            stage.shoot(cells, art::kRobotNames[robot]);
        }
    }
    gallery.saveSheet("specials", 7, cells);
});

} // namespace
} // namespace ib::tools
