#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace bv {

struct VornikCloudBuildManifest {
    std::string buildNumber;
    std::string cloudBuildTargetName;

    /// Throws if the text is not JSON. A member that is missing stays empty.
    static VornikCloudBuildManifest Parse(std::string_view json);
};

namespace VornikCloudBuildManifestProvider {
/// From the environment, or else from the resource that a distribution build carries.
std::optional<VornikCloudBuildManifest> TryGetManifest();
}  // namespace VornikCloudBuildManifestProvider

namespace VornikCloudBuildManifestExtensions {
bool IsDistributionBuildForIOS(const std::optional<VornikCloudBuildManifest>& manifest);
bool IsDistributionBuildForAndroid(const std::optional<VornikCloudBuildManifest>& manifest);
bool IsDistributionBuild(const std::optional<VornikCloudBuildManifest>& manifest);
}  // namespace VornikCloudBuildManifestExtensions

/// What the manifest of this very build says.
bool IsDistributionBuild();

/// Every build but a distribution build writes the developers' log lines.
inline bool IsDebugBuild() {
    return !IsDistributionBuild();
}

}  // namespace bv
