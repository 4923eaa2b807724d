/*
 * Lists the controls a touch could reach and the texts that can be read, by walking the widgets in
 * drawing order. Controls are gathered first and tested afterwards, because whether one is covered
 * depends on those drawn later. Texts need one pass: a widget that covers the screen discards what
 * was gathered before it.
 */
#include "platform/ui/inspection.h"

#include "platform/core/world.h"
#include "platform/graphics/camera.h"
#include "platform/ui/collider.h"
#include "platform/ui/painter.h"

#include <algorithm>
#include <ranges>

namespace ib {
namespace {

// Least alpha, of tint and text colour multiplied, that counts as readable: 0.1 by 0.1 is 0.01 and
// is left out.
constexpr float kFaintest = 0.02f;

bool doesSomething(const Control& control) {
    return control.isLive() && control.interactable && !control.handlerName().empty();
}

std::optional<Rect> projectedRect(const Camera& camera, const BoxCollider& collider) {
    std::optional<Rect> rect;
    for (int corner = 0; corner < 8; ++corner) {
        // Each bit of `corner` picks a side of one axis: 5 is binary 101 and gives {0.5, -0.5,
        // 0.5}.
        const Vec3 side = Vec3(corner & 1, corner >> 1 & 1, corner >> 2) - 0.5f;
        const Vec3 local = collider.centre + side * Vec3{collider.size, collider.depth};
        const auto point = camera.toScreen(collider.object().toWorld(local));
        // One corner without a screen point leaves out the whole collider, as the bounds would be
        // incomplete.
        if (!point) return std::nullopt;
        rect = rect ? Rect{glm::min(rect->min, *point), glm::max(rect->max, *point)} : Rect{*point, *point};
    }
    return rect;
}

std::vector<ReachableControl> reachableInWorld() {
    std::vector<ReachableControl> reachable;
    const Camera* camera = Camera::main();
    if (!camera) return reachable;
    for (BoxCollider* collider : world().root().allBelow<BoxCollider>()) {
        if (!doesSomething(*collider) || collider->object().getAbove<Canvas>()) continue;
        const auto rect = projectedRect(*camera, *collider);
        // Drops a collider when something else is found at its centre.
        if (rect && controlAt(rect->centre()) == collider) reachable.push_back({collider, *rect});
    }
    return reachable;
}

} // namespace

std::vector<ReachableControl> reachableControls() {
    std::vector<std::pair<Control*, Placement>> controls;
    forEachWidget(Walk::Layout, [&](Widget& widget, const Placement& placement) {
        auto* control = dynamic_cast<Control*>(&widget);
        // Controls that do nothing are kept too, since they still block those beneath.
        if (control && placement.sees(control->box())) controls.emplace_back(control, placement);
    });

    // Those in the world come first, being behind the canvases.
    std::vector<ReachableControl> reachable = reachableInWorld();
    for (const auto& [control, placement] : controls) {
        if (!doesSomething(*control)) continue;
        const Rect rect = placement.bounds(control->box());
        // Searched from the end, where the topmost controls are.
        const auto topmost = std::find_if(controls.rbegin(), controls.rend(), [&](const auto& other) {
            return other.second.touches(*other.first, rect.centre());
        });
        if (topmost != controls.rend() && topmost->first == control) reachable.push_back({control, rect});
    }
    return reachable;
}

std::vector<VisibleText> visibleTexts() {
    std::vector<VisibleText> texts;
    forEachWidget(Walk::Layout, [&](Widget& widget, const Placement& placement) {
        // Before the text check, so that the covering widget discards only what lies beneath it.
        if (coversScreen(widget, placement)) texts.clear();
        const auto* text = dynamic_cast<Text*>(&widget);
        if (!text || text->text.empty() || placement.tint.a * text->color.a < kFaintest) return;
        if (placement.sees(text->bounds())) texts.push_back({text, placement.bounds(text->bounds())});
    });
    return texts;
}

} // namespace ib
