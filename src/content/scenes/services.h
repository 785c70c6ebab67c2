#pragma once

namespace bv {

class Scene;

/// The service objects, which outlive every later scene: "AnalyticsManager", "RemoteConfig", "GameWrapper",
/// "InterstitialSkipController", and "InitObject" with its child "AdsManager", inactive until consent is settled.
/// Add them before anything else in the first scene.
void AddServices(Scene& scene);

}  // namespace bv
