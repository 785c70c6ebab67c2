/*
 * Holds the loaded scenes and carries out requests to load more. Load and LoadAsync only queue a
 * request; CompleteLoads later builds the due ones. A single load first unloads everything but the
 * two lasting scenes. Building and unloading both happen with the scene held, so that its
 * components wake or are disabled together.
 */
#include "engine/scene/scenes.h"

#include <span>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/scene/scheduler.h"

namespace bv {
namespace {

constexpr std::size_t kLastingScenes = 2;  // the overlay and the persistent scene

}  // namespace

Object& Scene::AddRoot(std::string name, const Vec3& position) {
    Object& root = *_roots.emplace_back(new Object(std::move(name), *this));
    root.SetLocalPosition(position).RefreshActive();
    return root;
}

std::vector<Ref<Object>> Scene::Roots() const {
    std::vector<Ref<Object>> roots;
    for (const auto& root : _roots) roots.emplace_back(*root);
    return roots;
}

Scenes::Scenes() {
    _scenes.push_back(std::make_unique<Scene>("(overlay)"));
    _scenes.push_back(std::make_unique<Scene>("(persistent)"));
    _active = &Persistent();
}

void Scenes::Load(const std::string& name, LoadMode mode) {
    // Due in the current tick, while LoadAsync asks for the next one, so its caller has time to
    // clear allowActivation.
    Ask(name, mode, 0);
}

std::shared_ptr<SceneLoad> Scenes::LoadAsync(const std::string& name, LoadMode mode) {
    return Ask(name, mode, 1);
}

std::shared_ptr<SceneLoad> Scenes::Ask(const std::string& name, LoadMode mode, int ticksLater) {
    // An unknown name fails here, at the caller, and not later when the load is completed.
    if (!_builders.contains(name)) Throw<std::invalid_argument>("There is no scene \"{}\"", name);
    return _requests.emplace_back(name, mode, Time().tick + ticksLater, std::make_shared<SceneLoad>()).progress;
}

Scene* Scenes::Find(const std::string& name) const {
    const auto found = std::ranges::find(_scenes, name, &Scene::Name);
    return found == _scenes.end() ? nullptr : found->get();
}

std::vector<Ref<Object>> Scenes::Roots() const {
    std::vector<Ref<Object>> roots;
    for (const auto& scene : _scenes) std::ranges::copy(scene->Roots(), std::back_inserter(roots));
    return roots;
}

void Scenes::CompleteLoads() {
    const auto isDue = [](const Request& r) { return r.dueTick <= Time().tick && r.progress->allowActivation; };
    // Searches afresh after each load, because a builder may itself ask for loads and change the
    // list. One it requests with Load is due in this tick and is completed by this same loop. A
    // pause leaves the requests queued.
    while (!Persistent()._paused) {
        const auto due = std::ranges::find_if(_requests, isDue);
        if (due == _requests.end()) return;
        const Request request = std::move(*due);
        _requests.erase(due);
        Complete(request);
    }
}

void Scenes::Complete(const Request& request) {
    if (request.mode == LoadMode::Single) UnloadFrom(kLastingScenes);
    Scene& scene = *_scenes.emplace_back(std::make_unique<Scene>(request.name));
    if (request.mode == LoadMode::Single) _active = &scene;

    SetHeld(scene, true);
    try {
        // If the builder fails with a standard exception, the scene stays loaded with what was
        // made so far, and the load still counts as done.
        _builders.at(request.name)(scene);
    } catch (const std::exception& exception) {
        Log::Error("Building the scene \"{}\": {}", request.name, exception.what());
    }
    SetHeld(scene, false);
    request.progress->done = true;
    loaded(scene);
}

void Scenes::SetHeld(Scene& scene, bool held) {
    scene._held = held;
    // Collects the affected components of all roots before reconciling any, so the whole scene
    // changes state as one.
    std::vector<Ref<Component>> affected;
    for (const auto& root : scene._roots) root->Propagate(affected);
    Object::Reconcile(affected);
}

void Scenes::UnloadFrom(std::size_t first) {
    // Everything is disabled before anything goes, so that no component finds its neighbours destroyed.
    const auto going = std::span(_scenes).subspan(first);
    for (const auto& scene : going) SetHeld(*scene, true);
    // Each DestroyNow has to take its root out of the list, or the loop would not end.
    for (const auto& scene : going) {
        while (!scene->_roots.empty()) DestroyNow(*scene->_roots.back());
    }
    // Carries out pending destructions and frees what was buried while the scenes still exist.
    Use<Scheduler>().DestroyQueued();
    _scenes.resize(first);
}

void Scenes::SetPaused(bool paused) {
    // The persistent scene is paused too, and CompleteLoads reads its flag to hold back loads.
    for (const auto& scene : _scenes) scene->_paused = paused && scene.get() != &Overlay();
}

}  // namespace bv
