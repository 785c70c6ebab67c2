/*
 * Finds active objects by name or tag through hash tables, and components through the active list
 * of their kind. Objects and components store their own places in these lists, so removal needs no
 * search but leaves the lists unordered. Results are therefore sorted by serial on the way out.
 */
#include "engine/scene/find.h"

#include "engine/core/locator.h"
#include "engine/core/log.h"

namespace bv {
namespace {

Ref<Object> Oldest(const ObjectIndex::Table& table, const std::string& key) {
    const auto bucket = table.find(key);
    // A bucket can exist and be empty, because Remove leaves it behind, and std::ranges::min needs
    // at least one element.
    if (bucket == table.end() || bucket->second.empty()) return nullptr;
    return std::ranges::min(bucket->second, {}, &Entity::Serial);
}

// Takes the bucket by value: sorting the original would make the slots stored in its objects
// wrong.
std::vector<Ref<Object>> ByAge(std::vector<Object*> objects) {
    std::ranges::sort(objects, {}, &Entity::Serial);
    return {objects.begin(), objects.end()};
}

}  // namespace

void ObjectIndex::Add(Object& object) {
    const auto add = [&](std::vector<Object*>& bucket, int Object::*slot) {
        object.*slot = static_cast<int>(bucket.size());
        bucket.push_back(&object);
    };
    add(byName[object._name], &Object::_nameSlot);
    add(byTag[object._tag], &Object::_tagSlot);
}

// The object must still have the name and tag it was added under, as they select the buckets. The
// last entry takes over the freed slot: removing slot 0 of three moves slot 2 to 0.
void ObjectIndex::Remove(Object& object) {
    const auto remove = [&](std::vector<Object*>& bucket, int Object::*slot) {
        bucket.back()->*slot = object.*slot;
        bucket[object.*slot] = bucket.back();
        bucket.pop_back();
    };
    remove(byName[object._name], &Object::_nameSlot);
    remove(byTag[object._tag], &Object::_tagSlot);
}

Ref<Object> FindByName(const std::string& name) {
    return Oldest(Use<ObjectIndex>().byName, name);
}

Ref<Object> FindByTag(const std::string& tag) {
    return Oldest(Use<ObjectIndex>().byTag, tag);
}

std::vector<Ref<Object>> FindAllByName(const std::string& name) {
    return ByAge(Use<ObjectIndex>().byName[name]);
}

std::vector<Ref<Object>> FindAllByTag(const std::string& tag) {
    return ByAge(Use<ObjectIndex>().byTag[tag]);
}

std::vector<Component*> detail::FindComponents(TypeTest test) {
    std::vector<Component*> found;
    for (const ComponentKind* kind : ComponentKind::All()) {
        // One instance answers for the whole list, since all components of a kind have the same
        // class.
        if (!kind->active.empty() && test(kind->active.front())) {
            found.insert(found.end(), kind->active.begin(), kind->active.end());
        }
    }
    std::ranges::sort(found, {}, &Entity::Serial);
    return found;
}

Object& detail::Require(Ref<Object> found, const char* by, const std::string& key) {
    if (!found) Throw<std::logic_error>("No active object has the {} \"{}\"", by, key);
    return *found;
}

}  // namespace bv
