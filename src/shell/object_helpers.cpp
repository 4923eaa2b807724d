#include "shell/object_helpers.h"

#include "platform/core/application.h"
#include "platform/core/log.h"
#include "platform/motion/tween.h"
#include "platform/ui/collider.h"

namespace ib {

void TintFader::FadeIn(float timevalue, float delayvalue, float fromvalue, float tovalue) {
    tween::value(object(), fromvalue, tovalue, {.time = timevalue, .delay = delayvalue, .ease = Ease::Linear},
                 whileAlive(&TintFader::callback));
}

void OnClickCall::created() {
    onMessage(kClickMessage, &OnClickCall::OnClick);
}

void OnClickCall::OnClick() {
    if (CallMessage.empty()) return;
    if (!object().sendUpwards(CallMessage, Parameter.value_or(Message{}))) {
        log::error("Nothing above \"{}\" answers \"{}\"", object().name, CallMessage);
    }
}

void DragWindow::firstFrame() {
    Ref grip(object().get<DragArea>());
    grip->onDrag = whileAlive([this, grip](const Pointer& pointer) {
        // Axis by axis, so that a window held at an edge still slides along it: the part that it is dragged by stays
        // on the screen, where a finger can bring it back.
        const Vec2 screen = application().screenSize;
        for (const Vec2 step : {Vec2{pointer.delta.x, 0}, Vec2{0, pointer.delta.y}}) {
            const Vec3 from = Window->position();
            Window->setPosition(from + Window->rotation() * Vec3{step, 0});
            const Rect held = grip->screenRect();
            if (held.min.x < 0 || held.min.y < 0 || held.max.x > screen.x || held.max.y > screen.y) {
                Window->setPosition(from);
            }
        }
    });
}

} // namespace ib
