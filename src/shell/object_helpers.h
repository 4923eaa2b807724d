// Components that do one small thing to their object.
#pragma once

#include "platform/core/object.h"

#include <optional>

namespace ib {

/// Fades its object's tint, which takes a picture's lettering and edges along.
class TintFader : public Component {
public:
    void FadeIn(float timevalue, float delayvalue, float fromvalue, float tovalue);

private:
    void callback(float val) { object().tint.a = val; }
};

class Dontdestroythisobj : public Component {
    void created() override { object().keepAcrossScenes(); }
};

class DeleteOnStart : public Component {
    void firstFrame() override { object().destroy(); }
};

/// Passes a click on its collider up the hierarchy as a message.
class OnClickCall : public Component {
public:
    std::string CallMessage;
    std::optional<Message> Parameter;

private:
    void created() override;
    void OnClick();
};

/// Beside a DragArea: dragging it moves the window.
class DragWindow : public Component {
public:
    Ref<Object> Window;

private:
    void firstFrame() override;
};

/// Shows and hides another object with its own.
class Trailenablenow : public Component {
public:
    Ref<Object> Trailobj;

private:
    void shown() override { follow(true); }
    void hidden() override { follow(false); }
    void follow(bool shown) {
        if (Trailobj) Trailobj->setShown(shown);
    }
};

} // namespace ib
