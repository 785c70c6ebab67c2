#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/object.h"

namespace bv {

/// A recipe for an object: a function that fills an empty one. Nothing in it wakes until the function returns.
struct Prefab {
    std::string name;
    std::function<void(Object&)> build;

    explicit operator bool() const { return build != nullptr; }
};

/// Where a new object goes. Without a parent it is a root of the active scene.
struct Placement {
    Ref<Object> parent;
    std::optional<Vec3> position;  // in the world; else the object keeps its own as a local one
    std::optional<Quat> rotation;  // likewise
};

/// Builds the prefab under its own name.
Object& Instantiate(const Prefab& prefab, const Placement& placement = {});

/// A deep copy, named with "(Clone)". References into the copied tree point into the copy.
/// Without a parent or a pose, it stands where the original does.
Object& Clone(const Object& original, const Placement& placement = {});

}  // namespace bv
