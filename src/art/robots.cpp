/*
 * Turns robot files into models of meshes, measures, accent and halos, and hangs these on a
 * scene's objects bone by bone. The public functions that take a slot go through modelOf, which
 * makes a model for a slot and livery on first use and keeps it, so that later robots of that kind
 * share its meshes. poseOnGuard does not touch those models: it turns the bones of a body that
 * buildRobot has filled in.
 */
#include "art/robots.h"

#include "art/shape_kit.h"
#include "platform/core/per_run.h"
#include "platform/graphics/sprites.h"

#include <algorithm>
#include <cctype>

namespace ib::art {
namespace {

/// Robot files are in hundredths of a world unit.
constexpr float kUnit = 0.01f;
// Indexed by mode: the first is worn in full, the others not at all.
constexpr std::array<float, kModeCount> kWearByMode{1, 0, 0};

/// The bloom around an eye or a core. Its lamp faces +z, so it fades as the bone turns its back on the camera.
class Halo : public Billboard {
public:
    struct Place {
        int bone;
        Vec3 centre;
        float diameter;
    };

    Halo(Color glow, float diameter) : Billboard(withAlpha(glow, 0.45f), diameter) {
        lift = 0.08f;
        pulse = 0.2f;
        pulseRate = 0.6f;
    }

