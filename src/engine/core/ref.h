#pragma once

#include <concepts>
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace bv {

class Entity;

namespace detail {

struct Handle {
    std::uint32_t index = 0, generation = 0;
    bool operator==(const Handle&) const = default;
};

struct Slot {
    Entity* entity = nullptr;
    std::uint32_t generation = 1;
};

extern std::vector<Slot> gSlots;
extern bool gCloning;

inline Entity* Resolve(Handle handle) {
    if (handle.generation == 0) return nullptr;
    const Slot& slot = gSlots[handle.index];
    return slot.generation == handle.generation ? slot.entity : nullptr;
}

Handle Translate(Handle original);
[[noreturn]] void ThrowEmpty(const std::type_info& type);

}  // namespace detail

/// What a `Ref` can point at: an object or a component.
class Entity {
public:
    virtual ~Entity();
    Entity& operator=(const Entity&) = delete;

    /// False once destroyed. The memory stays valid until the end of the frame.
    bool Alive() const { return detail::Resolve(_handle) != nullptr; }
    /// Rises in the order of creation.
    std::uint64_t Serial() const { return _serial; }

protected:
    Entity();
    Entity(const Entity& original);
    /// Empties every reference to this.
    void Expire();

private:
    template <class>
    friend class Ref;
    friend class CloneScope;

    detail::Handle _handle;
    std::uint64_t _serial;
};

/// While one of these lives, copying a reference to one of the originals gives a reference to its copy.
class CloneScope {
public:
    explicit CloneScope(const std::vector<const Entity*>& originals);
    CloneScope(const CloneScope&) = delete;
    ~CloneScope();
};

/// A safe reference to an object, a component, or an interface that a component implements.
/// It reads as empty once its target is destroyed, and using an empty one throws.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target) : Ref(&target) {}
    Ref(T* target) {
        if (target) _handle = dynamic_cast<const Entity&>(*target)._handle;
    }
    Ref(const Ref& other) : _handle(detail::gCloning ? detail::Translate(other._handle) : other._handle) {}
    Ref(Ref&&) noexcept = default;
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : _handle(other._handle) {}
    Ref& operator=(const Ref&) = default;
    Ref& operator=(Ref&&) noexcept = default;

    /// Null if empty.
    T* Pointer() const {
        if constexpr (std::is_base_of_v<Entity, T>) {
            return static_cast<T*>(detail::Resolve(_handle));
        } else {
            return dynamic_cast<T*>(detail::Resolve(_handle));
        }
    }

    T& operator*() const {
        T* target = Pointer();
        if (!target) detail::ThrowEmpty(typeid(T));
        return *target;
    }
    T* operator->() const { return &**this; }
    explicit operator bool() const { return detail::Resolve(_handle) != nullptr; }
    bool operator==(const Ref& other) const { return detail::Resolve(_handle) == detail::Resolve(other._handle); }

    /// The same target as another type; empty if it is not one.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(detail::Resolve(_handle));
    }

private:
    template <class>
    friend class Ref;

    detail::Handle _handle;
};

/// Run-time state that a clone starts without.
template <class T>
struct NotCloned {
    T value{};

    NotCloned() = default;
    NotCloned(const NotCloned&) {}
    NotCloned& operator=(const NotCloned&) = delete;
};

}  // namespace bv
