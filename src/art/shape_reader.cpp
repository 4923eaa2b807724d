/*
 * Reads the shape that a part names and hands its measures to the builders in solids.h.
 * readSolid() goes through kShapes and calls the matching reader with the shape's own value and
 * the whole part, from which the reader takes its options. Several shapes share a path: box and
 * block end in taperedBlock(), the round ones in turned(), and a fin is a plate turned sideways.
 * ShapeKit calls transform() afterwards on each copy, so the readers build around the part's own
 * origin.
 */
#include "art/shape_reader.h"

#include <algorithm>

namespace ib::art {
namespace {

constexpr int kMostSides = 128;

int sidesOf(const AssetField& part, int otherwise) {
    const auto sides = part.find("sides");
    return sides ? sides->integer(1, kMostSides) : otherwise;
}

/// In proportion to the part, so that a finger and a chest both look machined.
float bevelOf(const AssetField& part, Vec3 size) {
    std::array sorted{size.x, size.y, size.z};
    std::ranges::sort(sorted);
    // The smallest side limits thin parts, the middle one long parts. A size of 1 x 2 x 3 gets
    // min(0.3, 0.18) = 0.18; a sheet of 0.1 x 2 x 3 gets min(0.03, 0.18) = 0.03.
    return part.number("bevel", std::min(sorted[0] * 0.3f, sorted[1] * 0.09f));
}

std::vector<Vec2> readPoints(const AssetField& list, std::size_t atLeast) {
    std::vector<Vec2> points;
    for (const AssetField& point : list.items(atLeast)) points.push_back(point.vec2());
    return points;
}

Solid taperedBlock(const AssetField& part, Vec3 size, float bevel) {
    const Vec2 base{size.x, size.z}, lean = part.vec2("lean", {});
    // Taper and lean touch the upper section alone, so the base keeps its size and place. The
    // second number of each is along z.
    const std::array<Section, 2> ends{
        {{{0, -size.y / 2, 0}, base}, {{lean.x, size.y / 2, lean.y}, base * part.vec2("taper", Vec2{1})}}};
    return makeHull(ends, bevel, part.number("cut", 0));
}

Solid box(const AssetField& value, const AssetField& part) {
    return taperedBlock(part, value.vec3(), 0);
}

Solid block(const AssetField& value, const AssetField& part) {
    return taperedBlock(part, value.vec3(), bevelOf(part, value.vec3()));
}

Solid hull(const AssetField& value, const AssetField& part) {
    std::vector<Section> sections;
    Vec2 widest{};
    for (const AssetField& row : value.items(2)) {
        auto v = row.numbers(3, 5);
        // Pads a short row with zeros, so that a missing z or x puts the section on the axis.
        v.resize(5);
        // Equal heights pass, which allows a flat step between two sections.
        if (!sections.empty() && v[0] < sections.back().centre.y) row.fail("sections run from the bottom up");
        sections.push_back({{v[4], v[0], v[3]}, {v[1], v[2]}});
        widest = glm::max(widest, sections.back().size);
    }
    const float height = sections.back().centre.y - sections.front().centre.y;
    const float cut = part.number("cut", 0);
    // Cut corners turn off the automatic bevel; such a hull has one when the part asks for it.
    // Otherwise the bevel is measured from the widest extents and the full height, not from a
    // single section.
    return makeHull(sections, cut > 0 ? part.number("bevel", 0) : bevelOf(part, {widest, height}), cut);
}

Solid turned(std::span<const Vec2> profile, const AssetField& part, int sides, bool loop = false) {
    return makeLathe(profile, {sidesOf(part, sides), part.number("arc", 360), part.number("twist", 0),
                               part.number("flute", 0), part.flag("loop", loop)});
}

Solid lathe(const AssetField& value, const AssetField& part) {
    return turned(readPoints(value, 2), part, 10);
}

Solid cylinder(const AssetField& value, const AssetField& part) {
    const float radius = value.vec2().x, top = value.vec2().y / 2, bevel = part.number("bevel", 0);
    if (bevel <= 0) return turned(std::array<Vec2, 2>{{{radius, -top}, {radius, top}}}, part, 10);
    // Here `top` is half the height. Radius 1, height 2 and bevel 0.1 give the profile (0.9, -1),
    // (1, -0.9), (1, 0.9), (0.9, 1).
    return turned(
        std::array<Vec2, 4>{
            {{radius - bevel, -top}, {radius, bevel - top}, {radius, top - bevel}, {radius - bevel, top}}},
        part, 10);
}

Solid cone(const AssetField& value, const AssetField& part) {
    // The upper radius of 0 makes a ring of coinciding points, which addRing() merges into one
    // tip.
    return turned(std::array<Vec2, 2>{{{value.vec2().x, 0}, {0, value.vec2().y}}}, part, 6);
}

/// A sphere from the latitude `from` up to its pole.
Solid globe(const AssetField& value, const AssetField& part, float from) {
    const int sides = sidesOf(part, 10);
    // Keeps the rows of faces in proportion to the sides, with at least two. Ten sides give a ball
    // 10 * 180 / 330 = 5.45, so 5 steps, and a dome 2.73, so 3.
    const int steps = std::max(2, int(std::lround(float(sides) * (90 - from) / 330)));
    std::vector<Vec2> profile;
    for (int i = 0; i <= steps; ++i) {
        const float latitude = glm::radians(glm::mix(from, 90.f, float(i) / float(steps)));
        // Rounding can leave the cosine of 90 degrees just below zero, which would be a negative
        // radius at the pole.
        profile.emplace_back(std::max(std::cos(latitude), 0.f), std::sin(latitude));
    }
    Solid solid = turned(profile, part, sides);
    solid.crease = 70;
    // The profile has radius 1 until here, so three different numbers stretch the sphere into an
    // ellipsoid.
    for (Vec3& point : solid.points) point *= value.vec3();
    return solid;
}

Solid ball(const AssetField& value, const AssetField& part) {
    return globe(value, part, -90);
}

Solid dome(const AssetField& value, const AssetField& part) {
    return globe(value, part, 0);
}

Solid ring(const AssetField& value, const AssetField& part) {
    const float radius = value.vec2().x, half = value.vec2().y;
    // A diamond in cross-section, run from the bottom over the outside to the top and the inside.
    // [1, 0.1] gives radii 1, 1.1, 1 and 0.9; the loop joins the last point to the first.
    Solid solid = turned(std::array<Vec2, 4>{{{radius, -half}, {radius + half, 0}, {radius, half}, {radius - half, 0}}},
                         part, 12, true);
    solid.crease = 100;
    return solid;
}

Solid plate(const AssetField& value, const AssetField& part) {
    const bool symmetric = part.flag("symmetric", false);
    std::vector<Vec2> outline = readPoints(value, symmetric ? 2 : 3);
    // Walks back from the last point, so that the mirrored half carries on round the outline.
    // Points on the axis are their own image and are not added twice: (0, 1), (1, 0), (0, -1)
    // gains just (-1, 0).
    for (std::size_t i = symmetric ? outline.size() : 0; i-- > 0;) {
        if (outline[i].x != 0) outline.push_back(outline[i] * Vec2{-1, 1});
    }
    Vec2 low = outline[0], high = low;
    for (const Vec2& point : outline) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    const float depth = part["depth"].number();
    return makePlate(std::move(outline), depth, bevelOf(part, {high - low, depth}));
}

Solid fin(const AssetField& value, const AssetField& part) {
    Solid solid = plate(value, part);
    // Takes the outline's x to +z, and the depth then lies along x.
    transform(solid, glm::mat4_cast(fromEuler({0, -90, 0})));
    return solid;
}

/// A Catmull-Rom curve through the points, with `steps` pieces between each two.
std::vector<Vec4> curveThrough(const std::vector<Vec4>& points, int steps) {
    // Past either end the end point repeats, so the first and last spans have the four neighbours
    // that the formula needs.
    const auto at = [&](int i) { return points[std::clamp(i, 0, int(points.size()) - 1)]; };
    std::vector<Vec4> curve;
    // Three points with 4 steps give 9 points, 0 to 8. At the final step t is 0 and i is the last
    // point, so the curve ends exactly there. The radius, in w, is curved along with the position.
    for (int step = 0; step <= steps * (int(points.size()) - 1); ++step) {
        const int i = step / steps;
        const float t = float(step % steps) / float(steps);
        const Vec4 a = at(i - 1), b = at(i), c = at(i + 1), d = at(i + 2);
        curve.push_back(b + 0.5f * t * (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a))));
    }
    return curve;
}

