/*
 * Turns an arena file into a Blueprint, a function that adds the scenery to an object. readScenery
 * lets a SceneryReader learn the shared file and then the arena, and has it read the pieces one by
 * one. Meshes are built, textured and lit during that reading, so running the blueprint mostly
 * adds objects and components that share them. The reader keeps the learned tables and a running
 * count of pieces that sets the draw order, so learning comes before reading and pieces are read
 * in file order.
 */
#include "art/scenery/scenery.h"

#include "art/emitter_reader.h"
#include "art/scenery/idle_motion.h"
#include "art/scenery/light_effects.h"
#include "art/scenery/painting.h"
#include "art/scenery/surfaces.h"
#include "art/shape_kit.h"
#include "platform/graphics/camera.h"

#include <fmt/core.h>

namespace ib::art {
namespace {

/// Scenery follows the robots among the solid, which hide some of it, and precedes their effects among the sheer.
constexpr int kFirstSolidOrder = 1;
// The number of the piece is added to these: as the fifth piece read, a solid mesh gets order 6
// and a sheer one -995. Sheer orders stay below 0 for the first 999 pieces.
constexpr int kFirstSheerOrder = -1000;
// The least "detail" that is passed on: 0.1 is raised to 0.25. At 0, subdivide would go on halving
// edges practically without end.
constexpr float kFinestDetail = 0.25f;
/// Streams are full, and moving things under way, from the first frame.
constexpr float kHeadStart = 60;

constexpr std::string_view kFileFields[]{"light",      "ambient", "lamps",    "paints",
                                         "assemblies", "stamps",  "pictures", "pieces"};
constexpr std::string_view kLightFields[]{"key",    "rimLeft", "rimRight", "sky",    "horizon",
                                          "ground", "fog",     "fogStart", "fogEnd", "exposure"};
constexpr std::string_view kPieceFields[]{"shapes",   "picture",  "tile",   "floor",   "card",   "repeat",  "colors",
                                          "band",     "sides",    "arc",    "shading", "blend",  "fogged",  "twoSided",
                                          "shadowed", "detail",   "color",  "halo",    "sprite", "streak",  "beam",
                                          "width",    "emitters", "pieces", "name",    "spin",   "swing",   "shift",
                                          "travel",   "pulse",    "scroll", "period",  "phase",  "stagger", "scale",
                                          "axis",     "turn",     "at",     "row",     "around", "about",   "mirror"};

LightRig readLightRig(const AssetField& field) {
    field.allowOnly(kLightFields);
    const auto light = [&](const char* name, const LightRig::Light& usual) {
        // Each member falls back by itself: a light with only an "intensity" keeps the usual
        // direction and colour, and a light left out is the usual one whole.
        const auto own = field.find(name);
        if (!own) return usual;
        return LightRig::Light{own->vec3("direction", usual.direction), own->color("color", usual.color),
                               own->number("intensity", usual.intensity)};
    };
    const LightRig usual;
    // These values are matched by position, so they must keep the order of LightRig.
    return {light("key", usual.key),
            light("rimLeft", usual.rimLeft),
            light("rimRight", usual.rimRight),
            field.color("sky", usual.sky),
            field.color("horizon", usual.horizon),
            field.color("ground", usual.ground),
            field.color("fog", usual.fog),
            field.number("fogStart", usual.fogStart),
            field.number("fogEnd", usual.fogEnd),
            field.number("exposure", usual.exposure)};
}

std::vector<Vec3> readPlaces(const AssetField& field) {
    std::vector<Vec3> places;
    // The fourth column of a placement is where it stands. Turn and scale are dropped, as a point
    // has neither.
    for (const Mat4& placement : readPlacements(field)) places.emplace_back(placement[3]);
    return places;
}

Lamplight readLamplight(const AssetField& file) {
    Lamplight light{file.color("ambient", kWhite)};
    for (const AssetField& lamp : file["lamps"].items()) {
        // One entry gives a lamp for each of its placements, all with the same colour, reach and
        // power.
        for (const Vec3& place : readPlaces(lamp)) {
            light.lamps.push_back({place, lamp["color"].color(), lamp["reach"].number(), lamp["power"].number()});
        }
    }
    return light;
}

std::optional<Movement> readMovement(const AssetField& piece) {
    const auto moves = [&](const char* key) { return piece.has(key); };
    // "period" and "phase" alone make no movement. Without one of these keys the group gets no
    // IdleMotion.
    if (std::ranges::none_of(std::array{"spin", "swing", "shift", "travel", "pulse", "scroll"}, moves))
        return std::nullopt;
    const Movement movement{piece.vec3("spin", {}),
                            piece.vec3("swing", {}),
                            piece.vec3("shift", {}),
                            piece.vec3("travel", {}),
                            piece.number("pulse", 0),
                            piece.vec2("scroll", {}),
                            piece.number("period", Movement{}.period),
                            piece.number("phase", 0)};
    if (movement.period <= 0) piece["period"].fail("expected a number above 0");
    return movement;
}

// A "card" is looked for first, and a "band" is read only without one. The colours go to the rows
// from the bottom up; a single "color", white by default, serves for all rows.
Mesh readSheet(const AssetField& piece) {
    std::vector<Color> colors;
    if (const auto list = piece.find("colors")) {
        for (const AssetField& color : list->items(1)) colors.push_back(color.color());
    } else {
        colors.push_back(piece.color("color", kWhite));
    }
    const Vec2 repeat = piece.vec2("repeat", Vec2{1});
    if (const auto size = piece.find("card")) return makeCard(size->vec2(), repeat, colors);

    std::vector<Vec2> profile;
    for (const AssetField& point : piece["band"].items(2)) profile.push_back(point.vec2());
    // The usual 24 sides over the usual full circle make 15 degrees each.
    const int sides = piece.has("sides") ? piece["sides"].integer(1, 256) : 24;
    return makeBand(profile, sides, piece.number("arc", 360), repeat, colors);
}

// Splits a matrix into scale, rotation and position. It must be free of shear, which these three
// cannot express, and no axis may have length 0, as the axes are divided by their lengths.
void setPose(Object& object, const Mat4& matrix) {
    glm::mat3 axes{matrix};
    object.localScale = {glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2])};
    // A mirrored matrix has a negative determinant, which no rotation can have, so the mirroring
    // moves into the x scale before the division. Scales of 1, 1, -2 become -1, 1, 2 with half a
    // turn about y.
    if (glm::determinant(axes) < 0) object.localScale.x *= -1;
    for (int axis = 0; axis < 3; ++axis) axes[axis] /= object.localScale[axis];
    object.localRotation = glm::quat_cast(axes);
    object.localPosition = matrix[3];
}

