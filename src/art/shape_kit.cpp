/*
 * Builds meshes from part lists: an Assembler walks nested groups and named assemblies, multiplies
 * out their copies on the way down and leaves one painted solid per copy for bakeMesh() to merge.
 * Paints and assemblies live in two maps that learn() fills and swapPaints() edits, so both have
 * to run before the build that relies on them. Assemblies are stored as unread fields; a mistake
 * inside one comes to light when a build reaches it.
 */
#include "art/shape_kit.h"

#include "art/shape_reader.h"

#include <fmt/core.h>

#include <algorithm>

namespace ib::art {
namespace {

constexpr int kDeepestNesting = 12;
constexpr std::size_t kMostCopies = 20'000;
constexpr std::string_view kPartFields[]{"parts",  "use",         "with",  "scale",  "axis",  "turn",
                                         "at",     "row",         "about", "around", "paint", "mirror",
                                         "stripe", "stripeWidth", "from",  "until",  "blend", "seams"};
constexpr std::string_view kPaintFields[]{"color", "metal", "gloss", "glow"};

using Placements = std::vector<Mat4>;

Paint readPaint(const AssetField& field) {
    if (field.isText()) return {field.color()};
    field.allowOnly(kPaintFields);
    return {field["color"].color(), field.number("metal", 0), field.number("gloss", 0.5f), field.number("glow", 0)};
}

Vec3 axisNamed(char name, const AssetField& where) {
    // Keeps the index below within 0 to 2.
    if (name < 'x' || name > 'z') where.fail("expected x, y or z");
    Vec3 axis{};
    axis[name - 'x'] = 1;
    return axis;
}

Quat readAxis(const AssetField& field) {
    // Euler degrees that carry +y onto the named direction: a roll of -90 takes it to +x, a pitch
    // of 90 to +z.
    static const std::map<std::string, Vec3> turns{{"x", {0, 0, -90}},  {"-x", {0, 0, 90}}, {"y", {}},
                                                   {"-y", {0, 0, 180}}, {"z", {90, 0, 0}},  {"-z", {-90, 0, 0}}};
    const auto turn = turns.find(field.text());
    if (turn == turns.end()) field.fail("expected x, y, z, -x, -y or -z");
    return fromEuler(turn->second);
}

/// Every one of `inner`, moved by every one of `outer`.
Placements combine(const Placements& outer, const Placements& inner, const AssetField& where) {
    // Checked before the loop, so an oversized product builds nothing. Placements of outer groups
    // are already multiplied in: a row of 200 inside a group with a row of 200 asks for 40,000 and
    // fails.
    if (outer.size() * inner.size() > kMostCopies) where.fail("makes too many copies");
    Placements all;
    for (const Mat4& move : outer) {
        for (const Mat4& placement : inner) all.push_back(move * placement);
    }
    return all;
}

Placements readRow(const AssetField& row) {
    const auto v = row.numbers(4, 4);
    Placements moves;
    // The first copy stays where it is: [3, 2, 0, 0] gives offsets of 0, 2 and 4 along x.
    for (int i = 0, count = row.items()[0].integer(1, kMostCopies); i < count; ++i) {
        moves.push_back(composeMatrix(Vec3{v[1], v[2], v[3]} * float(i), kNoRotation, Vec3{1}));
    }
    return moves;
}

Placements readFan(const AssetField& fan, Vec3 axis) {
    const auto v = fan.numbers(1, 2);
    const int count = fan.items()[0].integer(1, kMostCopies);
    // With a given step the fan is centred: [3, 30] starts at -30 * 2 / 2 and turns by -30, 0 and
    // 30. Without one, [4] turns by 0, 90, 180 and 270.
    const float step = v.size() > 1 ? v[1] : 360.f / float(count);
    const float first = v.size() > 1 ? -step * float(count - 1) / 2 : 0;
    Placements turns;
    for (int i = 0; i < count; ++i)
        turns.push_back(glm::mat4_cast(glm::angleAxis(glm::radians(first + step * float(i)), axis)));
    return turns;
}

} // namespace

Placements readPlacements(const AssetField& part) {
    Quat rotation = fromEuler(part.vec3("turn", {}));
    // Multiplied on the right, so the axis change acts first and "turn" works on the shape already
    // pointed that way.
    if (const auto axis = part.find("axis")) rotation *= readAxis(*axis);
    Placements all{composeMatrix(part.vec3("at", {}), rotation, part.vec3("scale", Vec3{1}))};
    // Later moves go on the outside, untouched by the part's own scale and turn. This order also
    // gives a fan its radius: "at" [2, 0, 0] with "around" [4] sets four copies on a circle of
    // radius 2.
    if (const auto row = part.find("row")) all = combine(readRow(*row), all, *row);
    if (const auto fan = part.find("around")) {
        all = combine(readFan(*fan, axisNamed(part.text("about", "y")[0], part)), all, *fan);
    }
    for (char name : part.text("mirror", "")) {
        // A scale of -1 along the named axis and 1 along the others. Each letter doubles the
        // copies so far, so "xz" makes four out of one.
        const Mat4 image = composeMatrix({}, kNoRotation, 1.f - 2.f * axisNamed(name, part["mirror"]));
        all = combine({Mat4{1}, image}, all, part);
    }
    return all;
}

/// Walks groups and assemblies down to their shapes.
class ShapeKit::Assembler {
public:
    /// What a group hands down to its parts.
    struct Scope {
        Placements placements;
        // Kept as a field and not as a Paint, because the swaps of groups further in still apply
        // to the name.
        std::optional<AssetField> paint;
        std::vector<AssetField> swaps; ///< Innermost first.
        int depth = 0;
    };

