#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/scene/object.h"

// Searches over every loaded scene. They see active objects only, are indexed, and give the oldest match first.
namespace bv {

Ref<Object> FindByName(const std::string& name);
Ref<Object> FindByTag(const std::string& tag);
std::vector<Ref<Object>> FindAllByName(const std::string& name);
std::vector<Ref<Object>> FindAllByTag(const std::string& tag);

namespace detail {

using TypeTest = bool (*)(const Component*);
std::vector<Component*> FindComponents(TypeTest test);
Object& Require(Ref<Object> found, const char* by, const std::string& key);

}  // namespace detail

/// Components of that class or interface, enabled or not.
template <class T>
std::vector<Ref<T>> FindAllByType() {
    std::vector<Ref<T>> found;
    for (Component* each : detail::FindComponents([](const Component* c) { return !!dynamic_cast<const T*>(c); })) {
        found.emplace_back(dynamic_cast<T*>(each));
    }
    return found;
}

template <class T>
Ref<T> FindByType() {
    const auto found = FindAllByType<T>();
    return found.empty() ? nullptr : found.front();
}

/// A component of the object with that name. Throws if there is no such object.
template <class T>
Ref<T> FindOn(const std::string& name) {
    return detail::Require(FindByName(name), "name", name).Get<T>();
}

/// A component of the object with that tag. Throws if there is no such object.
template <class T>
Ref<T> FindOnTagged(const std::string& tag) {
    return detail::Require(FindByTag(tag), "tag", tag).Get<T>();
}

/// The active objects by name and by tag.
class ObjectIndex {
public:
    using Table = std::unordered_map<std::string, std::vector<Object*>>;

    void Add(Object& object);
    void Remove(Object& object);

    Table byName, byTag;
};

}  // namespace bv
