/*
 * Builds the mesh of a piece on first use and keeps it under the piece's address, so pieces must
 * stay where they are, as those in static tables do.
 */
#include "content/models/wardrobe/pieces.h"

#include <map>

namespace bv {

const MeshRef& Piece::Shape() const {
    static std::map<const Piece*, MeshRef> built;
    MeshRef& mesh = built[this];
    if (!mesh) {
        MeshBuilder builder;
        model(builder);
        mesh = builder.Build();
    }
    return mesh;
}

}  // namespace bv
