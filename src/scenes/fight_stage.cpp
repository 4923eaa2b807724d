/*
 * Assembles the 3D part of a fight: arena, camera, sounds, spawn points and robot templates, all
 * handed to one `Leveltarget`. `buildFightStage` builds no robot itself; `templates` wraps
 * `buildPlayer` and `buildOpponent` in blueprints that do so when they are run on a root object.
 * Both builders go through `assemble` for what the two sides share, then fill in their own
 * controller's fields. `prepareFightStage` offers the slow work as separate steps and picks the
 * opponent's paint with the function that the builder uses, so the two agree.
 */
#include "scenes/fight_stage.h"

#include "art/arenas.h"
#include "art/fighter.h"
#include "art/robots.h"
#include "fight/animation_events.h"
#include "fight/fight_camera.h"
#include "fight/hit_models.h"
#include "fight/opponent_robot.h"
#include "fight/player_robot.h"
#include "match/match_controller.h"
#include "menus/level_select.h"
#include "platform/core/world.h"
#include "platform/graphics/camera.h"
#include "platform/motion/animator.h"
#include "shell/fight_audio.h"
#include "shell/robot_slot.h"

#include <fmt/core.h>

#include <span>

namespace ib {
namespace {

// The spawn points mirror each other about x = 0, three units apart, and their yaws of 90 and -90
// are opposite too.
constexpr Vec3 kPlayerSpawn{-1.5f, -1, 0};
constexpr Vec3 kOpponentSpawn{1.5f, -1, 0};

/// In the order of RobotClip.
constexpr std::array kRobotClipNames{"intro",       "footstep",  "punch_swing", "kick_swing", "heavy_hit",
                                     "heavy_combo", "light_hit", "light_combo", "block",      "special",
                                     "fall",        "win",       "final_fall"};

/// Builds the robot, and wires what both sides' controllers need of it.
FighterRig assemble(Object& root, RobotController& controller, int slot, Side side,
                    art::Livery livery = art::Livery::Own) {
    FighterRig rig = buildFighter(root, slot, side, livery);
    // A slot combines a robot with a mode, while the name depends on the robot alone.
    controller.Selectname = Playernames(robotOfSlot(slot));
    controller.Introcam = rig.introPath;
    controller.Finishcam = rig.finishPath;
    // This sits on the model, not on the root. The side's own hit controller joins it on the same
    // object after `assemble` returns.
    auto& events = rig.model->add<Hitcontroller>();
    events.Isplayer = side == Side::Player;
    events.Allobjs = {rig.bodyPoint, rig.strikePoint};
    return rig;
}

void buildPlayer(Object& root, int slot) {
    auto& player = root.add<Playermovement>();
    const FighterRig rig = assemble(root, player, slot, Side::Player);
    rig.model->add<Playerhitcontroller>();
    player.Playeranim = rig.animator;
    player._playerlookobj = rig.lookTarget;
    player.Camposcontainer = rig.specialPath;
    player.Punchparticles = rig.powerPunchEffects;
    player.Hitparticle = rig.hitEffects;
    player.Specialparticles = rig.specialEffects;
}

/// A robot of the player's own make and mode would be its twin: it wears the rival's paint.
art::Livery opponentLivery(int slot) {
    // Slots are compared, so the same robot in another mode keeps its own paint. The player's
    // choice is read at the time of the call: it must not change between preparing and building,
    // or the two could pick different paints.
    return slot == slotOf(Leveltarget::Playerselected, Leveltarget::Playermode) ? art::Livery::Rival : art::Livery::Own;
}

void buildOpponent(Object& root, int slot) {
    auto& opponent = root.add<AIplayercontroller>();
    const FighterRig rig = assemble(root, opponent, slot, Side::Opponent, opponentLivery(slot));
    rig.model->add<AIhitcontroller>();
    opponent.AIplayeranim = rig.animator;
    opponent._AIhand = rig.lookTarget;
    opponent.Specialmovecam = rig.specialPath;
    opponent.AI_Punchparticles = rig.powerPunchEffects;
    opponent.AI_Hitparticle = rig.hitEffects;
    opponent.AI_Specialparticles = rig.specialEffects;
    // The pace wherever the match sets none.
    opponent.Idletime = 1;
    opponent.Attacktime = 4;
}

std::vector<Blueprint> templates(int mode, void (*build)(Object&, int slot)) {
    std::vector<Blueprint> blueprints;
    for (int robot = 0; robot < kRobotCount; ++robot) {
        // Captured by value, because the blueprint outlives this loop. A blueprint's index is its
        // robot, and the mode is fixed for the whole list.
        blueprints.emplace_back([=](Object& root) { build(root, slotOf(robot, mode)); });
    }
    return blueprints;
}

// Keeps the order of `names`, on which the callers' indices rest. The span may view a temporary
// array, so it must not be kept after the call.
std::vector<ClipPtr> clips(std::string_view folder, std::span<const char* const> names) {
    std::vector<ClipPtr> found;
    for (const char* name : names) found.push_back(audio().clip(fmt::format("{}/{}", folder, name)));
    return found;
}

Soundmanager& buildFightAudio() {
    auto& director = world().add("Soundmanager").add<Soundmanager>();
    director.Playbg = clips("fight", std::array{"music1", "music2", "music3", "music4"});
    director.Roundclip = clips("announcer", std::array{"round1", "round2", "round3"});
    director.Fightsound = audio().clip("announcer/fight");
    director.Randombgclips = clips("fight", std::array{"crowd1", "crowd2", "crowd3"});
    director.Levelcompletesounds = clips("fight", std::array{"loss", "win", "result_boom", "result_crowd"});
    // The knockout calls follow the four result sounds and so take indices 4 to 7. Another result
    // sound above would shift them.
    for (ClipPtr& clip : clips("announcer", std::array{"knockout1", "knockout2", "knockout3", "knockout4"})) {
        director.Levelcompletesounds.push_back(std::move(clip));
    }
    // One entry for each robot in the order of `kRobotNames`, its clips in the order of
    // `RobotClip`. The first clip of a robot named "x" is "robots/x/intro".
    for (std::string_view robot : kRobotNames) {
        director._Myclipdata.push_back({clips(fmt::format("robots/{}", robot), kRobotClipNames)});
    }

    // Each source gets a child object of its own, so volumes are set separately. Sources made in
    // the loops below share a name and cannot be told apart by it.
    const auto source = [&](const char* name, float volume) -> AudioSource& {
        auto& added = director.object().addChild(name).add<AudioSource>();
        added.volume = volume;
        return added;
    };
    director.Bgsound = source("Bgsound", 0.18f);
    director.Roundsound = source("Roundsound", 1);
    director.Clipsound = source("Clipsound", 1);
    for (auto& crowd : director.Characterbgsound) crowd = source("Characterbgsound", 0.6f);
    for (auto& jingle : director.Levelaudiosources) jingle = source("Levelaudiosource", 0.8f);
    return director;
}

Camfollow& buildCamera() {
    // The eye hangs below the rig, so moving "Camrig" carries the camera along while its offset
    // and tilt stay local.
    Object& eye = world().add("Camrig").addChild("Maincam", {0, 0.74f, -4.77f});
    eye.localRotation = fromEuler({10, 0, 0});
    eye.add<Camera>().isMain = true;
    return eye.add<Camfollow>();
}

Object& addSpawnPoint(const char* name, Vec3 at, float yaw) {
    Object& point = world().add(name, at);
    point.localRotation = fromEuler({0, yaw, 0});
    return point;
}

} // namespace

Leveltarget& buildFightStage(int arena) {
    buildArena(world().add("Arena"), arena);
    auto& match = world().add("Leveltarget").add<Leveltarget>();
    match.Maincam = buildCamera();
    match._soundmanager = buildFightAudio();
    match.Playerpos = addSpawnPoint("Playerpos", kPlayerSpawn, 90);
    match.AIplayerpos = addSpawnPoint("AIplayerpos", kOpponentSpawn, -90);
    match.Playermode0 = templates(0, buildPlayer);
    match.Playermode1 = templates(1, buildPlayer);
    match.Playermode2 = templates(2, buildPlayer);
    match.AIplayermode0 = templates(0, buildOpponent);
    match.AIplayermode1 = templates(1, buildOpponent);
    match.AIplayermode2 = templates(2, buildOpponent);
    return match;
}

// The steps run after this function has returned, hence the copy of `arena`. The robot steps read
// the selection when they run, so it must be settled by then.
SceneDefinition::Steps prepareFightStage(int arena) {
    return {[arena] { prepareArena(arena); }, [] { art::prepareRobot(selectedRobotSlot()); },
            [] {
                // When both sides share a slot, this prepares the rival's paint, which the
                // player's step above does not cover.
                const int slot = slotOf(Selectlevel::AIindex, Selectlevel::AImodevalue);
                art::prepareRobot(slot, opponentLivery(slot));
            }};
}

} // namespace ib
