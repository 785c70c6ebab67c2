/*
 * Maintains the tree of objects: who owns whom, which scene a branch is in, and what is active. A
 * change of activity has two stages: Propagate updates flags, index and component lists over the
 * branch, then Reconcile runs the callbacks, which may change the tree again. Moving a branch ends
 * with the same refresh, because its new parent or scene may differ in activity. Destruction
 * deactivates the branch, ends its components, expires it, and only then hands its ownership to
 * the scheduler.
 */
#include "engine/scene/object.h"

#include "engine/core/locator.h"
#include "engine/core/log.h"
#include "engine/scene/find.h"
#include "engine/scene/routines.h"
#include "engine/scene/scenes.h"
#include "engine/scene/scheduler.h"

namespace bv {
namespace {

Routine DestroyLater(Ref<Object> object, float seconds) {
    co_await Seconds(seconds);
    Destroy(object);
}

template <class T>
std::unique_ptr<T> Take(std::vector<std::unique_ptr<T>>& list, const T& item) {
    // From the back: what is made last tends to go first.
    const auto at = std::find_if(list.rbegin(), list.rend(), [&](const auto& held) { return held.get() == &item; });
    std::unique_ptr<T> taken = std::move(*at);
    // A reverse iterator's base lies one past its element, hence the step: for the last of three,
    // base is the end, and the next one's base is index 2. The erased pointer is already null, so
    // nothing is deleted here.
    list.erase(std::next(at).base());
    return taken;
}

}  // namespace

Object::Object(std::string name, Scene& scene) : _name(std::move(name)), _scene(&scene) {}

// Copies the whole branch below the original too. The copy has no parent, is inactive in the
// hierarchy and is in no index; it names the original's scene but is not added to its roots. One
// component without a copier makes the whole clone throw.
Object::Object(const Object& original)
    : Entity(original),
      _name(original._name),
      _tag(original._tag),
      _layer(original._layer),
      _activeSelf(original._activeSelf),
      _scene(original._scene),
      _localPosition(original._localPosition),
      _localScale(original._localScale),
      _localRotation(original._localRotation) {
    for (const auto& component : original._components) {
        const Component& source = *component;
        if (!source._kind->copy) Throw<std::logic_error>("{} cannot be cloned", TypeName(typeid(source)));
        _components.push_back(source._kind->copy(source));
        _components.back()->_owner = this;
    }
    for (const auto& child : original._children) {
        _children.emplace_back(new Object(*child))->_parent = this;
    }
}

Object::~Object() = default;

Object& Object::SetName(std::string name) {
    // The index finds its bucket by the current name, so the object has to leave under the old
    // name and return under the new one. Inactive objects are not in the index.
    if (_activeInHierarchy) Use<ObjectIndex>().Remove(*this);
    _name = std::move(name);
    if (_activeInHierarchy) Use<ObjectIndex>().Add(*this);
    return *this;
}

Object& Object::SetTag(std::string tag) {
    if (_activeInHierarchy) Use<ObjectIndex>().Remove(*this);
    _tag = std::move(tag);
    if (_activeInHierarchy) Use<ObjectIndex>().Add(*this);
    return *this;
}

Object& Object::SetLayer(int layer) {
    if (layer < 0 || layer >= kLayerCount) Throw<std::out_of_range>("There is no layer {}", layer);
    // Children keep their own layers; only this object's components are told, and only if the
    // layer really changes.
    if (std::exchange(_layer, layer) != layer) {
        for (const auto& component : _components) component->OnRearranged();
    }
    return *this;
}

std::string Object::Path() const {
    return _parent ? _parent->Path() + '/' + _name : _name;
}

Object& Object::SetActive(bool active) {
    _activeSelf = active;
    RefreshActive();
    return *this;
}

Object& Object::MakePersistent() {
    MoveTo(nullptr, Use<Scenes>().Persistent(), true);
    return *this;
}

void Object::Propagate(std::vector<Ref<Component>>& affected) {
    // A root depends on its scene being released, any other object on its parent, whose flag is
    // already up to date because the walk goes downwards.
    const bool active = _activeSelf && !_held && (_parent ? _parent->_activeInHierarchy : !_scene->_held);
    // Stopping here is enough: descendants depend on this flag and their own, so if it stays the
    // same, theirs do too.
    if (active == _activeInHierarchy) return;
    _activeInHierarchy = active;
    active ? Use<ObjectIndex>().Add(*this) : Use<ObjectIndex>().Remove(*this);
    for (const auto& component : _components) {
        // A doomed component must not get back on the list, even if its object becomes active
        // again.
        component->SetListed(active && !component->_doomed);
        if (!active) component->StopRoutines();
        affected.emplace_back(*component);
    }
    for (const auto& child : _children) child->Propagate(affected);
}

void Object::RefreshActive() {
    std::vector<Ref<Component>> affected;
    Propagate(affected);
    Reconcile(affected);
}

// Takes references because an earlier callback may destroy a later component. Each component looks
// at its present state, not at the change that listed it: if a parent's OnEnable deactivates the
// branch, components below that were not yet enabled get no call at all.
void Object::Reconcile(const std::vector<Ref<Component>>& affected) {
    for (const Ref<Component>& component : affected) {
        if (component) component->Reconcile();
    }
}

Object& Object::Root() {
    return _parent ? _parent->Root() : *this;
}

Object& Object::SetParent(Ref<Object> parent, bool keepWorldPose) {
    // IsWithin also covers the object itself, so this rejects being one's own parent as well.
    if (parent && parent->IsWithin(*this)) Throw<std::logic_error>("{} cannot be its own ancestor", Path());
    if (parent.Pointer() != _parent) MoveTo(parent.Pointer(), parent ? *parent->_scene : *_scene, keepWorldPose);
    return *this;
}

void Object::MoveTo(Object* parent, Scene& scene, bool keepWorldPose) {
    if (_doomed) return;
    // WorldScale gives lengths, which lose the sign, so a mirrored axis gets it back: local -3
    // under a parent of scale 2 has length 6 and is kept as -6.
    const Vec3 position = Position(), scale = WorldScale() * glm::sign(_localScale);
    const Quat rotation = Rotation();

    // Unlink finds the old list through _parent and _scene, so it comes before either changes;
    // Siblings then finds the new list, so it comes after both.
    std::unique_ptr<Object> self = Unlink();
    _parent = parent;
    Walk(Among::All, [&](Object& object) { object._scene = &scene; });
    Siblings().push_back(std::move(self));
    MarkMoved();

    if (keepWorldPose) {
        const Vec3 localScale = _localScale;
        // With a local scale of 1, WorldScale below yields just what the new parent contributes.
        SetPosition(position).SetRotation(rotation).SetLocalScale(1);
        const Vec3 inherited = WorldScale();
        // A kept scale of -6 under an inherited 4 becomes -1.5. If any inherited axis is
        // practically zero, the division is impossible and the old local scale stays.
        SetLocalScale(glm::all(glm::greaterThan(inherited, Vec3(1e-8f))) ? scale / inherited : localScale);
    }
    for (const auto& component : _components) component->OnNewParent(keepWorldPose);
    Walk(Among::All, [](Object& object) {
        for (const auto& component : object._components) component->OnRearranged();
    });
    RefreshActive();
}

Object::List& Object::Siblings() const {
    return _parent ? _parent->_children : _scene->_roots;
}

std::unique_ptr<Object> Object::Unlink() {
    return Take(Siblings(), *this);
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

Object& Object::AddChild(std::string name, const Vec3& localPosition) {
    Object& child = *_children.emplace_back(new Object(std::move(name), *_scene));
    child._parent = this;
    // Set before RefreshActive, which puts the child in the index and may make it active. The
    // layer is inherited once, not linked.
    child._layer = _layer;
    child._localPosition = localPosition;
    child.RefreshActive();
    return child;
}

std::vector<Ref<Object>> Object::Children() const {
    std::vector<Ref<Object>> children;
    children.reserve(_children.size());
    for (const auto& child : _children) children.emplace_back(*child);
    return children;
}

Ref<Object> Object::FindChild(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (const auto& child : _children) {
        if (child->_name != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return *child;
        // Siblings may share a name: for "a/b", if the first "a" has no "b", the search goes on to
        // the next "a".
        if (Ref<Object> found = child->FindChild(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

int Object::SiblingIndex() const {
    const List& siblings = Siblings();
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin());
}

Object& Object::SetSiblingIndex(int index) {
    std::unique_ptr<Object> self = Unlink();
    List& siblings = Siblings();
    // The limit is the size without this object: moving A of A, B, C to the end clamps to 2 and
    // gives B, C, A.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), std::move(self));
    return *this;
}

void Object::Walk(Among among, const std::function<void(Object&)>& visit) {
    // Nothing below an inactive object can be active, so the whole branch is skipped.
    if (among == Among::Active && !_activeInHierarchy) return;
    visit(*this);
    for (const auto& child : _children) child->Walk(among, visit);
}

Component& Object::Attach(std::unique_ptr<Component> component, ComponentKind& kind) {
    Component& attached = *_components.emplace_back(std::move(component));
    attached._owner = this;
    attached._kind = &kind;
    // Needs the owner and kind set above, and precedes OnWake, which Reconcile may call. Listing
    // comes in between, so type searches already find the component while it wakes.
    attached.OnAttach();
    attached.SetListed(_activeInHierarchy);
    attached.Reconcile();
    return attached;
}

void Object::End(Component& component) {
    if (std::exchange(component._doomed, true)) return;
    component.SetListed(false);
    // Being doomed, it can no longer wake or run, so this can only lead to OnDisable, and that
    // only if it was running.
    component.Reconcile();
    if (component._awake) Guarded(*component._owner, [&] { component.OnDestroy(); });
}

void Object::End() {
    _doomed = true;
    // Goes by index and rereads the size, because OnDestroy may add components.
    for (std::size_t i = 0; i < _components.size(); ++i) End(*_components[i]);
    for (const Ref<Object>& child : Children()) {
        // A callback may have moved a child elsewhere since the list was copied; such a child
        // survives.
        if (child && child->_parent == this) child->End();
    }
}

void LogException(const Object& object, const std::exception& exception) {
    Log::Error("{}: {}", object.Path(), exception.what());
}

void Destroy(Ref<Object> object, float afterSeconds) {
    if (!object) return;
    if (afterSeconds > 0) {
        Use<Routines>().Start(DestroyLater(object, afterSeconds), *object, nullptr);
    } else {
        Use<Scheduler>().QueueDestruction(object);
    }
}

void Destroy(Ref<Component> component) {
    Use<Scheduler>().QueueDestruction(component);
}

void DestroyNow(Ref<Object> object) {
    if (!object || object->_doomed) return;
    Object& doomed = *object;
    // Holding it first makes the refresh disable the entire branch before the first OnDestroy
    // runs.
    doomed._doomed = doomed._held = true;
    doomed.RefreshActive();
    doomed.End();
    doomed.Walk(Among::All, [](Object& each) {
        for (const auto& component : each._components) component->Expire();
        each.Expire();
    });
    // Unlink still needs _parent, so that is cleared last. The write after Bury requires the
    // scheduler to keep the object alive beyond this call.
    Use<Scheduler>().Bury(doomed.Unlink());
    doomed._parent = nullptr;
}

void DestroyNow(Ref<Component> component) {
    if (!component || component->_doomed) return;
    Component& doomed = *component;
    Object::End(doomed);
    doomed.Expire();
    Use<Scheduler>().Bury(Take(doomed._owner->_components, doomed));
}

}  // namespace bv
