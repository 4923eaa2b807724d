// Scheduler: runs the components' timers and routines. Game code reaches it through Component.
#pragma once

#include "platform/core/component.h"
#include "platform/core/service.h"

#include <list>
#include <optional>

namespace ib {

class Scheduler : public Service<Scheduler> {
public:
    /// `every` is 0 for a timer that fires once.
    void addTimer(Component& owner, std::string_view name, float first, float every, std::function<void()> action);
    /// Those of that name, or all of the owner's.
    void cancelTimers(const Component& owner, std::optional<std::string_view> name);
    bool hasTimer(const Component& owner, std::string_view name) const;
    /// Fires what is due, earliest first and each timer at most once.
    void runTimers();

    void startRoutine(Component& owner, Routine routine);
    void stopRoutines(const Component& owner);
    void runRoutines();

private:
    // Entries are only marked while their callbacks may be running, and swept at the end of each run.
    struct Timer {
        Ref<Component> owner; ///< Null once the timer has ended.
        std::string name;
        double due;
        float every;
        std::int64_t armedInFrame;
        std::function<void()> action;
    };
    struct Running {
        Ref<Component> owner; ///< Null once the routine has been stopped.
        Routine routine;
    };

    std::list<Timer> timers_;
    std::list<Running> routines_;
};

} // namespace ib
