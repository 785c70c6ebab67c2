/*
 * Drives the components through the phases of a tick and does the deferred destruction. RunPhase
 * first starts what is waiting, which enters it into the list of every phase, and then calls the
 * method that belongs to the phase. The lists hold references, so a component destroyed by an
 * earlier call is noticed and skipped.
 */
#include "engine/scene/scheduler.h"

#include "engine/scene/find.h"
#include "engine/scene/scenes.h"

namespace bv {

void Scheduler::StartQueued() {
    std::vector<Ref<Component>> suspended;
    // Goes by index because OnStart may enable further components, which are appended and started
    // in this same loop.
    for (std::size_t i = 0; i < _unstarted.size(); ++i) {
        Component* component = _unstarted[i].Pointer();
        if (!component || component->_started || !component->_running) continue;
        if (!component->Owner().InScene().Running()) {
            suspended.emplace_back(component);
            continue;
        }
        // Set before OnStart, so that a component queued twice starts once.
        component->_started = true;
        for (auto& phase : _phases) phase.emplace_back(component);
        Guarded(component->Owner(), [&] { component->OnStart(); });
    }
    // Those in suspended scenes stay queued and are tried again next time.
    _unstarted = std::move(suspended);
}

void Scheduler::RunPhase(Phase phase) {
    static constexpr std::array kCalls{&Component::OnStep, &Component::OnFrame, &Component::OnAnimate,
                                       &Component::OnLayout};
    StartQueued();
    const int index = static_cast<int>(phase);
    for (const Ref<Component>& each : _phases[index]) {
        Component* component = each.Pointer();
        if (!component || !component->_running) continue;
        // A suspended scene is still drawn, and so has to follow the window.
        if (phase != Phase::Layout && !component->Owner().InScene().Running()) continue;
        Guarded(component->Owner(), [&] { (component->*kCalls[index])(); });
    }
    // Entries are removed after the loop, never while it is going over the list.
    std::erase_if(_phases[index], [&](const Ref<Component>& each) { return !each || each->HasLeft(phase); });
}

void Scheduler::AnnouncePause(bool paused) {
    for (const Ref<Component>& component : FindAllByType<Component>()) {
        if (!component || !component->_running) continue;
        Guarded(component->Owner(), [&, &told = *component] {
            told.OnApplicationFocus(!paused);
            told.OnApplicationPause(paused);
        });
    }
}

void Scheduler::DestroyQueued() {
    // Destroying one entity may queue another, so the size is read again each time.
    for (std::size_t i = 0; i < _doomed.size(); ++i) {
        DestroyNow(_doomed[i].As<Object>());
        DestroyNow(_doomed[i].As<Component>());
    }
    _doomed.clear();
    // Freed last, as the destructions above may still add to it.
    _graveyard.clear();
}

}  // namespace bv
