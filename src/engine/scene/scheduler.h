#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace bv {

/// Makes the calls that components get in a tick, and carries out what was put off until its end.
class Scheduler {
public:
    void QueueStart(Component& component) { _unstarted.emplace_back(component); }
    /// Starts what has been enabled, and whatever those starts enable in turn.
    void StartQueued();
    void RunPhase(Phase phase);
    void AnnouncePause(bool paused);

    void QueueDestruction(Ref<Entity> entity) { _doomed.push_back(entity); }
    /// Keeps the memory of something destroyed until no call can still be running in it.
    void Bury(std::unique_ptr<Entity> entity) { _graveyard.push_back(std::move(entity)); }
    void DestroyQueued();

private:
    std::vector<Ref<Component>> _unstarted;
    std::array<std::vector<Ref<Component>>, static_cast<int>(Phase::Count)> _phases;
    std::vector<Ref<Entity>> _doomed;
    std::vector<std::unique_ptr<Entity>> _graveyard;
};

}  // namespace bv
