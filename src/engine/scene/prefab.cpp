/*
 * Creates objects from prefabs or as copies of existing ones. Both paths put the object into the
 * hierarchy held, finish it there, and then wake it, so its components see a complete object with
 * its final pose. The order is Place, then fill or fix up, then Wake.
 */
#include "engine/scene/prefab.h"

#include "engine/core/locator.h"
#include "engine/core/log.h"
#include "engine/scene/scenes.h"

namespace bv {

/// Puts a new object into the hierarchy asleep, and wakes it when it is complete.
struct ObjectFactory {
    static Object& Place(std::unique_ptr<Object> made, const Ref<Object>& parent) {
        Object& object = *made;
        Scene& scene = parent ? parent->InScene() : Use<Scenes>().Active();
        object._held = true;
        object._parent = parent.Pointer();
        // A copied tree may come from another scene, so the whole subtree is pointed at the new
        // one, not just its top.
        object.Walk(Among::All, [&](Object& each) { each._scene = &scene; });
        object.Siblings().push_back(std::move(made));
        return object;
    }

    static Object& Wake(Object& object, const Placement& placement) {
        if (placement.position) object.SetPosition(*placement.position);
        if (placement.rotation) object.SetRotation(*placement.rotation);
        // The pose is set while the object is still held. The hold has to go before RefreshActive,
        // which works out the active state anew.
        object._held = false;
        object.RefreshActive();
        return object;
    }

    static Object& Build(const Prefab& prefab, const Placement& placement) {
        if (!prefab) Throw<std::logic_error>("The prefab \"{}\" is empty", prefab.name);
        Object& object =
            Place(std::unique_ptr<Object>(new Object(prefab.name, Use<Scenes>().Active())), placement.parent);
        if (placement.parent) object._layer = placement.parent->_layer;
        try {
            prefab.build(object);
        } catch (...) {
            // A recipe that throws leaves a half-filled object in the hierarchy, so it is removed
            // before the caller sees the exception.
            DestroyNow(object);
            throw;
        }
        return Wake(object, placement);
    }

    static void List(const Object& object, std::vector<const Entity*>& entities) {
        entities.push_back(&object);
        for (const auto& component : object._components) entities.push_back(component.get());
        for (const auto& child : object._children) List(*child, entities);
    }

    static std::unique_ptr<Object> Copy(const Object& original) {
        std::vector<const Entity*> originals;
        List(original, originals);
        // Has to be alive while the copy constructor runs on the next line, and ends with this
        // function.
        const CloneScope scope(originals);
        return std::unique_ptr<Object>(new Object(original));
    }

    static Object& Clone(const Object& original, const Placement& placement) {
        Object& copy = Place(Copy(original), placement.parent);
        copy._name += "(Clone)";
        // Without a parent the copy first takes the original's world pose. A position or rotation
        // in the placement then replaces it in Wake, each on its own.
        if (!placement.parent) copy.SetPosition(original.Position()).SetRotation(original.Rotation());
        for (const auto& component : copy._components) component->OnNewParent(false);
        return Wake(copy, placement);
    }
};

Object& Instantiate(const Prefab& prefab, const Placement& placement) {
    return ObjectFactory::Build(prefab, placement);
}

Object& Clone(const Object& original, const Placement& placement) {
    return ObjectFactory::Clone(original, placement);
}

}  // namespace bv
