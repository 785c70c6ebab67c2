#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace bv {

/// A loaded scene: a named list of root objects.
class Scene {
public:
    explicit Scene(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }
    Object& AddRoot(std::string name, const Vec3& position = {});
    std::vector<Ref<Object>> Roots() const;

    /// A suspended scene is drawn, but gets no calls and no input, and its routines wait.
    /// Suspending the active scene also holds the physics.
    void SetSuspended(bool suspended) { _suspended = suspended; }
    /// Neither suspended, nor held by a pause of the application.
    bool Running() const { return !_suspended && !_paused; }

private:
    friend class Object;
    friend class Scenes;
    friend struct ObjectFactory;

    std::string _name;
    std::vector<std::unique_ptr<Object>> _roots;
    bool _held = false;  // being built or unloaded
    bool _suspended = false, _paused = false;
};

enum class LoadMode { Single, Additive };

/// A scene load under way.
struct SceneLoad {
    bool allowActivation = true;  // clear it to hold the load
    bool done = false;
};

/// The scenes that can be loaded, and those that are. Reach it with `Use<Scenes>()`.
class Scenes {
public:
    /// Makes and wires a scene's objects. None of them wakes until it has returned.
    using Builder = std::function<void(Scene&)>;

    Event<Scene&> loaded;  // after the scene has woken, before it starts

    Scenes();

    void Define(const std::string& name, Builder builder) { _builders[name] = std::move(builder); }
    /// Loads at the end of this tick. Throws if there is no such scene.
    void Load(const std::string& name, LoadMode mode = LoadMode::Single);
    /// Loads at the end of a later tick.
    std::shared_ptr<SceneLoad> LoadAsync(const std::string& name, LoadMode mode = LoadMode::Single);

    /// Null if no scene of that name is loaded.
    Scene* Find(const std::string& name) const;
    /// Where new root objects go. A single load makes its scene the active one.
    Scene& Active() const { return *_active; }
    void SetActive(Scene& scene) { _active = &scene; }
    /// Holds the objects that outlive every load.
    Scene& Persistent() const { return *_scenes[1]; }
    /// Holds what the platform shows over the game. It outlives every load, and runs while the game is paused.
    Scene& Overlay() const { return *_scenes[0]; }
    /// The roots of all scenes.
    std::vector<Ref<Object>> Roots() const;

    // For the engine.
    void CompleteLoads();
    void SetPaused(bool paused);
    void UnloadAll() { UnloadFrom(0); }

private:
    struct Request {
        std::string name;
        LoadMode mode;
        std::int64_t dueTick;
        std::shared_ptr<SceneLoad> progress;
    };

    std::shared_ptr<SceneLoad> Ask(const std::string& name, LoadMode mode, int ticksLater);
    void Complete(const Request& request);
    static void SetHeld(Scene& scene, bool held);
    void UnloadFrom(std::size_t first);

    std::map<std::string, Builder> _builders;
    std::vector<std::unique_ptr<Scene>> _scenes;
    std::vector<Request> _requests;
    Scene* _active;
};

}  // namespace bv