class SceneryReader {
public:
    explicit SceneryReader(float resolution) : resolution_(resolution) {}

    void learn(const AssetField& file) {
        file.allowOnly(kFileFields);
        kit_.learn(file);
        for (const auto& [table, key] : {std::pair{&stamps_, "stamps"}, {&paintings_, "pictures"}}) {
            if (!file.has(key)) continue;
            // A later file replaces entries of the same name, so an arena can have its own version
            // of a shared stamp or picture.
            for (const auto& [name, field] : file[key].members()) table->insert_or_assign(name, field);
        }
        // Replaces the light as a whole: lamps learned earlier are dropped, not added to.
        if (file.has("lamps")) lamplight_ = readLamplight(file);
    }

    /// `toScenery` is where the piece's group stands, for the light that is baked into it.
    Blueprint read(const AssetField& piece, const Mat4& toScenery) {
        piece.allowOnly(kPieceFields);
        // Counted before the kind is known, so a group takes a number ahead of its members. The
        // orders given out below all rest on this count.
        ++piecesRead_;
        // The first key that matches decides: a piece with both "pieces" and "halo" is a group.
        if (piece.has("pieces")) return readGroup(piece, toScenery);
        if (piece.has("halo")) return readHalos(piece);
        if (piece.has("beam")) return readBeams(piece);
        if (piece.has("streak")) return readStreaks(piece);
        if (piece.has("emitters")) return readParticles(piece);
        if (piece.has("shapes") || piece.has("card") || piece.has("band")) return readMesh(piece, toScenery);
        piece.fail("names no kind of piece");
    }

private:
    // Members are read once, and their blueprints run again for each copy, so all copies share
    // meshes and draw order. The baked light is that of the first placement, wherever the other
    // copies stand.
    Blueprint readGroup(const AssetField& group, const Mat4& toScenery) {
        const std::vector<Mat4> placements = readPlacements(group);
        std::vector<Blueprint> pieces;
        for (const AssetField& piece : group["pieces"].items())
            pieces.push_back(read(piece, toScenery * placements[0]));

        return [=, name = group.text("name", "Group"), movement = readMovement(group),
                stagger = group.number("stagger", 0)](Object& parent) {
            for (std::size_t copy = 0; copy < placements.size(); ++copy) {
                // The placement goes on the mount and the movement on the object inside it, so the
                // two do not share one transform.
                Object& mount = parent.addChild("Mount");
                setPose(mount, placements[copy]);
                Object& object = mount.addChild(name);
                for (const Blueprint& piece : pieces) piece(object);
                if (!movement) continue;
                Movement own = *movement;
                // With a phase of 0.1 and a stagger of 0.25, the third copy starts at 0.6.
                own.phase += stagger * float(copy);
                object.add<IdleMotion>(own).pose(0);
            }
        };
    }