    Assembler(const ShapeKit& kit, int variant) : kit_(kit), variant_(float(variant)) {}

    void addAll(const AssetField& parts, const Scope& scope) {
        // The depth counts the groups entered, so 12 levels below the top list pass and the 13th
        // fails. Without this, an assembly that uses itself would recurse without end.
        if (scope.depth > kDeepestNesting) parts.fail("is nested too deeply, or uses itself");
        for (const AssetField& part : parts.items()) add(part, scope);
    }

    std::vector<PaintedSolid> solids;

private:
    // Takes the scope by value: the changes below reach this part's children but not its siblings.
    void add(const AssetField& part, Scope scope) {
        for (const auto& [key, value] : part.members()) {
            if (!isShapeField(key) && std::ranges::count(kPartFields, key) == 0) value.fail("unknown field");
        }
        // A missing bound falls back to the variant itself and so passes. Field names are checked
        // first, so a misspelt one is reported even in a part that this variant leaves out.
        if (variant_ < part.number("from", variant_) || variant_ > part.number("until", variant_)) return;

        scope.placements = combine(scope.placements, readPlacements(part), part);
        ++scope.depth;
        if (const auto paint = part.find("paint")) scope.paint = paint;
        if (const auto swaps = part.find("with")) scope.swaps.insert(scope.swaps.begin(), *swaps);

        if (const auto parts = part.find("parts")) {
            addAll(*parts, scope);
        } else if (const auto name = part.find("use")) {
            const auto assembly = kit_.assemblies_.find(name->text());
            if (assembly == kit_.assemblies_.end()) name->fail(fmt::format("no assembly is named {}", name->text()));
            addAll(assembly->second, scope);
        } else {
            addShape(part, scope);
        }
    }

    void addShape(const AssetField& part, const Scope& scope) {
        PaintedSolid shape{readSolid(part)};
        if (!scope.paint) part.fail("has no paint");
        const std::string& names = scope.paint->text();
        // Splits at single spaces. For the last name find() gives npos, substr() takes the rest
        // and the loop ends.
        for (std::size_t start = 0, end = 0; end != std::string::npos; start = end + 1) {
            end = names.find(' ', start);
            shape.bands.push_back(lookUp(names.substr(start, end - start), *scope.paint, scope));
        }
        if (const auto stripe = part.find("stripe")) shape.stripe = lookUp(stripe->text(), *stripe, scope);
        if (const auto width = part.find("stripeWidth")) shape.stripeWidth = width->integer(1, 64);
        shape.blends = part.flag("blend", false);
        shape.seams = part.flag("seams", true);
        for (const Mat4& placement : scope.placements) transform(solids.emplace_back(shape).solid, placement);
    }

    const Paint& lookUp(std::string name, const AssetField& where, const Scope& scope) const {
        // Goes through the swap lists from the innermost outwards, once each: with {"rim": "trim"}
        // inside and {"trim": "red"} outside, rim becomes red. A list that exchanges two names
        // does not loop.
        for (const AssetField& swaps : scope.swaps) name = swaps.text(name, name);
        return kit_.paint(name, where);
    }

    const ShapeKit& kit_;
    float variant_;
};

void ShapeKit::learn(const AssetField& file) {
    if (const auto paints = file.find("paints")) {
        for (const auto& [name, field] : paints->members()) {
            // Text without a # names another paint, which is copied now: it has to be known
            // already, and replacing it later leaves the alias as it was.
            const bool isAlias = field.isText() && !field.text().starts_with('#');
            paints_.insert_or_assign(name, isAlias ? paint(field.text(), field) : readPaint(field));
        }
    }
    if (const auto assemblies = file.find("assemblies")) {
        for (const auto& [name, parts] : assemblies->members()) assemblies_.insert_or_assign(name, parts);
    }
}

const Paint& ShapeKit::paint(std::string_view name, const AssetField& where) const {
    const auto found = paints_.find(name);
    if (found == paints_.end()) where.fail(fmt::format("no paint is named {}", name));
    return found->second;
}

void ShapeKit::swapPaints(std::string_view one, std::string_view other, const AssetField& where) {
    // A copy, since the next line overwrites the entry. That line looks up the other name before
    // it writes, so an unknown name throws with both paints unchanged.
    const Paint first = paint(one, where);
    paints_.insert_or_assign(std::string(one), paint(other, where));
    paints_.insert_or_assign(std::string(other), first);
}

Mesh ShapeKit::build(const AssetField& parts, const ShapeOptions& options) const {
    return build(std::span(&parts, 1), options);
}

Mesh ShapeKit::build(std::span<const AssetField> partLists, const ShapeOptions& options) const {
    Assembler assembler(*this, options.variant);
    // As the outermost placement, the unit stretches offsets and rows as well as shapes.
    const Assembler::Scope top{{composeMatrix({}, kNoRotation, Vec3{options.unit})}};
    for (const AssetField& parts : partLists) assembler.addAll(parts, top);
    return bakeMesh(assembler.solids, options.weathering);
}

} // namespace ib::art