    // The matrix's third column is the lamp's +z axis and its fourth the lamp's place; the axis is
    // normalized because the matrix may carry a scale. With a cosine of 0.45 or more the tint is
    // whole, at 0.1 it is halved, and from -0.25 down nothing is drawn.
    void draw(DrawQueue& queue, const Mat4& world, Color tint) const override {
        const float facing = glm::dot(glm::normalize(Vec3(world[2])), glm::normalize(queue.eye - Vec3(world[3])));
        tint.a *= glm::smoothstep(-0.25f, 0.45f, facing);
        if (tint.a > 0) Billboard::draw(queue, world, tint);
    }
};

struct RobotModel {
    Proportions proportions;
    Color accent = rgb(0x2fd4ff);
    PerBone<MeshPtr> meshes;
    std::vector<Halo::Place> halos;
};

// By livery, then by slot. An entry is null until modelOf makes it.
auto& models = perRun<std::array<std::array<std::shared_ptr<const RobotModel>, kSlotCount>, 2>>();

// A length of 45 in the file becomes 0.45, while bearing values are taken as they stand: hunch,
// for one, is used in degrees. Measures that the file leaves out keep their defaults.
Proportions readProportions(const AssetField& field) {
    using P = Proportions;
    static const std::map<std::string, float P::*> lengths{{"ankle", &P::ankle},
                                                           {"shin", &P::shin},
                                                           {"thigh", &P::thigh},
                                                           {"hipWidth", &P::hipWidth},
                                                           {"waist", &P::waist},
                                                           {"spine", &P::spine},
                                                           {"shoulderHeight", &P::shoulderHeight},
                                                           {"shoulderWidth", &P::shoulderWidth},
                                                           {"neckHeight", &P::neckHeight},
                                                           {"neckForward", &P::neckForward},
                                                           {"neck", &P::neck},
                                                           {"head", &P::head},
                                                           {"upperArm", &P::upperArm},
                                                           {"forearm", &P::forearm},
                                                           {"fist", &P::fist},
                                                           {"toe", &P::toe},
                                                           {"heel", &P::heel},
                                                           {"chestDepth", &P::chestDepth},
                                                           {"backDepth", &P::backDepth}};
    static const std::map<std::string, float P::*> bearing{
        {"stance", &P::stance}, {"crouch", &P::crouch}, {"hunch", &P::hunch}, {"weight", &P::weight}};

    Proportions proportions;
    for (const auto& [name, value] : field.members()) {
        if (lengths.contains(name)) {
            proportions.*lengths.at(name) = value.number() * kUnit;
        } else if (bearing.contains(name)) {
            proportions.*bearing.at(name) = value.number();
        } else {
            value.fail("unknown measure");
        }
    }
    return proportions;
}

/// "Forearm" for either forearm.
std::string_view pairName(int bone) {
    // Relies on the bones from ShoulderL on being the paired ones, with a single letter for the
    // side at the end of their names.
    const std::string_view name = kBoneNames[bone];
    return bone < ShoulderL ? name : name.substr(0, name.size() - 1);
}

void checkBoneNames(const AssetField& bones) {
    std::vector<std::string_view> known(kBoneNames.begin(), kBoneNames.end());
    for (int bone = ShoulderL; bone < kBoneCount; ++bone) known.push_back(pairName(bone));
    bones.allowOnly(known);
}

/// Limbs are drawn as right ones, under the pair's name or, where the two differ, each under its own.
PerBone<MeshPtr> buildMeshes(const AssetField& bones, const ShapeKit& kit, int mode) {
    checkBoneNames(bones);
    const ShapeOptions options{
        kUnit, mode, {.creviceReach = 0.05f, .gradient = 0.24f, .wear = kWearByMode[mode], .seams = true}};
    std::map<std::string_view, Mesh> built;
    PerBone<MeshPtr> meshes;
    for (int bone = 0; bone < kBoneCount; ++bone) {
        // A bone's own name wins over the pair's. With both "ForearmL" and "Forearm" in the file,
        // the left arm takes the first and the right arm the second.
        const std::string_view name = bones.has(kBoneNames[bone]) ? kBoneNames[bone] : pairName(bone);
        // A pair under one name is built once: the left bone builds "Forearm" and the right one
        // finds it here.
        if (!built.contains(name)) built[name] = kit.build(bones[name], options);
        // The side comes from the bone and not from the entry's name, so a shape listed under
        // "ForearmL" is mirrored too.
        const bool left = kBoneNames[bone].ends_with('L');
        meshes[bone] = std::make_shared<const Mesh>(left ? mirrored(built[name]) : built[name]);
    }
    return meshes;
}

std::vector<Halo::Place> readHalos(const AssetField& halos) {
    // Pair names are not in this list, so each halo belongs to one bone. Its centre is not
    // mirrored for a left bone, unlike the meshes.
    halos.allowOnly(kBoneNames);
    std::vector<Halo::Place> places;
    for (const auto& [name, place] : halos.members()) {
        const auto v = place.numbers(4, 4);
        // A name outside the table would give an index one past the last bone, which is why the
        // names are restricted first.
        const int bone = int(std::ranges::find(kBoneNames, name) - kBoneNames.begin());
        // Centre and then diameter, all in file units: 0, 10, 20, 6 is a bloom 0.06 wide at (0,
        // 0.1, 0.2).
        places.push_back({bone, Vec3{v[0], v[1], v[2]} * kUnit, v[3] * kUnit});
    }
    return places;
}

RobotModel readModel(int robot, int mode, Livery livery) {
    std::string name(kRobotNames[robot]);
    // "Gunner" is read from robots/gunner.json.
    name[0] = char(std::tolower(name[0]));
    const AssetField shared = AssetField::open("robots/shared.json");
    const AssetField file = AssetField::open("robots/" + name + ".json");

    ShapeKit kit;
    // From the general to the particular, here and in the loops below, so that a robot can replace
    // what the shared file defines.
    kit.learn(shared);
    kit.learn(file);
    const auto wearRival = [&] {
        for (const AssetField& source : {shared, file}) {
            if (const auto rival = source.find("rival")) kit.learn(*rival);
        }
    };
    // Before the modes, whose paints may name these, and after them, which may replace them.
    if (livery == Livery::Rival) {
        kit.swapPaints("main", "trim", file);
        wearRival();
    }
    for (const AssetField& source : {shared, file}) {
        // Where a file has modes, it lists one entry for each, in order.
        if (const auto modes = source.find("modes")) kit.learn(modes->items(kModeCount)[mode]);
    }
    if (livery == Livery::Rival) wearRival();
    // The kit has to be complete by now: the accent and the meshes both take their paints from it,
    // so a rival's glow reaches the halos as well.
    return {readProportions(file["proportions"]), kit.paint("glow", file).color, buildMeshes(file["bones"], kit, mode),
            readHalos(file["halos"])};
}

/// A robot whose file is broken borrows the first robot's body, so that its fights can still be played.
const RobotModel& modelOf(int slot, Livery livery = Livery::Own) {
    slot = std::clamp(slot, 0, kSlotCount - 1);
    // This reference outlives the nested call below, which fills another entry of the same fixed
    // array.
    auto& model = models[std::size_t(livery)][slot];
    if (!model) {
        // Slot 7 is robot 2 in mode 1.
        const int robot = slot / kModeCount, mode = slot % kModeCount;
        RobotModel made;
        if (!reportingAssetErrors([&] { made = readModel(robot, mode, livery); }) && robot != 0) {
            // The first robot's slots are 0 to 2, so the mode alone is its slot. The nested call
            // has robot 0 and cannot borrow again, which ends the recursion.
            made = modelOf(mode, livery);
        }
        // A borrowed body is kept under the broken robot's slot too, so its file is not read again
        // at each call. The copy shares the mesh pointers.
        model = std::make_shared<const RobotModel>(std::move(made));
    }
    return *model;
}

} // namespace

RobotBody buildRobot(Object& model, int slot, Livery livery) {
    const RobotModel& source = modelOf(slot, livery);
    RobotBody body{.proportions = source.proportions};
    for (int bone = 0; bone < kBoneCount; ++bone) {
        // A parent has to come before its children in the bone order, or its pointer would still
        // be null here.
        Object& parent = kBoneParents[bone] == kNoBone ? model : *body.bones[kBoneParents[bone]];
        body.bones[bone] = &parent.addChild(std::string(kBoneNames[bone]), source.proportions.restPosition(bone));
        body.bones[bone]->add<MeshView>(source.meshes[bone], Material{.castsShadow = true});
    }
    for (const Halo::Place& halo : source.halos) {
        body.bones[halo.bone]->addChild("Halo", halo.centre).add<Halo>(source.accent, halo.diameter);
    }
    return body;
}

void prepareRobot(int slot, Livery livery) {
    modelOf(slot, livery);
}

// The reference points into the kept model, which modelOf does not replace once it is made.
const Proportions& robotProportions(int slot) {
    return modelOf(slot).proportions;
}

Color robotAccent(int slot, Livery livery) {
    return modelOf(slot, livery).accent;
}

void poseOnGuard(const RobotBody& body) {
    const Proportions& measures = body.proportions;
    const auto turn = [&](Bone bone, Vec3 degrees) { body.bones[bone]->localRotation = fromEuler(degrees); };
    turn(Pelvis, {0, 24, 0});
    // The hunch is split between waist and chest, and the head takes it back. With a hunch of 20
    // the pitches are 8, 12 and -14, which leaves the gaze about 6 degrees from level.
    turn(Waist, {measures.hunch * 0.4f, -6, 0});
    turn(Chest, {measures.hunch * 0.6f, -4, 0});
    turn(Head, {6 - measures.hunch, -8, 0});
    turn(ShoulderL, {-6, 0, -5});
    turn(UpperArmL, {-20, -8, -10});
    turn(ForearmL, {-108, 0, 0});
    turn(ShoulderR, {0, 0, 5});
    turn(UpperArmR, {12, -16, 18});
    turn(ForearmR, {-112, 0, 0});

    // Both legs bend alike and mirror each other's splay, so that both soles meet the floor.
    const float bend = 14 + 20 * measures.crouch, splay = 14 * measures.stance;
    for (const auto& [thigh, side] : {std::pair{ThighL, -1.f}, std::pair{ThighR, 1.f}}) {
        const Quat toesOut = fromEuler({0, 14 * side, 0});
        // The rightmost turn acts first: the thigh swings by the bend, then splays, then turns out
        // with the toes.
        const Quat hip = toesOut * fromEuler({0, 0, splay * side}) * fromEuler({-bend, 0, 0});
        // Twice the bend, so that the shin leans as far one way as the thigh does the other.
        const Quat knee = fromEuler({2 * bend, 0, 0});
        body.bones[thigh]->localRotation = hip;
        // Shin and foot are found by counting on from the thigh, so the three must stay neighbours
        // in the bone order.
        body.bones[thigh + 1]->localRotation = knee;
        // Undoes hip and knee and leaves just the outward turn, so the sole is level. The pelvis
        // may turn about y alone, or it would tip the soles again.
        body.bones[thigh + 2]->localRotation = glm::inverse(hip * knee) * toesOut;
    }
    // The leg's height after bend and splay. Thigh and shin of 0.45 each, crouch 0.5 and stance 1
    // give a bend of 24 and a splay of 14 degrees, and a drop of about 0.80.
    const float drop = (measures.thigh + measures.shin) * std::cos(glm::radians(bend)) * std::cos(glm::radians(splay));
    body.bones[Pelvis]->localPosition.y = measures.ankle + drop;
}

} // namespace ib::art
