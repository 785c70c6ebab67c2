/*
 * Runs the stored release functions newest first, so that an object goes before those provided
 * earlier, which it may use; it also makes type names readable.
 */
#include "engine/core/locator.h"

#include <cstdlib>
#include <vector>

#include <cxxabi.h>

#include "engine/core/log.h"

namespace bv {
namespace {

std::vector<std::function<void()>> gReleases;

}  // namespace

std::string TypeName(const std::type_info& type) {
    // The demangler allocates with malloc, hence free; on failure it returns null and the raw name
    // serves.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    const std::string full = name ? name.get() : type.name();
    return full.starts_with("bv::") ? full.substr(4) : full;
}

void detail::OnEngineEnd(std::function<void()> release) {
    gReleases.push_back(std::move(release));
}

void detail::ReleaseProvided() {
    while (!gReleases.empty()) {
        const auto release = std::move(gReleases.back());
        // Popping before the call lets a release register another one, which then runs next.
        gReleases.pop_back();
        release();
    }
}

void detail::ThrowNotProvided(const std::type_info& type) {
    Throw<std::logic_error>("Nothing provides {}", TypeName(type));
}

}  // namespace bv
