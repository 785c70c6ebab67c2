#pragma once

namespace bv {

class DravoAdsManager;
class Object;
class Scene;

/// The service objects, which outlive every later scene: "AnalyticsManager", "RemoteConfig", "GameWrapper",
/// "InterstitialSkipController", "FPSPanel", and "InitObject" with its child "AdsManager", inactive until consent
/// is settled. Add them before anything else in the first scene.
void AddServices(Scene& scene);

/// For a level's "GameManager".
DravoAdsManager& AddAdGate(Object& gameManager);
/// For a level's "Canvas": the dark strip "AdsBackground", which the gate shows behind the banner.
void AddBannerStrip(Object& canvas);

}  // namespace bv