    // The steps build on each other: placing settles which way faces look, the lamps are taken out
    // before the picture is projected, and edges are split before light is baked into the corners.
    Blueprint readMesh(const AssetField& piece, const Mat4& toScenery) {
        const bool isSolid = piece.has("shapes"), isFloor = piece.flag("floor", false);
        Material material{.shading = isSolid ? Shading::Matte : Shading::Unlit,
                          .doubleSided = piece.flag("twoSided", false),
                          .receivesShadow = piece.flag("shadowed", isFloor),
                          .fogged = piece.flag("fogged", true)};
        // The position in this list is cast to Shading, so the names must keep the order of that
        // enum.
        if (const auto shading = piece.find("shading"))
            material.shading = Shading(readChoice(*shading, {"lit", "matte", "unlit"}));
        if (const auto blend = piece.find("blend")) material.blend = readBlend(*blend);
        if (const auto name = piece.find("picture")) material.texture = picture(*name);
        material.order = piecesRead_ + (material.blend == Blend::Opaque ? kFirstSolidOrder : kFirstSheerOrder);

        // All copies become one mesh here, before the projection, so a picture runs on across
        // neighbouring copies instead of starting anew on each.
        Mesh mesh = placeCopies(isSolid ? kit_.build(piece["shapes"]) : readSheet(piece), readPlacements(piece));
        if (isFloor) keepTops(mesh);
        // Lamps stay clear of the picture, which would soil them.
        const MeshPtr lamps = isSolid && material.texture ? std::make_shared<Mesh>(takeGlowing(mesh)) : nullptr;
        // Light is stored per vertex, so a large floor with corners only at its ends would miss a
        // lamp above its middle. The lamps are already out and stay undivided; baking would not
        // change their colour anyway.
        if (const auto detail = piece.find("detail")) subdivide(mesh, std::max(detail->number(), kFinestDetail));
        if (isSolid && material.texture) projectTexture(mesh, piece["tile"].vec2());
        // Goes by the final shading: a card set to "matte" takes the lamplight, and shapes set to
        // "unlit" do not.
        if (material.shading != Shading::Unlit) lamplight_.bakeInto(mesh, toScenery);
        return [material, lamps, shared = std::make_shared<const Mesh>(std::move(mesh))](Object& parent) {
            // The picture is dropped from the added view alone, so the view on the next line still
            // has it.
            if (lamps && !lamps->indices.empty()) parent.add<MeshView>(lamps, material).material.texture = nullptr;
            parent.add<MeshView>(shared, material);
        };
    }

