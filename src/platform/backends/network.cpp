/*
 * Keeps each answer until its tick of arrival, then posts it to the engine.
 */
#include "platform/backends/network.h"

#include "engine/core/clock.h"
#include "engine/engine.h"
#include "platform/device/device.h"

namespace bv {

bool Network::Works(const Link& link) {
    return !link.failing && Use<Device>().InternetReachable();
}

void Network::After(float seconds, Action action) {
    // Answers due at the same tick keep the order of their calls, as a multimap inserts behind
    // equal keys.
    _underWay.emplace(Time().tick + std::max(1L, std::lround(seconds * kTicksPerSecond)), std::move(action));
}

void Network::DeliverDue() {
    while (!_underWay.empty() && _underWay.begin()->first <= Time().tick) {
        Engine::Current().Post(std::move(_underWay.extract(_underWay.begin()).mapped()));
    }
}

}  // namespace bv
