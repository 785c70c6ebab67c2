#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "screens/framework/level_loader_interface.h"

namespace bv {

class DravoAdsManager;

/// Leads from the loading screen, by way of consent, to the first level, and from each level to the next with an
/// interstitial. The player's state is on the same object.
class CustomLevelLoader final : public Component, public ILevelLoader {
public:
    static constexpr std::size_t MaxCheckObjects = 20;

    std::vector<Ref<Object>> checkObjects;  // a reload shows no interstitial while one of these is active
    Event<> consentAsked;                   // as the panel "GDPR" comes into view

    /// The scene loads while the interstitial is still up.
    void ReloadScene(const std::string& adName) override;
    /// The whole start-up. It ends with the scene loaded beside the present one.
    void StartAsyncLoad(const std::string& sceneName) override;
    void LoadScene(const std::string&) override {}

private:
    void OnStart() override;
    bool MustAskForConsent() const;
    void LoadNative(const std::string& sceneName, bool buttonClicked);

    Ref<DravoAdsManager> _dravoAdsManager;
    bool _loading = false;  // a second tap must not load a second level
};

/// Starts the ads. Consent is only ever given to them, never taken back.
void StartAds(bool withConsent);

/// Brings the screens' scene to a level's.
class LoadingScenesMonoBehaviour final : public Component {
public:
    static constexpr const char* ScreenSceneName = "ScreenScene";

private:
    void OnEnable() override;
};

}  // namespace bv
