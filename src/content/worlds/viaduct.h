#pragma once

#include "engine/render/renderer.h"

namespace bv {

/// The arches that carry a stretch of road, on piers that reach down to the world's floor. Its object's origin is
/// the top of the road where it begins, and its scale gives the length and the width.
class Viaduct final : public Renderer {
public:
    explicit Viaduct(MaterialRef stone) : _stone(std::move(stone)) {}

    void Submit(DrawList& list) const override;

private:
    MaterialRef _stone;
};

/// Adds an upright that reaches from that place down to the world's floor, however high the level has come or its
/// parent moves. The mesh hangs one unit down from its origin.
Object& AddPillar(Object& parent, MeshRef mesh, const Vec3& top, MaterialRef material = nullptr);

}  // namespace bv
