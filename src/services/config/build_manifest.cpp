/*
 * Tells distribution builds from all others by the target name in a manifest, taken from the
 * environment or a bundled JSON asset. No manifest, or any other name, means a debug build.
 * Nothing is cached, so each query reads its source again.
 */
#include "services/config/build_manifest.h"

#include <cstdlib>

#include <nlohmann/json.hpp>

#include "engine/core/assets.h"

namespace bv {

using Manifest = VornikCloudBuildManifest;

Manifest Manifest::Parse(std::string_view json) {
    // The fallback covers only a missing member. One of another type throws, such as a buildNumber
    // of 12 without quotes.
    const auto members = nlohmann::json::parse(json);
    return {members.value("buildNumber", ""), members.value("cloudBuildTargetName", "")};
}

std::optional<Manifest> VornikCloudBuildManifestProvider::TryGetManifest() {
    const char* forced = std::getenv("FASTLANE_DISTRIBUTION");
    // Only the exact text "true" counts; "1" or "TRUE" falls through to the asset.
    if (forced && std::string_view(forced) == "true") return Manifest{"0", "ios-distribution"};

    const std::string_view text = Assets::Find("VornikCloudBuildManifest.json").value_or("");
    // A missing asset and an empty one are treated alike, and neither reaches the parser.
    if (text.empty()) return std::nullopt;
    return Manifest::Parse(text);
}

bool VornikCloudBuildManifestExtensions::IsDistributionBuildForIOS(const std::optional<Manifest>& manifest) {
    return manifest && manifest->cloudBuildTargetName == "ios-distribution";
}

bool VornikCloudBuildManifestExtensions::IsDistributionBuildForAndroid(const std::optional<Manifest>& manifest) {
    return manifest && manifest->cloudBuildTargetName == "android-distribution";
}

bool VornikCloudBuildManifestExtensions::IsDistributionBuild(const std::optional<Manifest>& manifest) {
    return IsDistributionBuildForIOS(manifest) || IsDistributionBuildForAndroid(manifest);
}

bool IsDistributionBuild() {
    return VornikCloudBuildManifestExtensions::IsDistributionBuild(
        VornikCloudBuildManifestProvider::TryGetManifest());
}

}  // namespace bv