    // Takes its order from the current count, so it must be called while its piece is being read,
    // not when the blueprint runs.
    Material lightMaterial(const AssetField& piece) const {
        return {.shading = Shading::Unlit,
                .blend = Blend::Additive,
                .color = piece["color"].color(),
                .doubleSided = true,
                .fogged = false,
                .order = kFirstSheerOrder + piecesRead_};
    }

    Blueprint readHalos(const AssetField& piece) const {
        Material material = lightMaterial(piece);
        // Only the texture of the sprite's material is used; colour, blending and order stay those
        // of the light.
        material.texture = spriteMaterial(piece.has("sprite") ? readSprite(piece["sprite"]) : Sprite::Glow).texture;
        return [material, places = readPlaces(piece), size = piece["halo"].vec2()](Object& parent) {
            parent.add<Halos>(places, size, material);
        };
    }

    Blueprint readBeams(const AssetField& piece) const {
        std::vector<LightShaft> shafts;
        // A beam starts where its placement stands, and its end is turned, scaled and moved along
        // with it: placed at (0, 5, 0) without a turn, [0, -5, 0] ends at the origin.
        for (const Mat4& placement : readPlacements(piece))
            shafts.push_back({placement[3], placement * Vec4{piece["beam"].vec3(), 1}});
        return [shafts, width = piece["width"].vec2(), material = lightMaterial(piece)](Object& parent) {
            parent.add<Beams>(shafts, width, material);
        };
    }

    Blueprint readStreaks(const AssetField& piece) const {
        return [lamps = readPlaces(piece), width = piece["streak"].number(),
                material = lightMaterial(piece)](Object& parent) { parent.add<FloorStreaks>(lamps, width, material); };
    }

    static Blueprint readParticles(const AssetField& piece) {
        return [emitters = readEmitters(piece["emitters"]), placements = readPlacements(piece)](Object& parent) {
            for (std::size_t copy = 0; copy < placements.size(); ++copy) {
                Object& object = parent.addChild("Particles");
                setPose(object, placements[copy]);
                // Copies start at 60, 68.22, 76.44 and so on, so that they do not all show the
                // same moment.
                object.add<Particles>(emitters).headStart = kHeadStart * (1 + 0.137f * float(copy));
            }
        };
    }

    PicturePtr picture(const AssetField& name) {
        const auto painting = paintings_.find(name.text());
        if (painting == paintings_.end()) name.fail("names no picture");
        // Each picture is made on first use and then shared by all pieces that name it. If reading
        // it throws, the entry stays null and the next use tries again.
        PicturePtr& made = pictures_[name.text()];
        if (!made) made = readPainting(painting->second, stamps_, resolution_);
        return made;
    }

    float resolution_;
    ShapeKit kit_;
    Stamps stamps_;
    std::map<std::string, AssetField, std::less<>> paintings_;
    std::map<std::string, PicturePtr> pictures_;
    Lamplight lamplight_;
    int piecesRead_ = 0;
};

} // namespace

Blueprint readScenery(std::string_view name, float resolution) {
    LightRig rig;
    std::vector<Blueprint> pieces;
    // The rig and the pieces live outside this call, so what was read before a fault is kept. A
    // fault in the shared file leaves the arena's light but no pieces.
    reportingAssetErrors([&] {
        const AssetField file = AssetField::open(fmt::format("arenas/{}.json", name));
        rig = readLightRig(file["light"]);
        SceneryReader reader(resolution);
        reader.learn(AssetField::open("arenas/shared.json"));
        reader.learn(file);
        for (const AssetField& piece : file["pieces"].items()) pieces.push_back(reader.read(piece, Mat4{1}));
    });
    return [rig, pieces](Object& parent) {
        parent.add<Lighting>(rig);
        // Heights in the file count from the floor, and this offset moves them all to
        // kFloorHeight. Light is baked in the file's own coordinates, so the offset does not
        // affect it.
        Object& scenery = parent.addChild("Scenery", {0, kFloorHeight, 0});
        for (const Blueprint& piece : pieces) piece(scenery);
    };
}

} // namespace ib::art