Solid tube(const AssetField& value, const AssetField& part) {
    std::vector<Vec4> path;
    for (const AssetField& point : value.items(2)) {
        const auto v = point.numbers(3, 4);
        path.emplace_back(v[0], v[1], v[2], v.size() > 3 ? v[3] : part["radius"].number());
    }
    const auto steps = part.find("curve");
    return makeTube(steps ? curveThrough(path, steps->integer(1, 32)) : path, sidesOf(part, 6));
}

Solid piston(const AssetField& value, const AssetField& part) {
    const auto ends = value.items(2);
    const Vec3 from = ends[0].vec3(), to = ends[1].vec3();
    const float sleeve = part["radius"].number(), rod = sleeve * 0.55f;
    // The sleeve narrows to the rod within one hundredth of the length, which makes a steep
    // shoulder just past the middle.
    const std::array<Vec4, 4> path{
        {{from, sleeve}, {glm::mix(from, to, 0.52f), sleeve}, {glm::mix(from, to, 0.53f), rod}, {to, rod}}};
    Solid solid = makeTube(path, sidesOf(part, 6));
    // makeTube() numbers the three stretches 0, 1 and 2. Halved, they become 0, 0 and 1: sleeve
    // and shoulder share the first paint, and the rod with its end cap takes the second.
    for (Solid::Face& face : solid.faces) face.band /= 2;
    return solid;
}

