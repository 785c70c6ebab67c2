/*
 * Tracks entities through a table of numbered slots. An entity takes a slot when built and gives
 * it back when it expires. A CloneScope reserves slots for the copies first; the copy constructor
 * then claims them, and the end of the scope frees the unclaimed ones.
 */
#include "engine/core/ref.h"

#include <unordered_map>

#include "engine/core/locator.h"
#include "engine/core/log.h"

namespace bv {

std::vector<detail::Slot> detail::gSlots;
bool detail::gCloning = false;

namespace {

using detail::gSlots;
using detail::Handle;

std::vector<std::uint32_t> gFreeSlots;
std::uint64_t gNextSerial = 1;
std::unordered_map<std::uint32_t, Handle> gCopies;  // by the slot of the original

Handle Allot() {
    if (gFreeSlots.empty()) {
        gFreeSlots.push_back(static_cast<std::uint32_t>(gSlots.size()));
        gSlots.emplace_back();
    }
    const std::uint32_t index = gFreeSlots.back();
    gFreeSlots.pop_back();
    return {index, gSlots[index].generation};
}

void Release(Handle handle) {
    // The raised generation sets the slot's next handle apart from those still held to the old
    // entity.
    gSlots[handle.index] = {nullptr, handle.generation + 1};
    gFreeSlots.push_back(handle.index);
}

}  // namespace

Handle detail::Translate(Handle original) {
    const auto copy = Resolve(original) ? gCopies.find(original.index) : gCopies.end();
    return copy == gCopies.end() ? original : copy->second;
}

void detail::ThrowEmpty(const std::type_info& type) {
    Throw<std::logic_error>("Used an empty reference to {}", TypeName(type));
}

Entity::Entity() : _handle(Allot()), _serial(gNextSerial++) {
    gSlots[_handle.index].entity = this;
}

Entity::Entity(const Entity& original) : _handle(detail::Translate(original._handle)), _serial(gNextSerial++) {
    if (_handle == original._handle) {
        Throw<std::logic_error>("{} was copied; take a reference, or clone its object", TypeName(typeid(original)));
    }
    gSlots[_handle.index].entity = this;
}

Entity::~Entity() {
    Expire();
}

void Entity::Expire() {
    // Expire can run before the destructor does; a second release would list the slot as free
    // twice.
    if (Alive()) Release(_handle);
}

CloneScope::CloneScope(const std::vector<const Entity*>& originals) {
    // Reserving every slot before the copying starts lets Translate map references between
    // originals whatever order they are copied in.
    for (const Entity* original : originals) gCopies[original->_handle.index] = Allot();
    detail::gCloning = true;
}

CloneScope::~CloneScope() {
    for (const auto& [original, copy] : gCopies) {
        const detail::Slot& slot = gSlots[copy.index];
        // A copy that was made and has already expired released its slot then, which raised the
        // generation.
        if (!slot.entity && slot.generation == copy.generation) Release(copy);
    }
    gCopies.clear();
    detail::gCloning = false;
}

}  // namespace bv
