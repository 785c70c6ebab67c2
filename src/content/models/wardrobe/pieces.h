#pragma once

#include <span>

#include "engine/render/mesh.h"

namespace bv {

/// Something that the hero wears, modelled in its place on him.
struct Piece {
    const char* name;
    void (*model)(MeshBuilder&);

    /// Built when it is first asked for.
    const MeshRef& Shape() const;
};

// The first hat, head and body are those he starts in. The order is that of the catalogue's ids: add at the end.
std::span<const Piece> Hats();
std::span<const Piece> Heads();
std::span<const Piece> Bodies();
/// Whole characters, worn in place of the three.
std::span<const Piece> ExclusiveSkins();

}  // namespace bv