Solid vent(const AssetField& value, const AssetField&) {
    const auto v = value.items(3);
    return makeVent({v[0].number(), v[1].number()}, v[2].integer(1, kMostSides));
}

struct Shape {
    std::string_view name;
    Solid (*read)(const AssetField& value, const AssetField& part);
};

// The order matters when a part names two shapes: the first in this table wins. isShapeField()
// reads the same table, so a new shape needs just one entry.
constexpr Shape kShapes[]{{"box", box},   {"block", block}, {"hull", hull}, {"lathe", lathe},  {"cylinder", cylinder},
                          {"cone", cone}, {"ball", ball},   {"dome", dome}, {"ring", ring},    {"plate", plate},
                          {"fin", fin},   {"tube", tube},   {"vent", vent}, {"piston", piston}};
// An option missing here is rejected by ShapeKit as an unknown field, even if a reader asks for
// it.
constexpr std::string_view kOptions[]{"bevel", "cut",  "taper", "lean",      "sides",  "arc",   "twist",
                                      "flute", "loop", "depth", "symmetric", "radius", "curve", "crease"};

} // namespace

Solid readSolid(const AssetField& part) {
    for (const Shape& shape : kShapes) {
        const auto value = part.find(shape.name);
        if (!value) continue;
        Solid solid = shape.read(*value, part);
        // Comes after the reader, so that the part's own value beats the one that the shape has
        // set.
        solid.crease = part.number("crease", solid.crease);
        return solid;
    }
    part.fail("names no shape");
}

bool isShapeField(std::string_view key) {
    return std::ranges::count(kShapes, key, &Shape::name) + std::ranges::count(kOptions, key) > 0;
}

void transform(Solid& solid, const Mat4& matrix) {
    for (Vec3& point : solid.points) point = matrix * Vec4{point, 1};
    // A negative determinant means an odd number of mirrorings, which turns the faces inside out.
    // Mirroring along both x and z cancels out and needs no change.
    if (glm::determinant(glm::mat3(matrix)) >= 0) return;
    for (Solid::Face& face : solid.faces) {
        // Reverses the direction round the face: corners 0, 1, 2, 3 become 1, 0, 3, 2, and a
        // triangle becomes 1, 0, 2.
        std::swap(face.corners[0], face.corners[1]);
        if (face.count == 4) std::swap(face.corners[2], face.corners[3]);
    }
}

} // namespace ib::art
