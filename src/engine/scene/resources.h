#pragma once

#include <any>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/event.h"

namespace bv {

/// Content by name ("Folder/Name"), for game code that may not include it. Reach it with `Use<Resources>()`.
class Resources {
public:
    template <class T>
    void Add(const std::string& name, T resource) {
        _resources[name] = std::move(resource);
    }

    /// Null if there is none of that name and type.
    template <class T>
    const T* Find(const std::string& name) const {
        const auto found = _resources.find(name);
        return found == _resources.end() ? nullptr : std::any_cast<T>(&found->second);
    }

    /// Everything of that type in the folder, in the order of the names.
    template <class T>
    std::vector<T> All(const std::string& folder) const {
        std::vector<T> all;
        for (const auto& [name, resource] : _resources) {
            const T* match = name.starts_with(folder + '/') ? std::any_cast<T>(&resource) : nullptr;
            if (match) all.push_back(*match);
        }
        return all;
    }

private:
    std::map<std::string, std::any> _resources;
};

}  // namespace bv
