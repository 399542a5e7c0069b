#pragma once

#include <vector>

#include "engine/core/ref.h"

namespace Engine {

/// A signal with any number of listeners, called in the order they joined. A subscription ends with its owner.
/// A listener that joins during a raise hears the next one; one that leaves during it is not called.
template <class... Args>
class Event {
public:
    /// `listener` is a method of `owner` or any callable.
    template <class Self, class F>
    void Subscribe(Self* owner, F listener) {
        std::erase_if(listeners, [](const auto& entry) { return !entry->owner; });
        listeners.push_back(std::make_shared<Listener>(Listener{owner, BindTo(owner, std::move(listener))}));
    }

    void Unsubscribe(const Owner* owner) {
        for (const auto& entry : listeners) {
            if (entry->owner.Get() == owner) entry->owner = nullptr;
        }
    }

    bool HasListeners() const {
        for (const auto& entry : listeners) {
            if (entry->owner) return true;
        }
        return false;
    }

    void Raise(Args... args) const {
        for (const auto& entry : Listeners(listeners)) {
            if (entry->owner) Attempt(entry->owner, [&] { entry->call(args...); });
        }
    }

private:
    struct Listener {
        Ref<const Owner> owner;
        std::function<void(Args...)> call;
    };
    using Listeners = std::vector<std::shared_ptr<Listener>>;

    Listeners listeners;
};

}  // namespace Engine
