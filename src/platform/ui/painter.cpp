/*
 * Rebuilds a DrawList from the widgets on the canvases. The walk hands over each live widget with
 * its placement, the painter adopts that placement, and graphics and scroll bars append vertices,
 * indices and batches in drawing order. A batch has to be opened through one of the use functions
 * before a triangle is added, because triangles are counted into the last batch.
 */
#include "platform/ui/painter.h"

#include "platform/core/application.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/typefaces.h"
#include "platform/ui/ui.h"

namespace ib {
namespace {

void clear(DrawList& list) {
    list.vertices.clear();
    list.indices.clear();
    list.batches.clear();
}

} // namespace

// Averages the lengths of the two screen axes: at 2 pixels a unit the result is 0.5. The floor of
// 0.05 keeps it finite, at most 20 units, for an object scaled to nothing.
float Painter::pixel() const {
    const float scale = (glm::length(placement.toScreen[0]) + glm::length(placement.toScreen[1])) / 2;
    return 1 / std::max(scale, 0.05f);
}

void Painter::use(const PicturePtr& picture, bool additive, bool whiteAtOrigin) {
    if (!list_.batches.empty()) {
        DrawList::Batch& last = list_.batches.back();
        // Two different pictures never share a batch, but a plain one and a glyph page do, in
        // either order; the batch then takes on the page below.
        const bool shares = last.picture == picture || (whiteAtOrigin && whiteAtOrigin_ && !(picture && last.picture));
        if (shares && last.additive == additive && last.clip.min == placement.clip.min &&
            last.clip.max == placement.clip.max) {
            if (picture) last.picture = picture;
            return;
        }
    }
    list_.batches.push_back({picture, placement.clip, additive, std::uint32_t(list_.indices.size())});
    whiteAtOrigin_ = whiteAtOrigin;
}

std::uint32_t Painter::screenVertex(Vec2 position, Vec2 uv, Color color) {
    // The highlight has no alpha, so hovering brightens a colour without making it more opaque.
    const Color lit = color * placement.tint + Color{Vec3{placement.highlight}, 0};
    list_.vertices.push_back({position, uv, glm::u8vec4(glm::clamp(lit, 0.f, 1.f) * 255.f + 0.5f)});
    return std::uint32_t(list_.vertices.size() - 1);
}

void Painter::triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    for (const std::uint32_t index : {a, b, c}) list_.indices.push_back(index);
    list_.batches.back().indexCount += 3;
}

void Painter::quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    triangle(a, b, c);
    triangle(a, c, d);
}

void Painter::quad(const Rect& box, const Rect& uv, Color color) {
    const std::uint32_t first = vertex({box.min.x, box.max.y}, uv.min, color);
    vertex(box.max, {uv.max.x, uv.min.y}, color);
    vertex({box.max.x, box.min.y}, uv.max, color);
    vertex(box.min, {uv.min.x, uv.max.y}, color);
    quad(first, first + 1, first + 2, first + 3);
}

bool coversScreen(const Widget& widget, const Placement& placement) {
    const Rect area = placement.bounds(widget.box());
    const Vec2 corner = application().screenSize - 1.f;
    if (placement.tint.a < 1 || !area.contains({1, 1}) || !area.contains(corner)) return false;
    const auto* image = dynamic_cast<const Image*>(&widget);
    // A tilted image is ruled out, as its bounds reach further than the image itself.
    return image && image->isOpaque() && placement.toScreen[0].y == 0 && placement.clip.contains({1, 1}) &&
           placement.clip.contains(corner);
}

void paintCanvases(DrawList& list) {
    clear(list);
    list.coversScreen = false;
    // Has to come before the first letter is painted, while no vertex of this list refers to a
    // page yet.
    Ui::current().typefaces().dropPagesWhenFull();

    Painter painter(list);
    forEachWidget(Walk::Drawing, [&](Widget& widget, const Placement& placement) {
        if (coversScreen(widget, placement)) {
            clear(list);
            list.coversScreen = true;
        }
        painter.placement = placement;
        if (const auto* graphic = dynamic_cast<Graphic*>(&widget)) {
            graphic->paint(painter);
        } else if (const auto* view = dynamic_cast<ScrollView*>(&widget)) {
            view->paintBar(painter);
        }
    });
}

} // namespace ib
