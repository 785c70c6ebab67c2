#pragma once

#include <array>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace bv {

/// From where, and in what light, meshes are seen.
struct Viewpoint {
    Mat4 viewProjection;
    Vec3 position;
    Quat rotation;
    Lighting lighting;
    Fog fog;
    float saturation = 1;
    float pixelsPerUnit = 1e6f;  // at a distance of 1
};

/// The meshes of one view, culled and gathered into batches that each take one draw call.
class DrawList {
public:
    struct Instance {
        std::array<Vec4, 3> rows;
        Vec4 color;
        Vec4 emissionAndGloss;
        Vec4 rimAndLit;
        Vec4 tilingFogAndCover;
    };

    struct Batch {
        MeshRef mesh;
        BitmapRef texture;
        bool blended, shadowed;
        float depth;  // of its first instance
        std::vector<Instance> instances;
    };

    /// Applied to all that is added, as a canvas asks.
    Mat4 matrix{1};
    Color tint;

    std::vector<Batch> batches;
    std::vector<Bounds> shadowCasters, shadowReceivers;

    explicit DrawList(const Viewpoint& viewpoint);

    const Viewpoint& View() const { return _view; }
    bool Sees(const Vec3& centre, float radius) const;
    void Add(const MeshRef& mesh, const Material& material, const Mat4& world, const Color& color,
             bool castsShadow = false);
    /// A unit quad that shows the bitmap.
    void AddPicture(const BitmapRef& bitmap, const Material& material, const Mat4& world, const Color& color);

private:
    void Append(const MeshRef& mesh, const BitmapRef& texture, const Material& material, const Mat4& world,
                const Color& color);

    Viewpoint _view;
    std::array<Vec4, 6> _planes;
    std::size_t _lastBatch = 0;
};

}  // namespace bv
