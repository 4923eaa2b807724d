/*
 * Finds where each widget lands on the screen by walking down from every canvas, multiplying
 * matrices and tints and narrowing the clip on the way. Drawing and touching use the same walk, so
 * the last control that contains a point is also the one on top. Only the drawing walk applies
 * paint effects and feedback, which leaves the touched area of a pressed control at its full size.
 */
#include "platform/ui/placement.h"

#include "platform/core/application.h"
#include "platform/graphics/camera.h"
#include "platform/ui/collider.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/ui.h"

namespace ib {
namespace {

constexpr float kPressedScale = 0.95f;
constexpr float kHoverHighlight = 0.09f;
const Color kPressedTint{0.85f, 0.85f, 0.85f, 1};
const Color kDisabledTint{0.5f, 0.52f, 0.58f, 0.7f};

struct Walker {
    Walk walk;
    const std::function<void(Widget&, const Placement&)>& visit;

    void enter(const Object& object, const Mat4& parentWorld, const Placement& parent) const {
        Mat4 pose = object.localMatrix();
        Placement look = parent;
        look.tint *= object.tint;
        if (walk == Walk::Drawing) {
            // Changes the pose before the world matrix is made from it, so that children shrink
            // along with a pressed control.
            dress(object, pose, look);
            // Tints multiply downwards, so nothing below a fully transparent object could show and
            // the whole branch is left out.
            if (look.tint.a <= 0) return;
        }
        const Mat4 world = parentWorld * pose;
        // Only the axes come from the matrix; clip, tint and highlight are carried down from the
        // parent.
        look.toScreen = placementOf(world).toScreen;

        for (const auto& component : object.components()) {
            auto* widget = component->isLive() ? dynamic_cast<Widget*>(component.get()) : nullptr;
            if (!widget) continue;
            visit(*widget, look);
            if (!dynamic_cast<ScrollView*>(widget)) continue;
            const Rect view = look.bounds(widget->box());
            // Narrows the clip for later components and all children, but not for the view itself,
            // which was visited above. Views that do not overlap give a minimum beyond the
            // maximum, which sees() reports as hidden.
            look.clip = {glm::max(look.clip.min, view.min), glm::min(look.clip.max, view.max)};
        }
        for (const Object* child : object.children()) {
            // A nested canvas is left to the loop over the canvases, or it would be visited twice.
            if (child->isActive() && !child->get<Canvas>()) enter(*child, world, look);
        }
    }

    static void dress(const Object& object, Mat4& pose, Placement& look) {
        for (const auto& component : object.components()) {
            if (!component->isLive()) continue;
            if (const auto* effect = dynamic_cast<PaintEffect*>(component.get())) effect->apply(pose, look.tint);
            const auto* control = dynamic_cast<Control*>(component.get());
            if (!control || !control->showsFeedback()) continue;
            if (!control->interactable) {
                look.tint *= kDisabledTint;
            } else if (control->isPressed()) {
                pose = glm::scale(pose, Vec3{kPressedScale});
                look.tint *= kPressedTint;
            } else if (control->isHovered()) {
                look.highlight = kHoverHighlight;
            }
        }
    }
};

} // namespace

Rect Placement::bounds(const Rect& local) const {
    const Vec2 half = local.size() / 2.f;
    // Adds up how far each half side reaches along x and y. A 100 by 40 box turned by 45 degrees
    // at scale 1 reaches 0.707 * 50 + 0.707 * 20 = 49.5 pixels each way.
    const Vec2 reach = glm::abs(toScreen[0]) * half.x + glm::abs(toScreen[1]) * half.y;
    return Rect::around(point(local.centre()), 2.f * reach);
}

bool Placement::sees(const Rect& local) const {
    const Rect area = bounds(local);
    return glm::all(glm::lessThan(glm::max(area.min, clip.min), glm::min(area.max, clip.max)));
}

bool Placement::touches(const Control& control, Vec2 screenPoint) const {
    const glm::mat2 axes{toScreen[0], toScreen[1]};
    // Axes that span almost no area cannot be inverted, so a control that is scaled flat takes no
    // touches.
    if (!clip.contains(screenPoint) || std::abs(glm::determinant(axes)) < 1e-6f) return false;
    const Vec2 local = glm::inverse(axes) * (screenPoint - toScreen[2]);
    const Rect box = control.box();
    // Dividing by the size puts the edge of the inscribed ellipse at 0.5. In a 100 by 50 box, a
    // point (40, 20) from the centre gives (0.4, 0.4), length 0.57, and misses.
    return control.round ? glm::length((local - box.centre()) / box.size()) <= 0.5f : box.contains(local);
}

Placement placementOf(const Mat4& world) {
    // The screen's y runs downwards, and the world's origin lies in its middle.
    const Vec2 scale = Vec2{1, -1} * pixelsPerUiUnit();
    const Vec2 screen = application().screenSize;
    return {.toScreen = {Vec2(world[0]) * scale, Vec2(world[1]) * scale, Vec2(world[3]) * scale + screen / 2.f},
            .clip = {{}, screen}};
}

void forEachWidget(Walk walk, const std::function<void(Widget&, const Placement&)>& visit) {
    for (const Canvas* canvas : Ui::current().canvases()) {
        const Object* parent = canvas->object().parent();
        Placement outer = placementOf(Mat4{1});
        // The walk starts at the canvas, so the tints above it are gathered here.
        for (const Object* above = parent; above; above = above->parent()) outer.tint *= above->tint;
        Walker{walk, visit}.enter(canvas->object(), parent ? parent->worldMatrix() : Mat4{1}, outer);
    }
}

Control* canvasControlAt(Vec2 screenPoint) {
    Control* topmost = nullptr;
    forEachWidget(Walk::Layout, [&](Widget& widget, const Placement& placement) {
        auto* control = dynamic_cast<Control*>(&widget);
        if (control && placement.touches(*control, screenPoint)) topmost = control;
    });
    return topmost;
}

Control* controlAt(Vec2 screenPoint) {
    if (Control* control = canvasControlAt(screenPoint)) return control;
    const Camera* camera = Camera::main();
    const auto hit = camera ? raycast(*camera, screenPoint) : std::nullopt;
    return hit ? hit->object->get<BoxCollider>() : nullptr;
}

} // namespace ib
