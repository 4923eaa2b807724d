#include "shell/object_helpers.h"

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
    Ref(object().get<DragArea>())->onDrag = whileAlive([this](const Pointer& pointer) {
        Window->setPosition(Window->position() + Window->rotation() * Vec3{pointer.delta, 0});
    });
}

} // namespace ib
