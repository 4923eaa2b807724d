// Layer: one step of a painting (see painting.h for what the members mean), and the brush that carries it out.
#pragma once

#include "platform/graphics/picture.h"

namespace ib::art {

struct Layer {
    enum class Shape { Everything, Rect, Disc, Polygon, Line, Cracks, Ridge, Group };
    enum class Mode { Over, Add, Inside, Erase };

    Shape shape = Shape::Everything;
    Vec4 measures{};
    std::vector<Vec2> points;
    std::vector<Layer> layers;
    float round = 0;
    float width = 1;

    std::vector<Color> colors;
    std::vector<Color> fade;
    float vary = 0;
    float outline = 0;
    float soft = 0;
    float bevel = 0;
    std::optional<Vec4> clouds;
    float grain = 0;
    Mode mode = Mode::Over;

    Vec2 at{};
    float scale = 1;
    float turn = 0;
    glm::ivec2 grid{1};
    Vec2 gridStep{};
    int scatter = 1;
    Vec2 scatterArea{};
    int around = 1;
    Vec2 jitter{};
    Vec2 sizes{1};
    float spin = 0;
    float chance = 1;
};

std::shared_ptr<Picture> paintLayers(const std::vector<Layer>& layers, Vec2 size, glm::bvec2 wraps, float resolution);

} // namespace ib::art
