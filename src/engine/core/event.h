#pragma once

#include <functional>
#include <vector>

#include "engine/core/ref.h"

namespace bv {

using Action = std::function<void()>;

/// A list of listeners, run in the order added.
template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    Event() = default;
    Event(const Event& other) {
        for (const Entry& entry : other._entries) {
            if (!entry.owned || !detail::gCloning) _entries.push_back(entry);
        }
    }
    Event& operator=(const Event&) = default;

    /// Wiring, as a scene does it. A clone keeps it, so capture `Ref`s and values only.
    void Add(Listener listener) { _entries.push_back({std::move(listener), nullptr, false}); }

    /// Wiring that calls a method of the target, with fixed arguments, for as long as the target lives.
    template <class T, class Method, class... Fixed>
    void Add(T& target, Method method, Fixed... fixed) {
        Add([target = Ref<T>(target), method, fixed...](Args... args) {
            if (target) std::invoke(method, *target, fixed..., args...);
        });
    }

    /// A component's own subscription, which may capture `this`: it ends with the owner, and is not cloned.
    void Listen(Entity& owner, Listener listener) { _entries.push_back({std::move(listener), owner, true}); }

    /// Ends every subscription of the owner.
    void Forget(Entity& owner) {
        std::erase_if(_entries, [&](const Entry& entry) { return entry.owner.Pointer() == &owner; });
    }

    void Clear() { _entries.clear(); }
    bool Empty() const { return _entries.empty(); }

    /// Listeners may change the list; this call still runs the ones it began with.
    void operator()(Args... args) {
        std::erase_if(_entries, [](const Entry& entry) { return entry.Expired(); });
        for (const Entry& entry : std::vector(_entries)) {
            if (!entry.Expired()) entry.listener(args...);
        }
    }

private:
    struct Entry {
        Listener listener;
        Ref<Entity> owner;
        bool owned;

        bool Expired() const { return owned && !owner; }
    };

    std::vector<Entry> _entries;
};

}  // namespace bv
