// Routine: a coroutine that a component starts and that waits on the frame clock.
#pragma once

#include <coroutine>
#include <cstdint>
#include <utility>

namespace ib {

/// Take parameters by value, and prefer a member function to a lambda: captures do not outlive the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        double wakeTime = 0;
        std::int64_t waitingSinceFrame = 0;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    bool isDue() const;
    bool isDone() const { return handle_.done(); }
    void resume() { handle_.resume(); }

private:
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle handle_;
};

/// Every wait lasts at least until the next frame.
struct Wait {
    float seconds = 0;

    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle routine) const;
    void await_resume() const {}
};

inline Wait nextFrame() {
    return {};
}
inline Wait waitSeconds(float seconds) {
    return {seconds};
}

} // namespace ib
