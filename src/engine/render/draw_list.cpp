/*
 * Collects the meshes of one view into batches that share mesh, texture and shader flags. Add
 * culls by bounding sphere and picks a level of detail; AddPicture skips both. Append multiplies
 * in the list's tint and matrix, which must therefore be set before each addition they should
 * affect.
 */
#include "engine/render/draw_list.h"

namespace bv {
namespace {

constexpr int kTextureSize = 256;

}  // namespace

DrawList::DrawList(const Viewpoint& viewpoint) : _view(viewpoint) {
    const Mat4 rows = glm::transpose(viewpoint.viewProjection);
    for (int i = 0; i < 6; ++i) {
        // Each plane is the last row plus or minus one of the first three, facing inwards; scaling
        // its normal to length 1 makes the distances in Sees world units.
        const Vec4 plane = rows[3] + rows[i / 2] * (i % 2 ? 1.f : -1.f);
        _planes[i] = plane / glm::length(Vec3(plane));
    }
}

bool DrawList::Sees(const Vec3& centre, float radius) const {
    return std::ranges::all_of(_planes, [&](const Vec4& p) { return glm::dot(Vec3(p), centre) + p.w >= -radius; });
}

void DrawList::Add(const MeshRef& mesh, const Material& material, const Mat4& world, const Color& color,
                   bool castsShadow) {
    const Bounds bounds = mesh->bounds.Transformed(world);
    const float radius = glm::length(bounds.extent);
    // Casters are noted before culling, as one out of view can still throw its shadow into it.
    if (castsShadow) shadowCasters.push_back(bounds);
    if (!(radius > 0) || !Sees(bounds.centre, radius)) return;
    if (material.receivesShadows) shadowReceivers.push_back(bounds);

    // The radius on screen: 2 units at a distance of 10 with 1000 pixels per unit are 200 pixels,
    // and a mesh whose distantBelow is above that gives way to its distant one.
    const float pixels = radius * _view.pixelsPerUnit / Distance(bounds.centre, _view.position);
    const MeshRef* shown = &mesh;
    while ((*shown)->distant && pixels < (*shown)->distantBelow) shown = &(*shown)->distant;
    const BitmapRef texture =
        material.texture.empty() ? nullptr : RasteriseSvg(material.texture, glm::ivec2(kTextureSize));
    Append(*shown, texture, material, world, color);
}

void DrawList::AddPicture(const BitmapRef& bitmap, const Material& material, const Mat4& world,
                          const Color& color) {
    Append(Meshes::Quad(), bitmap, material, world, color);
}

void DrawList::Append(const MeshRef& mesh, const BitmapRef& texture, const Material& material, const Mat4& world,
                      const Color& color) {
    const Color c = material.color * color * tint;
    if (c.a <= 0) return;
    const bool blended = material.blend != Blend::Opaque;
    const auto takes = [&](const Batch& batch) {
        return batch.mesh == mesh && batch.texture == texture && batch.blended == blended &&
               batch.shadowed == material.receivesShadows;
    };
    // Trying the last batch first spares the search for runs of like additions. The bounds check
    // also covers an empty list.
    if (_lastBatch >= batches.size() || !takes(batches[_lastBatch])) {
        _lastBatch = std::ranges::find_if(batches, takes) - batches.begin();
        if (_lastBatch == batches.size()) {
            batches.push_back(
                {mesh, texture, blended, material.receivesShadows, Distance(Vec3(world[3]), _view.position)});
        }
    }
    // Transposed so that three rows suffice, as the fourth of an affine matrix is 0, 0, 0, 1.
    const Mat4 rows = glm::transpose(matrix * world);
    const Color &glow = material.emission, &rim = material.rim;
    batches[_lastBatch].instances.push_back({{rows[0], rows[1], rows[2]},
                                             {c.r, c.g, c.b, c.a},
                                             {glow.r, glow.g, glow.b, material.gloss},
                                             {rim.r, rim.g, rim.b, !material.unlit},
                                             {material.tiling, material.fog, material.blend != Blend::Additive}});
}

}  // namespace bv
