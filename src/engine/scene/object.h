#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace bv {

class Scene;

/// Whether a search below an object also looks at what is inactive in the hierarchy.
enum class Among { Active, All };

/// A node of a scene: a name, a pose, children and components. Its parent, or else its scene, owns it.
class Object final : public Entity {
public:
    static constexpr int kLayerCount = 32;

    ~Object() override;

    const std::string& Name() const { return _name; }
    Object& SetName(std::string name);
    const std::string& Tag() const { return _tag; }
    Object& SetTag(std::string tag);
    int Layer() const { return _layer; }
    Object& SetLayer(int layer);
    /// The names from the root down, with slashes between.
    std::string Path() const;
    Scene& InScene() const { return *_scene; }

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    Object& SetActive(bool active);
    /// Makes this a root that outlives every scene load.
    Object& MakePersistent();

    // Hierarchy

    Ref<Object> Parent() const { return _parent; }
    Object& Root();
    /// An empty parent makes this a root of its scene.
    Object& SetParent(Ref<Object> parent, bool keepWorldPose = true);
    /// Also true of the object itself.
    bool IsWithin(const Object& ancestor) const;
    Object& AddChild(std::string name, const Vec3& localPosition = {});
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Object& Child(int index) const { return *_children.at(index); }
    /// A copy of the list, so the hierarchy may change while it is walked.
    std::vector<Ref<Object>> Children() const;
    /// By name or by a path of names, active or not.
    Ref<Object> FindChild(std::string_view path) const;
    int SiblingIndex() const;
    Object& SetSiblingIndex(int index);
    Object& SetAsLastSibling() { return SetSiblingIndex(INT32_MAX); }
    /// Visits this object and everything below it, depth first. The hierarchy must not change meanwhile.
    void Walk(Among among, const std::function<void(Object&)>& visit);

    // Components

    /// On an active object the component wakes before this returns.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::unique_ptr<Component>(new T(std::forward<Args>(args)...)), KindOf<T>()));
    }

    /// The first component of that class or interface; empty if there is none.
    template <class T>
    Ref<T> Get() const {
        for (const auto& component : _components) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    template <class T>
    T& GetOrAdd() {
        const Ref<T> existing = Get<T>();
        return existing ? *existing : Add<T>();
    }

    template <class T>
    std::vector<Ref<T>> GetAll() const {
        std::vector<Ref<T>> found;
        Collect(found);
        return found;
    }

    /// On this object or below it, depth first.
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Among among = Among::Active) {
        std::vector<Ref<T>> found;
        Walk(among, [&](Object& object) { object.Collect(found); });
        return found;
    }

    template <class T>
    Ref<T> GetInChildren(Among among = Among::Active) {
        const auto found = GetAllInChildren<T>(among);
        return found.empty() ? nullptr : found.front();
    }

    /// On this object or the nearest ancestor that has one.
    template <class T>
    Ref<T> GetInParent() const {
        const Ref<T> own = Get<T>();
        return own || !_parent ? own : _parent->GetInParent<T>();
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    // Pose

    const Vec3& LocalPosition() const { return _localPosition; }
    Object& SetLocalPosition(const Vec3& position);
    const Quat& LocalRotation() const { return _localRotation; }
    /// Normalises it; the zero quaternion gives the identity.
    Object& SetLocalRotation(const Quat& rotation);
    const Vec3& LocalScale() const { return _localScale; }
    Object& SetLocalScale(const Vec3& scale);
    Object& SetLocalScale(float scale) { return SetLocalScale(Vec3(scale)); }

    Vec3 Position() const { return WorldMatrix()[3]; }
    Object& SetPosition(const Vec3& position);
    Quat Rotation() const;
    Object& SetRotation(const Quat& rotation);
    /// The length of each local axis in the world.
    Vec3 WorldScale() const;
    const Mat4& WorldMatrix() const;

    /// Turns about the object's own axes.
    Object& Rotate(const Vec3& eulerAngles) { return SetLocalRotation(_localRotation * Euler(eulerAngles)); }
    Object& LookAt(const Vec3& point) { return SetRotation(LookRotation(point - Position())); }
    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 ToWorld(const Vec3& localPoint) const { return TransformPoint(WorldMatrix(), localPoint); }
    Vec3 ToLocal(const Vec3& worldPoint) const;

private:
    friend class Scene;
    friend class Scenes;
    friend class ObjectIndex;
    friend struct ObjectFactory;
    friend void DestroyNow(Ref<Object> object);
    friend void DestroyNow(Ref<Component> component);

    Object(std::string name, Scene& scene);
    Object(const Object& original);

    template <class T>
    static ComponentKind& KindOf() {
        static ComponentKind kind([]() -> ComponentKind::Copier {
            if constexpr (std::is_copy_constructible_v<T>) {
                return
                    [](const Component& c) { return std::unique_ptr<Component>(new T(static_cast<const T&>(c))); };
            } else {
                return nullptr;
            }
        }());
        return kind;
    }

    template <class T>
    void Collect(std::vector<Ref<T>>& found) const {
        for (const auto& component : _components) {
            if (T* match = dynamic_cast<T*>(component.get())) found.emplace_back(match);
        }
    }

    using List = std::vector<std::unique_ptr<Object>>;

    Component& Attach(std::unique_ptr<Component> component, ComponentKind& kind);
    List& Siblings() const;
    std::unique_ptr<Object> Unlink();
    void MoveTo(Object* parent, Scene& scene, bool keepWorldPose);
    /// Brings the flags of this branch up to date, and lists the components whose state they change.
    void Propagate(std::vector<Ref<Component>>& affected);
    static void Reconcile(const std::vector<Ref<Component>>& affected);
    void RefreshActive();
    void MarkMoved();
    void End();
    static void End(Component& component);

    std::string _name, _tag = "Untagged";
    int _layer = 0;
    bool _activeSelf = true, _activeInHierarchy = false;
    bool _held = false;  // being built or destroyed, and so not active yet or any more
    bool _doomed = false;
    int _nameSlot = 0, _tagSlot = 0;  // places in the index

    Scene* _scene;
    Object* _parent = nullptr;
    List _children;
    std::vector<std::unique_ptr<Component>> _components;

    Vec3 _localPosition, _localScale{1};
    Quat _localRotation;
    mutable Mat4 _world;
    mutable Quat _worldRotation;
    mutable bool _worldStale = true;
};

// Destruction takes effect at the end of the frame, or after that much scaled time. An empty reference is ignored.
void Destroy(Ref<Object> object, float afterSeconds = 0);
void Destroy(Ref<Component> component);
void DestroyNow(Ref<Object> object);
void DestroyNow(Ref<Component> component);

void LogException(const Object& object, const std::exception& exception);

/// Runs game code for an object. An exception is logged with the object's path, and gives false.
template <class Call>
bool Guarded(const Object& object, Call&& call) {
    try {
        call();
        return true;
    } catch (const std::exception& exception) {
        LogException(object, exception);
        return false;
    }
}

}  // namespace bv
