#pragma once

#include "engine/render/mesh.h"
#include "engine/scene/object.h"

namespace bv {

/// Adds the child "Model": the mesh, turned, then centred and scaled to fit a ball of diameter 1.
Object& AddFittedModel(Object& parent, const MeshRef& mesh, const Quat& pose);

const MeshRef& CrystalPile();
const MeshRef& CrystalChest();

}  // namespace bv
