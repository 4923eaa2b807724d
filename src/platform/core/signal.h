// Signal: an event that components subscribe to. A subscription ends with its component.
#pragma once

#include "platform/core/component.h"

namespace ib {

template <class... Args>
class Signal {
public:
    /// Replaces the owner's earlier subscription.
    void subscribe(Component& owner, std::function<void(Args...)> callback) {
        unsubscribe(owner);
        subscribers_.push_back({owner, std::move(callback)});
    }

    void unsubscribe(const Component& owner) {
        std::erase_if(subscribers_, [&](const Subscriber& next) { return !next.owner || next.owner == &owner; });
    }

    void raise(Args... args) const {
        for (const Subscriber& next : std::vector(subscribers_)) {
            if (next.owner) next.callback(args...);
        }
    }

private:
    struct Subscriber {
        Ref<Component> owner;
        std::function<void(Args...)> callback;
    };
    std::vector<Subscriber> subscribers_;
};

} // namespace ib
