#pragma once

#include "engine/render/renderer.h"

namespace bv {

enum class ChestLook { Wooden, Royal, Crystal };

/// A treasure chest, 2 wide and 1.8 high, that stands on its origin and faces -z.
struct ChestModel {
    static constexpr float kOpenAngle = 108;  // of the lid, about x

    Object& body;
    Object& lid;       // turns about its hinge
    Object& treasure;  // a glowing heap inside; inactive, for a shut chest hides it anyway
};

ChestModel AddChest(Object& parent, std::string name, ChestLook look, const At& at = {});

/// A golden key, 1 long, with its bit toward +z and its bow upright.
const MeshRef& ChestKeyMesh();

/// A heap of crystals, about 1.7 wide, on its origin.
const MeshRef& CrystalHeapMesh();

}  // namespace bv
