// Component: one behaviour of an object, with its life cycle, named timers, routines and message handlers.
#pragma once

#include "platform/core/ref.h"
#include "platform/core/routine.h"

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace ib {

class Object;

/// The argument of a message sent by name.
struct Message {
    int number = 0;
    std::string text;
};

class Component : public Tracked {
public:
    virtual ~Component() = default;

    /// Not yet available in a constructor.
    Object& object() const { return *object_; }

    /// A disabled component is `hidden` and gets no per-frame callbacks; its timers and routines go on.
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    /// Between `shown` and `hidden`.
    bool isLive() const { return live_; }

    // Timers count game time, go on while the object is hidden, and end with the component. 0 s is the next frame.
    // An action is a callable or a member function of this component. Several timers may share a name.

    template <class Action>
    void startTimer(std::string_view name, float seconds, Action action) {
        addTimer(name, seconds, 0, bind(std::move(action)));
    }
    template <class Action>
    void restartTimer(std::string_view name, float seconds, Action action) {
        cancelTimer(name);
        startTimer(name, seconds, std::move(action));
    }
    template <class Action>
    void repeatTimer(std::string_view name, float first, float every, Action action) {
        addTimer(name, first, every, bind(std::move(action)));
    }
    void cancelTimer(std::string_view name);
    void cancelTimers();
    bool hasTimer(std::string_view name) const;

    /// Runs the routine up to its first wait. Hiding the object ends it; a hidden object starts none.
    void startRoutine(Routine routine);
    void stopRoutines();

    /// Answers Object::send from now on, shown or not. The action takes nothing, an int or a text.
    template <class Action>
    void onMessage(std::string name, Action action) {
        handlers_.push_back({std::move(name), [call = bind(std::move(action))](const Message& message) {
                                 if constexpr (std::is_invocable_v<decltype(call)>) {
                                     call();
                                 } else if constexpr (std::is_invocable_v<decltype(call), int>) {
                                     call(message.number);
                                 } else {
                                     call(message.text);
                                 }
                             }});
    }

    /// Wraps a callback that may arrive after this component is gone; it then does nothing.
    template <class Action>
    auto whileAlive(Action action) {
        return [self = Ref<Component>(this), call = bind(std::move(action))](auto&&... args) {
            if (self) call(std::forward<decltype(args)>(args)...);
        };
    }

protected:
    /// When the object first becomes active. Hiding it here skips `shown`.
    virtual void created() {}
    virtual void shown() {}
    /// Once, before the first `update`, after the whole scene is created.
    virtual void firstFrame() {}
    virtual void hidden() {}
    /// After `hidden`, and only when `created` ran.
    virtual void destroyed() {}
    /// For live components, kept ones included, after a new scene's objects are created.
    virtual void sceneLoaded() {}
    virtual void focusChanged(bool /*focused*/) {}
    /// The application is sent to the background or comes back.
    virtual void applicationPaused(bool /*paused*/) {}
    virtual void applicationQuitting() {}

private:
    friend class Object;
    friend class World;
    friend class Scheduler;

    enum Step : unsigned char { kUpdate = 1, kAnimate = 2, kLateUpdate = 4 };

    // The per-frame callbacks. A component that does not override one is not asked again.
    virtual void update() { steps_ &= ~kUpdate; }
    /// After tweens: where animators pose their bones and fire their events.
    virtual void animate() { steps_ &= ~kAnimate; }
    virtual void lateUpdate() { steps_ &= ~kLateUpdate; }

    template <class Callable>
    Callable bind(Callable callable) {
        return callable;
    }
    template <class Self, class Result, class... Args>
    auto bind(Result (Self::*method)(Args...)) {
        return [self = static_cast<Self*>(this), method](Args... args) { (self->*method)(args...); };
    }

    void addTimer(std::string_view name, float first, float every, std::function<void()> action);
    /// Runs whichever of `created`, `shown` and `hidden` the object's state now calls for.
    void syncLife();

    struct MessageHandler {
        std::string name;
        std::function<void(const Message&)> call;
    };

    Object* object_ = nullptr;
    std::vector<MessageHandler> handlers_;
    bool enabled_ = true;
    bool underConstruction_ = false;
    bool created_ = false;
    bool live_ = false;
    bool started_ = false;
    bool hasRoutines_ = false;
    unsigned char steps_ = kUpdate | kAnimate | kLateUpdate;
    unsigned char listedSteps_ = 0;
};

} // namespace ib
