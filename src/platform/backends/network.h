#pragma once

#include <cstdint>
#include <map>
#include <utility>

#include "engine/core/event.h"
#include "engine/core/locator.h"

namespace bv {

/// How one outside service is doing.
struct Link {
    bool failing = false;
    float delaySeconds = 0;
};

/// The way to the outside services and back. Their answers arrive when a later tick begins, also during a pause.
/// Tests change the links, to make a service fail or answer late. Reach it with `Use<Network>()`.
class Network {
public:
    Link readiness, remoteConfig, attribution, social, push, ads, review;

    /// The link is not failing, and the internet is reachable.
    static bool Works(const Link& link);

    void Answer(const Link& link, Action answer) { After(link.delaySeconds, std::move(answer)); }
    /// In real seconds; never before the next tick.
    void After(float seconds, Action action);
    /// For the platform, when a tick begins.
    void DeliverDue();

private:
    std::multimap<std::int64_t, Action> _underWay;  // by the tick of arrival
};

}  // namespace bv
