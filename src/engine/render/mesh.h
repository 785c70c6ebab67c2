#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace bv {

struct Vertex {
    Vec3 position, normal;
    Color color;
    Vec2 uv;
};

/// Triangles, clockwise as seen from outside. Build each once, in a function's static, and share it.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    Bounds bounds;
    /// A simpler one, for when its radius on the screen is smaller than so many pixels. It may have its own.
    std::shared_ptr<const Mesh> distant;
    float distantBelow = 0;
};

using MeshRef = std::shared_ptr<const Mesh>;

/// Where a piece goes: it is scaled, then turned by Euler angles, then moved.
struct At {
    Vec3 position, turn, scale{1};
};

/// Makes a low-poly mesh out of coloured pieces. Each is centred on its place, and round ones stand along y.
class MeshBuilder {
public:
    /// How many sides the round pieces from here on have.
    MeshBuilder& Sides(int sides);
    /// Whether they show their facets.
    MeshBuilder& Faceted(bool faceted = true);

    /// With no bevel given it gets one in proportion; 0 leaves it sharp.
    MeshBuilder& Box(Color color, const Vec3& size, const At& at = {}, float bevel = -1);
    MeshBuilder& Sphere(Color color, float radius, const At& at = {});
    /// The upper half of a sphere, closed below.
    MeshBuilder& Dome(Color color, float radius, const At& at = {});
    MeshBuilder& Cylinder(Color color, float radius, float height, const At& at = {});
    MeshBuilder& Cone(Color color, float radius, float height, const At& at = {}, float topRadius = 0);
    /// The height includes both caps.
    MeshBuilder& Capsule(Color color, float radius, float height, const At& at = {});
    /// Lying flat. An arc runs from +x toward +z.
    MeshBuilder& Torus(Color color, float radius, float tubeRadius, const At& at = {}, float arcDegrees = 360);
    /// A cut stone: a point below, a flat top.
    MeshBuilder& Gem(Color color, float radius, float height, const At& at = {});
    /// A round bar between two points, tapering if a second radius is given.
    MeshBuilder& Rod(Color color, const Vec3& from, const Vec3& to, float radius, float endRadius = -1);
    /// A profile of (radius, height) points from the bottom up, turned about y. Sharp corners stay sharp.
    MeshBuilder& Lathe(Color color, const std::vector<Vec2>& profile, const At& at = {}, float arcDegrees = 360);
    /// Any simple outline in the x-y plane, made that deep in z. The bevel draws its faces in, to leave an edge.
    MeshBuilder& Extrude(Color color, std::vector<Vec2> outline, float depth, const At& at = {}, float bevel = 0);
    /// Facing -z, with the whole of a texture on it.
    MeshBuilder& Quad(Color color, const Vec2& size, const At& at = {});
    MeshBuilder& Add(const Mesh& mesh, const At& at = {});

    /// What the function adds, and its mirror image across that axis (0 is x).
    MeshBuilder& Mirrored(const std::function<void(MeshBuilder&)>& add, int axis = 0);
    /// What the function adds, that many times round the axis.
    MeshBuilder& Around(int count, const std::function<void(MeshBuilder&)>& add, const Vec3& axis = kUp);
    /// Blends all that is there toward the colour: not at all at one height, wholly at the other.
    MeshBuilder& Fade(Color color, float fromY, float toY);

    /// The simpler form is drawn instead once the mesh is that small on the screen: a radius of so many pixels.
    MeshRef Build(MeshRef distant = nullptr, float distantBelowPixels = 19) const;

private:
    MeshBuilder Scratch() const;
    MeshBuilder& Append(const Mesh& piece, const Mat4& matrix);

    Mesh _mesh;
    int _sides = 12;
    bool _faceted = false;
};

/// White, and one unit across.
namespace Meshes {
const MeshRef& Cube();  // bevelled
const MeshRef& SharpCube();
const MeshRef& Sphere();
const MeshRef& Quad();
}  // namespace Meshes

/// The outline of a star with that many points, or with equal radii of a polygon. It begins at the top.
std::vector<Vec2> StarOutline(int points, float outerRadius, float innerRadius);

}  // namespace bv
