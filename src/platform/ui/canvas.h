// Canvas: the root of a tree of widgets. Its objects' world space is UI units: 1280x720 always fits the screen, the
// origin is the screen's centre and y is up. Tweens move, turn, scale and tint them like any other object.
#pragma once

#include "platform/core/object.h"

namespace ib {

class Camera;

inline constexpr Vec2 kDesignSize{1280, 720};

/// The screen in UI units: kDesignSize, or longer on one axis.
Vec2 uiSize();
float pixelsPerUiUnit();
/// Screen points are pixels from the top left.
Vec2 screenToUi(Vec2 screenPoint);
Vec2 uiToScreen(Vec2 uiPoint);

/// Canvases draw by rising `order`; within one, a parent draws before its children and they in their order. A canvas
/// below another leaves its parent's place in that order and takes its own.
class Canvas : public Component {
public:
    explicit Canvas(int drawOrder = 0) : order(drawOrder) {}

    int order;

private:
    void created() override;
};

/// A new canvas object on kUiLayer, at the top of the scene unless it is given a parent.
Object& addCanvas(std::string name, int order = 0, Object* parent = nullptr);

/// A camera that draws nothing and whose view is the screen in UI units, for code that finds canvas objects through
/// a camera: `Vec2(camera.rayThrough(touch.position).origin)` is the touch in UI units.
Camera& addUiCamera(Object& object);

/// Keeps its object at a point of the screen, whatever the screen's shape. Lay the children out from that point.
class ScreenAnchor : public Component {
public:
    /// -1 to 1 on each axis: {-1, 1} is the top left corner.
    explicit ScreenAnchor(Vec2 edge) : edge_(edge) {}

    /// Moves the object by as much as the point has moved, so that offsets and tweens are kept.
    void follow();

private:
    void shown() override { follow(); }
    void lateUpdate() override { follow(); }

    Vec2 edge_;
    Vec2 applied_{};
};

/// Something with a box on a canvas. A disabled widget is neither drawn nor touched.
class Widget : public Component {
public:
    Vec2 size{100, 100};
    /// Where in the box its object is, -1 to 1 on each axis: {-1, 0} is the middle of the left side.
    Vec2 pivot{};
    /// How much of the screen's excess over kDesignSize the box grows by: 1 on an axis that spans the screen.
    Vec2 stretch{};

    void fillScreen() {
        size = kDesignSize;
        stretch = {1, 1};
    }
    /// In its object's space.
    Rect box() const;
    /// The bounds of the box in screen pixels.
    Rect screenRect() const;
};

class Painter;

/// A widget that is seen. It lets touches through; controls (control.h) take them.
class Graphic : public Widget {
public:
    Color color = kWhite;

    virtual void paint(Painter& painter) const = 0;
};

/// Changes how its object and all below it are drawn, and nothing else: it costs nothing while nothing is drawn.
class PaintEffect : public Component {
public:
    /// `pose` starts as the object's local matrix.
    virtual void apply(Mat4& pose, Color& tint) const = 0;
};

/// Places its object's shown children in rows of equal cells, again whenever one is added, removed, shown or hidden.
class GridLayout : public Component {
public:
    GridLayout(Vec2 cellSize, int columnCount) : cell(cellSize), columns(columnCount) {}

    Vec2 cell;   ///< Gaps included.
    int columns; ///< 0 puts all in one row.
    /// The grid is centred on its object; otherwise that is its top left corner, as a scroll view's content needs.
    bool centred = false;

    /// Does at once what would happen late in the frame, and returns the grid's size.
    Vec2 arrange();

private:
    void lateUpdate() override { arrange(); }

    std::vector<Ref<Object>> arranged_;
};

} // namespace ib
