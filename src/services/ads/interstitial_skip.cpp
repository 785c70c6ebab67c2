/*
 * Decides for each chance at an interstitial whether to let it go. A timer first turns away
 * chances that come too soon, and the others then work through a round of shows followed by skips,
 * refilled from the remote settings when both counts are used up.
 */
#include "services/ads/interstitial_skip.h"

#include "engine/core/clock.h"
#include "engine/scene/find.h"
#include "services/diagnostics/utils.h"

namespace bv {

void InterstitialSkipConfigurationMonoBehaviour::OnStep() {
    _time += Time().delta;
}

bool InterstitialSkipConfigurationMonoBehaviour::Skip() {
    // A skip amount of 0 turns off the timer as well as the pattern, as this comes before both.
    if (_morvenexConfig->InterstitialAdSkipAmount() == 0) return false;
    // The timer is not reset here, so asking too often does not put off the next show. With 30
    // seconds set, a chance at 20 is let go and one at 31 is taken. The first chance has to wait
    // too, as the time starts at 0.
    if (_time < static_cast<float>(_morvenexConfig->InterstitialAdFrequencySeconds())) return true;

    _time = 0;
    // New amounts take effect only when the present round is over. With 2 shows and 1 skip, the
    // calls give show, show, skip, and the fourth refills.
    if (_showsLeft <= 0 && _skipsLeft <= 0) {
        _showsLeft = _morvenexConfig->InterstitialAdShowAmount();
        _skipsLeft = _morvenexConfig->InterstitialAdSkipAmount();
    }
    // Decided before the shows are counted down. Otherwise a round of 1 show and 1 skip would
    // reach 0 shows in its first call and skip at once.
    const bool skip = _showsLeft <= 0 && _skipsLeft > 0;
    if (skip) --_skipsLeft;
    if (_showsLeft > 0) --_showsLeft;
    return skip;
}

Ref<InterstitialSkipConfiguration> InterstitialSkipFactory::Find() {
    const Ref<Object> object = FindByName("InterstitialSkipController");
    const auto component = object ? object->Get<InterstitialSkipConfigurationMonoBehaviour>() : nullptr;
    // A missing object and a missing component both give null, so one check covers them.
    if (!component) Utils::LogAndCrash("InterstitialSkipConfigurationMonoBehaviour could not be located.");
    return component;
}

}  // namespace bv
