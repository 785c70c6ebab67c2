/*
 * Looks up embedded assets by exact path in a linear scan; a missing one gives nothing from Find
 * and throws from Text.
 */
#include "engine/core/assets.h"

#include "engine/core/log.h"

namespace bv {

std::optional<std::string_view> Assets::Find(std::string_view path) {
    for (const Asset& asset : All()) {
        if (asset.path == path) return asset.text;
    }
    return std::nullopt;
}

std::string_view Assets::Text(std::string_view path) {
    if (const auto text = Find(path)) return *text;
    Throw("There is no asset \"{}\"", path);
}

}  // namespace bv
