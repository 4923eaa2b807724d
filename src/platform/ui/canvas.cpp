/*
 * Lays out the interface in units that keep the whole design size visible on any screen, with the
 * origin in the centre and y upwards. The scale from pixelsPerUiUnit feeds everything else: point
 * conversion, the camera's extent, anchors and stretched widgets. All of them ask for the current
 * screen size, so they follow a resize when next called.
 */
#include "platform/ui/canvas.h"

#include "platform/core/application.h"
#include "platform/core/world.h"
#include "platform/graphics/camera.h"
#include "platform/ui/placement.h"
#include "platform/ui/ui.h"

#include <algorithm>

namespace ib {
namespace {

/// How far in front of the canvases a UI camera stands.
constexpr float kCameraDistance = 100;

class UiCameraFit : public Component {
    void shown() override { update(); }
    // An orthographic size is half the visible height. Setting it on each update keeps it right as
    // the window changes.
    void update() override { object().get<Camera>()->orthographicSize = uiSize().y / 2; }
};

} // namespace

float pixelsPerUiUnit() {
    // At least one pixel a side, so that a window of size 0 does not give a scale of 0 to divide
    // by.
    const Vec2 scale = glm::max(application().screenSize, Vec2{1}) / kDesignSize;
    // The tighter side decides. A screen of twice the design's width and 1.5 times its height gets
    // the scale 1.5, and uiSize is then 4/3 of the design's width and exactly its height.
    return std::min(scale.x, scale.y);
}

Vec2 uiSize() {
    return application().screenSize / pixelsPerUiUnit();
}

Vec2 screenToUi(Vec2 screenPoint) {
    // On a screen of 800 by 600 at scale 1, the top left pixel (0, 0) becomes (-400, 300).
    // uiToScreen undoes these steps in reverse.
    return (screenPoint - application().screenSize / 2.f) * Vec2{1, -1} / pixelsPerUiUnit();
}

Vec2 uiToScreen(Vec2 uiPoint) {
    return uiPoint * Vec2{1, -1} * pixelsPerUiUnit() + application().screenSize / 2.f;
}

void Canvas::created() {
    Ui::current().add(*this);
}

Object& addCanvas(std::string name, int order, Object* parent) {
    Object& canvas = parent ? parent->addChild(std::move(name)) : world().add(std::move(name));
    canvas.layer = kUiLayer;
    canvas.add<Canvas>(order);
    return canvas;
}

Camera& addUiCamera(Object& object) {
    Object& eye = object.addChild("UiCamera");
    eye.setPosition({0, 0, -kCameraDistance});
    auto& camera = eye.add<Camera>();
    camera.orthographic = true;
    camera.orthographicSize = uiSize().y / 2;
    camera.cullingMask = kUiLayer;
    camera.background.reset();
    // Disabled, it still maps points but the renderer passes it by.
    camera.setEnabled(false);
    eye.add<UiCameraFit>();
    return camera;
}

void ScreenAnchor::follow() {
    const Vec2 point = edge_ * uiSize() / 2.f;
    // Only the difference from the last offset is added, so that other moves of the object
    // survive: when the point goes from 360 to 400, it shifts by 40.
    object().localPosition += Vec3{point - std::exchange(applied_, point), 0};
}

Rect Widget::box() const {
    // A stretch of 1 takes up all the room that the screen has beyond the design size, and 0 none
    // of it.
    const Vec2 full = stretch == Vec2{} ? size : size + stretch * (uiSize() - kDesignSize);
    return Rect::around(-pivot * full / 2.f, full);
}

Rect Widget::screenRect() const {
    return placementOf(object().worldMatrix()).bounds(box());
}

Vec2 GridLayout::arrange() {
    std::vector<Object*> cells;
    std::ranges::copy_if(object().children(), std::back_inserter(cells), &Object::isShown);
    const int count = int(cells.size());
    // No column count means a single row. The 1 keeps the divisions below from dividing by zero
    // when no child is shown.
    const int across = std::max(1, columns > 0 ? columns : count);
    // Rows are rounded up: 7 cells in 3 columns take (7 + 2) / 3 = 3 rows.
    const Vec2 size = cell * Vec2(std::min(count, across), (count + across - 1) / across);
    // Positions are set only when the shown children or their order change.
    if (std::ranges::equal(cells, arranged_, {}, {}, &Ref<Object>::get)) return size;

    arranged_.assign(cells.begin(), cells.end());
    // The middle of the first cell. Three cells 100 wide start at -100 when centred, and at 50
    // otherwise.
    const Vec2 first = (cell - (centred ? size : Vec2{})) / 2.f;
    for (int i = 0; i < count; ++i) {
        // Rows run downwards, hence the flipped y: in 3 columns, cell 4 lands in column 1 of row
        // 1.
        cells[i]->localPosition = {(first + cell * Vec2(i % across, i / across)) * Vec2{1, -1}, 0};
    }
    return size;
}

} // namespace ib
