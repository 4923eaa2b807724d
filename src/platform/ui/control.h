// Controls: the widgets that take touches. Each finger belongs to the topmost control under it when it went down;
// touches are routed at the start of the frame, also while the game is paused.
#pragma once

#include "platform/core/input.h"
#include "platform/ui/canvas.h"

namespace ib {

/// An operation bound to a control, with the name that the driver knows it by: "Campain_Click", "Hidelist(3)".
struct Handler {
    std::string name;
    std::function<void()> call;
};

namespace detail {
template <class T, class Call, class... Args>
Handler bindHandler(std::string name, Ref<T> target, Call call, Args... args) {
    const auto spell = [](const auto& argument) {
        if constexpr (std::is_convertible_v<decltype(argument), std::string>) {
            return std::string(argument);
        } else if constexpr (std::is_convertible_v<decltype(argument), const Object*>) {
            return static_cast<const Object*>(argument)->name;
        } else {
            return std::to_string(int(argument));
        }
    };
    if constexpr (sizeof...(args) > 0) name += ((("(" + spell(args)) + ")") + ...);
    static_cast<void>(spell);
    return {std::move(name), [target = std::move(target), call, ... args = std::move(args)] {
                if (target) call(*target, args...);
            }};
}
template <class T>
Ref<T> refTo(T& target) {
    return target;
}
} // namespace detail

/// HANDLER(page, Close) or HANDLER_WITH(page, Hidelist, 3), for a component `page`; nothing happens once it is gone.
/// The argument is a number, an enumerator, a text or an Object*.
#define HANDLER(component, method)                                                                                     \
    ::ib::detail::bindHandler(#method, ::ib::detail::refTo(component), [](auto& self) { self.method(); })
#define HANDLER_WITH(component, method, argument)                                                                      \
    ::ib::detail::bindHandler(                                                                                         \
        #method, ::ib::detail::refTo(component), [](auto& self, const auto& value) { self.method(value); }, argument)

/// A finger, in UI units.
struct Pointer {
    int finger = 0;
    Vec2 position{};
    Vec2 delta{}; ///< Since the last event.
};

/// On its own, a box that keeps touches from whatever lies under it.
class Control : public Widget {
public:
    /// One that is not interactable is dimmed and does nothing, but still blocks.
    bool interactable = true;
    /// The touchable area is the ellipse within the box.
    bool round = false;

    bool isHovered() const { return hovered_; }
    bool isPressed() const { return pressed_; }

    /// What the driver calls it; empty for one that a tap does nothing to.
    virtual std::string handlerName() const { return {}; }
    /// Whether its object, with all below it, is drawn lighter under the mouse and smaller under a finger.
    virtual bool showsFeedback() const { return false; }

protected:
    friend class Ui;

    virtual void pointerDown(const Pointer&) {}
    /// Also when a drag takes the finger away.
    virtual void pointerUp(const Pointer&) {}
    /// After `pointerUp`, when the finger lifted over this control and never dragged.
    virtual void clicked() {}
    /// A finger that travels goes to the nearest control, from the pressed one upwards, that takes drags.
    virtual bool takesDrags() const { return false; }
    virtual void dragged(const Pointer&) {}
    virtual void dragEnded() {}
    /// Goes to the nearest control that takes drags.
    virtual void wheelTurned(Vec2 /*notches*/) {}

private:
    bool hovered_ = false;
    bool pressed_ = false;
};

/// What popups and loading screens put behind themselves.
class TouchBlocker : public Control {
public:
    TouchBlocker() { fillScreen(); }
};

class Button : public Control {
public:
    Handler onClick;
    /// Off for an unseen or screen-sized button.
    bool feedback = true;

    std::string handlerName() const override { return onClick.name; }
    bool showsFeedback() const override { return feedback; }

private:
    void clicked() override;
};

class Toggle : public Control {
public:
    /// Runs after a tap or `setOn` changed the state.
    Handler onChange;
    /// Shown while it is on, and while it is off.
    Ref<Object> onLook, offLook;

    bool isOn() const { return on_; }
    void setOn(bool on);
    void setOnSilently(bool on);

    std::string handlerName() const override { return onChange.name; }
    bool showsFeedback() const override { return true; }

private:
    void clicked() override { setOn(!on_); }

    bool on_ = false;
};

/// Reports fingers that travel over it, or over a control below its object.
class DragArea : public Control {
public:
    std::function<void(const Pointer&)> onDrag;
    std::function<void()> onDragEnd;

private:
    bool takesDrags() const override { return true; }
    void dragged(const Pointer& pointer) override;
    void dragEnded() override;
};

/// While its key is held, a finger of its own rests on the middle of its object, unless something covers that.
class KeyBinding : public Component {
public:
    explicit KeyBinding(Key boundKey) : key(boundKey) {}

    Key key;

private:
    void created() override;
};

} // namespace ib
