#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "services/config/morvenex_config.h"

namespace bv {

class InterstitialSkipConfiguration {
public:
    virtual ~InterstitialSkipConfiguration() = default;
    /// Whether this chance to show an interstitial is let go. Each call is a chance.
    virtual bool Skip() = 0;
};

/// Goes round a remotely tuned pattern of shows and then skips, and lets go any chance that comes too soon.
class InterstitialSkipConfigurationMonoBehaviour final : public Component, public InterstitialSkipConfiguration {
public:
    bool Skip() override;

private:
    void OnStart() override { _morvenexConfig = MorvenexRemoteConfigFactory::Create(); }
    void OnStep() override;

    std::shared_ptr<MorvenexConfig> _morvenexConfig;
    // What is left of the present round. Counts, not a queue: the amounts come from outside and may be huge.
    int _showsLeft = 0, _skipsLeft = 0;
    float _time = 0;  // seconds since the last chance that did not come too soon
};

namespace InterstitialSkipFactory {
/// The one on the object "InterstitialSkipController". Fails fast if there is none.
Ref<InterstitialSkipConfiguration> Find();
}  // namespace InterstitialSkipFactory

}  // namespace bv
