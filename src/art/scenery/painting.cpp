/*
 * Reads the description of a painting and wraps it as a picture that is painted later. readLayers
 * takes each layer through its shape, its paint and its copies, and comes back to itself for
 * groups and stamps, so the result is a tree of layers. That tree goes into the closure handed to
 * paintedPicture, and painting then needs neither the fields nor the stamps. Options that are left
 * out keep the values a new Layer starts with.
 */
#include "art/scenery/painting.h"

#include "art/emitter_reader.h"
#include "art/scenery/layer.h"
#include "platform/core/strings.h"

namespace ib::art {
namespace {

// Each "layers" or "use" goes one deeper from 0, so a list at depth 9 fails. This is what ends a
// stamp that uses itself.
constexpr int kDeepestNesting = 8;
constexpr int kMostCopies = 4096;
constexpr int kLargestSide = 4096;
constexpr std::string_view kPaintingFields[]{"size", "wrap", "layers"};
constexpr std::string_view kLayerFields[]{
    "rect",  "disc", "polygon", "line",    "cracks", "ridge",  "layers", "use",   "round", "width",
    "color", "vary", "fade",    "outline", "soft",   "bevel",  "clouds", "grain", "mode",  "at",
    "scale", "turn", "grid",    "scatter", "around", "jitter", "sizes",  "spin",  "chance"};

Vec4 readMeasures(const AssetField& field, std::size_t count) {
    std::vector<float> v = field.numbers(count, count);
    // Fills the missing places with 0: a disc's three numbers come back as {x, y, radius, 0}.
    v.resize(4);
    return {v[0], v[1], v[2], v[3]};
}

std::vector<Color> readColors(const AssetField& field) {
    if (!field.isList()) return {field.color()};
    std::vector<Color> colors;
    for (const AssetField& color : field.items(1)) colors.push_back(color.color());
    return colors;
}

std::vector<Layer> readLayers(const AssetField& list, const Stamps& stamps, int depth);

void readShape(Layer& layer, const AssetField& field, const Stamps& stamps, int depth) {
    using enum Layer::Shape;
    // Sets the shape and also tells whether the key is there. The keys are tried in turn, so the
    // last one found decides the shape.
    const auto is = [&](const char* key, Layer::Shape shape) {
        if (field.has(key)) layer.shape = shape;
        return field.has(key);
    };
    if (is("rect", Rect)) layer.measures = readMeasures(field["rect"], 4);
    if (is("disc", Disc)) layer.measures = readMeasures(field["disc"], 3);
    if (is("ridge", Ridge)) layer.measures = readMeasures(field["ridge"], 3);
    if (is("cracks", Cracks)) layer.measures.x = float(field["cracks"].integer(1, 256));
    // With a "polygon" the test stops before "line", so the shape just set tells which key holds
    // the points.
    if (is("polygon", Polygon) || is("line", Line)) {
        for (const AssetField& point : field[layer.shape == Line ? "line" : "polygon"].items(2)) {
            layer.points.push_back(point.vec2());
        }
    }
    if (is("layers", Group)) layer.layers = readLayers(field["layers"], stamps, depth + 1);
    if (is("use", Group)) {
        const auto stamp = stamps.find(field["use"].text());
        // The next line counts on this call not returning, as there is no stamp to read.
        if (stamp == stamps.end()) field["use"].fail("names no stamp");
        layer.layers = readLayers(stamp->second, stamps, depth + 1);
    }
    layer.round = field.number("round", layer.round);
    layer.width = field.number("width", layer.width);
}

void readPaint(Layer& layer, const AssetField& field) {
    if (const auto colors = field.find("color")) layer.colors = readColors(*colors);
    if (const auto fade = field.find("fade")) layer.fade = readColors(*fade);
    if (const auto clouds = field.find("clouds")) layer.clouds = readMeasures(*clouds, 4);
    // The position in this list is cast straight to Layer::Mode, so the names must keep the order
    // of that enum.
    if (const auto mode = field.find("mode"))
        layer.mode = Layer::Mode(readChoice(*mode, {"over", "add", "inside", "erase"}));
    layer.vary = field.number("vary", layer.vary);
    layer.outline = field.number("outline", layer.outline);
    layer.soft = field.number("soft", layer.soft);
    layer.bevel = field.number("bevel", layer.bevel);
    layer.grain = field.number("grain", layer.grain);
}

void readCopies(Layer& layer, const AssetField& field) {
    if (const auto grid = field.find("grid")) {
        const Vec4 v = readMeasures(*grid, 4);
        // The counts are read again as integers, to hold them to their range: [3, 2, 40, 50] gives
        // a grid of 3 by 2 and a step of 40, 50.
        layer.grid = {grid->items()[0].integer(1, kMostCopies), grid->items()[1].integer(1, kMostCopies)};
        layer.gridStep = {v.z, v.w};
    }
    if (const auto scatter = field.find("scatter")) {
        const Vec4 v = readMeasures(*scatter, 3);
        layer.scatter = scatter->items()[0].integer(1, kMostCopies);
        layer.scatterArea = {v.y, v.z};
    }
    if (const auto around = field.find("around")) layer.around = around->integer(1, kMostCopies);
    layer.at = field.vec2("at", layer.at);
    layer.scale = field.number("scale", layer.scale);
    layer.turn = field.number("turn", layer.turn);
    layer.jitter = field.vec2("jitter", layer.jitter);
    layer.sizes = field.vec2("sizes", layer.sizes);
    layer.spin = field.number("spin", layer.spin);
    layer.chance = field.number("chance", layer.chance);
    // Tested once defaults and own values are both in place: "sizes": [0, 2] fails by its least.
    if (std::min({layer.scale, layer.sizes.x, layer.sizes.y}) <= 0) field.fail("scale and sizes must be above 0");
}

std::vector<Layer> readLayers(const AssetField& list, const Stamps& stamps, int depth) {
    if (depth > kDeepestNesting) list.fail("is nested too deeply, or uses itself");
    std::vector<Layer> layers;
    for (const AssetField& field : list.items()) {
        field.allowOnly(kLayerFields);
        // The reference holds while nested lists are read, since those fill vectors of their own.
        Layer& layer = layers.emplace_back();
        readShape(layer, field, stamps, depth);
        readPaint(layer, field);
        readCopies(layer, field);
    }
    return layers;
}

} // namespace

PicturePtr readPainting(const AssetField& painting, const Stamps& stamps, float resolution) {
    painting.allowOnly(kPaintingFields);
    const auto sides = painting["size"].items(2);
    const Vec2 size(sides[0].integer(8, kLargestSide), sides[1].integer(8, kLargestSide));
    const std::string wrap = painting.text("wrap", "");
    const glm::bvec2 wraps{contains(wrap, "x"), contains(wrap, "y")};
    // The layers are read while the closure is made, not when it runs, so a broken field throws
    // from here and not in the middle of drawing.
    return paintedPicture(int(size.x), int(size.y), [=, layers = readLayers(painting["layers"], stamps, 0)] {
        return paintLayers(layers, size, wraps, resolution);
    });
}

} // namespace ib::art
