#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>

// The things there is one of while an engine runs: its own systems, and what the platform provides.
// They are dropped, newest first, when the engine ends.
namespace bv {

/// The name of a type as it is written in the source.
std::string TypeName(const std::type_info& type);

namespace detail {

template <class T>
inline T* gProvided = nullptr;

void OnEngineEnd(std::function<void()> release);
void ReleaseProvided();
[[noreturn]] void ThrowNotProvided(const std::type_info& type);

}  // namespace detail

/// Makes an `Implementation` and hands it out as the `Interface` from now on.
template <class Interface, class Implementation = Interface, class... Args>
Implementation& Provide(Args&&... args) {
    auto* made = new Implementation(std::forward<Args>(args)...);
    detail::OnEngineEnd([made, previous = detail::gProvided<Interface>] {
        delete made;
        detail::gProvided<Interface> = previous;
    });
    detail::gProvided<Interface> = made;
    return *made;
}

template <class Interface>
Interface* TryUse() {
    return detail::gProvided<Interface>;
}

/// Throws if nothing has been provided.
template <class Interface>
Interface& Use() {
    if (!TryUse<Interface>()) detail::ThrowNotProvided(typeid(Interface));
    return *TryUse<Interface>();
}

}  // namespace bv
