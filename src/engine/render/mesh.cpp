/*
 * Builds low-poly meshes by collecting coloured pieces in one growing Mesh. The round pieces
 * reduce to a profile that Lathe turns about y, while Box, Extrude and Quad make their own
 * vertices; they all end in Append, which places the piece and adds it to _mesh. Normals come
 * first, since AddTriangle decides the winding by them. Sides and Faceted take effect from their
 * call on, Fade on what was added before it, and Build copies the result into a shared, constant
 * mesh.
 */
#include "engine/render/mesh.h"

#include <numeric>

namespace bv {
namespace {

// That is about 44 degrees: the 40 degree bends of a nine-step circle come out smooth, while the
// 45 degree bends of an eight-step one would be creases.
constexpr float kSoftCorner = 0.72f;  // the cosine of the sharpest bend that is still shaded smooth

/// Winds it to agree with its normals.
void AddTriangle(Mesh& mesh, std::size_t a, std::size_t b, std::size_t c) {
    const Vertex &p = mesh.vertices[a], &q = mesh.vertices[b], &r = mesh.vertices[c];
    const Vec3 face = glm::cross(q.position - p.position, r.position - p.position);
    // A triangle with next to no area is dropped. That is how the quads that shrink to a point at
    // a lathe's axis lose their empty half.
    if (glm::dot(face, face) < 1e-14f) return;
    if (glm::dot(face, p.normal + q.normal + r.normal) < 0) std::swap(b, c);
    for (const std::size_t index : {a, b, c}) mesh.indices.push_back(static_cast<std::uint32_t>(index));
}

void AddQuad(Mesh& mesh, std::size_t a, std::size_t b, std::size_t c, std::size_t d) {
    AddTriangle(mesh, a, b, c);
    AddTriangle(mesh, a, c, d);
}

void AddFacet(Mesh& mesh, Color color, const std::vector<Vec3>& corners, const Vec3& outward) {
    // The diagonals give a normal even where two neighbouring corners coincide, as at the tip of a
    // cone. `outward` settles only the sign and need not have unit length.
    Vec3 normal = Normalized(glm::cross(corners[2] - corners[0], corners.back() - corners[1]));
    if (glm::dot(normal, outward) < 0) normal = -normal;
    const std::size_t first = mesh.vertices.size();
    for (const Vec3& corner : corners) mesh.vertices.push_back({corner, normal, color});
    for (std::size_t i = 2; i < corners.size(); ++i) AddTriangle(mesh, first, first + i - 1, first + i);
}

float Cross(const Vec2& a, const Vec2& b) {
    return a.x * b.y - a.y * b.x;
}

/// To the right of the way from one point to the next.
Vec2 Outward(const Vec2& from, const Vec2& to) {
    return Normalized({to.y - from.y, from.x - to.x, 0});
}

/// Clips the ears of an anticlockwise outline whose points are the mesh's vertices from `first` on.
void Triangulate(Mesh& mesh, std::size_t first, const std::vector<Vec2>& outline) {
    std::vector<std::size_t> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    for (std::size_t at = 0, misses = 0; left.size() > 2; at = (at + 1) % left.size()) {
        const std::size_t i = left[(at + left.size() - 1) % left.size()], j = left[at],
                          k = left[(at + 1) % left.size()];
        const Vec2 a = outline[i], b = outline[j], c = outline[k];
        // An ear is a corner that turns left and has no other remaining point in or on its
        // triangle.
        const bool isEar = Cross(b - a, c - b) > 0 && std::ranges::none_of(left, [&](std::size_t other) {
                               const Vec2 p = outline[other];
                               return other != i && other != j && other != k && Cross(b - a, p - a) >= 0 &&
                                      Cross(c - b, p - b) >= 0 && Cross(a - c, p - c) >= 0;
                           });
        // After a whole lap without an ear, as a degenerate outline can cause, the corner is cut
        // off all the same, so the loop ends for any input.
        if (!isEar && ++misses <= left.size()) continue;
        AddTriangle(mesh, first + i, first + j, first + k);
        left.erase(left.begin() + static_cast<long>(at));
        misses = 0;
    }
}

// Both ends are included: a radius of 1 from -90 to 90 in 2 steps gives (0, -1), (1, 0) and (0,
// 1), which is bottom up, as Lathe wants it.
std::vector<Vec2> Arc(const Vec2& centre, float radius, float fromDegrees, float toDegrees, int steps) {
    std::vector<Vec2> points;
    for (int i = 0; i <= steps; ++i) {
        const float angle = Lerp(fromDegrees, toDegrees, static_cast<float>(i) / steps);
        points.push_back(centre + Vec2(Cos(angle), Sin(angle)) * radius);
    }
    return points;
}

Mat4 MatrixOf(const At& at) {
    return Compose(at.position, Euler(at.turn), at.scale);
}

}  // namespace

MeshBuilder& MeshBuilder::Sides(int sides) {
    _sides = std::max(sides, 3);
    return *this;
}

MeshBuilder& MeshBuilder::Faceted(bool faceted) {
    _faceted = faceted;
    return *this;
}

// Each face has its own four corners, and the bevels only join them, so a bevelled box has no more vertices than a
// sharp one and its edges shade as if round.
MeshBuilder& MeshBuilder::Box(Color color, const Vec3& size, const At& at, float bevel) {
    const float smallest = std::min({size.x, size.y, size.z});
    // Any negative bevel means the default, 12% of the smallest side but at most 0.6. The cap of
    // 49% keeps opposite bevels from meeting.
    bevel = std::min(bevel < 0 ? std::min(smallest * 0.12f, 0.6f) : bevel, smallest * 0.49f);
    Mesh box;
    for (int corner = 0; corner < 8; ++corner) {
        // Bits 0, 1 and 2 of `corner` choose the side in x, y and z. Its vertex on the face of an
        // axis is number corner * 3 + axis; in a unit cube with a bevel of 0.12, corner 7 on the x
        // face lies at (0.5, 0.38, 0.38).
        const Vec3 side = Vec3(corner & 1, corner >> 1 & 1, corner >> 2) * 2.f - 1.f;
        for (int axis = 0; axis < 3; ++axis) {
            Vec3 normal;
            normal[axis] = side[axis];
            const Vec3 position = side * (size * 0.5f - bevel) + normal * bevel;
            box.vertices.push_back(
                {position, normal, color, Vec2(side.x, axis == 1 ? side.z : side.y) * 0.5f + 0.5f});
        }
    }
    // A sharp box has its faces alone: its corners and edges would be triangles without area.
    const bool rounded = bevel > 0;
    for (std::size_t corner = 0; corner < 8; ++corner) {
        if (rounded) AddTriangle(box, corner * 3, corner * 3 + 1, corner * 3 + 2);
        for (std::size_t axis = 0; axis < 3; ++axis) {
            // An edge is made only from its lower end, where `along` differs from `corner`, and a
            // face only from the corner with both other bits clear. That gives 12 edges and 6
            // faces, each once.
            const std::size_t u = (axis + 1) % 3, v = (axis + 2) % 3, along = corner | 1 << axis;
            if (rounded && along != corner)
                AddQuad(box, corner * 3 + u, corner * 3 + v, along * 3 + v, along * 3 + u);
            if (corner & (1 << u | 1 << v)) continue;
            AddQuad(box, corner * 3 + axis, (corner | 1 << u) * 3 + axis, (corner | 1 << u | 1 << v) * 3 + axis,
                    (corner | 1 << v) * 3 + axis);
        }
    }
    return Add(box, at);
}

MeshBuilder& MeshBuilder::Sphere(Color color, float radius, const At& at) {
    return Lathe(color, Arc({}, radius, -90, 90, std::max(_sides / 2, _faceted ? 2 : 5)), at);
}

MeshBuilder& MeshBuilder::Dome(Color color, float radius, const At& at) {
    std::vector<Vec2> profile = Arc({}, radius, 0, 90, std::max(_sides / 4, 3));
    // Starting on the axis adds a flat band that closes the dome below.
    profile.insert(profile.begin(), Vec2());
    return Lathe(color, profile, at);
}

MeshBuilder& MeshBuilder::Cylinder(Color color, float radius, float height, const At& at) {
    return Cone(color, radius, height, at, radius);
}

MeshBuilder& MeshBuilder::Cone(Color color, float radius, float height, const At& at, float topRadius) {
    std::vector<Vec2> profile{{0, -height / 2}, {radius, -height / 2}, {topRadius, height / 2}};
    if (topRadius > 0) profile.emplace_back(0, height / 2);
    return Lathe(color, profile, at);
}

MeshBuilder& MeshBuilder::Capsule(Color color, float radius, float height, const At& at) {
    // The straight part never vanishes, or the two arcs would share a point and leave a band
    // without direction. A radius of 0.5 and a height of 2 give 0.5 here.
    const float half = std::max(height / 2 - radius, 0.001f);
    std::vector<Vec2> profile = Arc({0, -half}, radius, -90, 0, 3);
    std::ranges::copy(Arc({0, half}, radius, 0, 90, 3), std::back_inserter(profile));
    return Lathe(color, profile, at);
}

MeshBuilder& MeshBuilder::Torus(Color color, float radius, float tubeRadius, const At& at, float arcDegrees) {
    return Lathe(color, Arc({radius, 0}, tubeRadius, -180, 180, _faceted ? 6 : 9), at, arcDegrees);
}

MeshBuilder& MeshBuilder::Gem(Color color, float radius, float height, const At& at) {
    const std::vector<Vec2> profile{
        {0, -height / 2}, {radius, height * 0.18f}, {radius * 0.58f, height / 2}, {0, height / 2}};
    return Add(MeshBuilder().Sides(6).Faceted().Lathe(color, profile)._mesh, at);
}

MeshBuilder& MeshBuilder::Rod(Color color, const Vec3& from, const Vec3& to, float radius, float endRadius) {
    MeshBuilder rod = Scratch();
    // The cone stands along y; the quarter turn lays it along z, the axis that LookRotation points
    // toward `to`.
    rod.Cone(color, radius, Distance(from, to), {.turn = {90, 0, 0}}, endRadius < 0 ? radius : endRadius);
    return Append(rod._mesh, Compose((from + to) * 0.5f, LookRotation(to - from), Vec3(1)));
}

MeshBuilder& MeshBuilder::Lathe(Color color, const std::vector<Vec2>& profile, const At& at, float arcDegrees) {
    const int steps = std::max(2, static_cast<int>(std::ceil(_sides * arcDegrees / 360)));
    const auto turned = [&](const Vec2& point, float step) {
        const float angle = arcDegrees * step / steps;
        return Vec3(point.x * Cos(angle), point.y, point.x * Sin(angle));
    };
    Mesh lathe;
    const auto addRing = [&](const Vec2& point, const Vec2& normal) {
        for (int i = 0; i <= steps; ++i) lathe.vertices.push_back({turned(point, i), turned(normal, i), color});
    };
    bool joined = false;  // whether the last ring also begins this band
    for (std::size_t band = 0; band + 1 < profile.size(); ++band) {
        const Vec2 low = profile[band], high = profile[band + 1], normal = Outward(low, high);
        if (_faceted) {
            for (int i = 0; i < steps; ++i) {
                AddFacet(lathe, color, {turned(low, i), turned(low, i + 1), turned(high, i + 1), turned(high, i)},
                         turned(normal, i + 0.5f));
            }
            continue;
        }
        // Where a nearly flat band reaches the axis, its normal goes straight up or down, so that
        // the top of a sphere shades round. The side of a slender cone keeps its slanted normal.
        const auto atEnd = [&](const Vec2& point) {
            return point.x < 1e-4f && std::abs(normal.y) > 0.9f ? Vec2(0, glm::sign(normal.y)) : normal;
        };
        if (!joined) addRing(low, atEnd(low));
        const Vec2 next = band + 2 < profile.size() ? Outward(high, profile[band + 2]) : -normal;
        // A soft bend shares one ring with the averaged normal; at a sharp one the next band
        // starts a ring of its own. After the last band `next` is the opposite normal, which never
        // joins.
        joined = glm::dot(normal, next) > kSoftCorner;
        addRing(high, joined ? glm::normalize(normal + next) : atEnd(high));
        const std::size_t upper = lathe.vertices.size() - steps - 1, lower = upper - steps - 1;
        for (int i = 0; i < steps; ++i) AddQuad(lathe, lower + i, lower + i + 1, upper + i + 1, upper + i);
    }
    return Add(lathe, at);
}

MeshBuilder& MeshBuilder::Extrude(Color color, std::vector<Vec2> outline, float depth, const At& at, float bevel) {
    const std::size_t count = outline.size();
    float area = 0;
    // This sums to twice the signed area, negative for a clockwise outline, which is reversed
    // because Outward and Triangulate expect anticlockwise.
    for (std::size_t i = 0; i < count; ++i) area += Cross(outline[i], outline[(i + 1) % count]);
    if (area < 0) std::ranges::reverse(outline);

    std::vector<Vec2> face;
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 a = Outward(outline[(i + count - 1) % count], outline[i]),
                   b = Outward(outline[i], outline[(i + 1) % count]);
        // Shifts both edges of the corner in by the bevel: at the corner (1, 1) of a square, with
        // a = (1, 0), b = (0, 1) and a bevel of 0.1, the point becomes (0.9, 0.9). The 0.2 limits
        // how far a very sharp corner moves.
        face.push_back(outline[i] - (a + b) * (bevel / std::max(1 + glm::dot(a, b), 0.2f)));
    }
    // A bevel of half the depth or more leaves no straight wall, and the two bevels meet at z = 0.
    const float front = depth / 2, edge = std::max(front - bevel, 0.f);
    Mesh solid;
    for (const float side : {-1.f, 1.f}) {
        const std::size_t first = solid.vertices.size();
        for (const Vec2& point : face) solid.vertices.push_back({{point, front * side}, {0, 0, side}, color});
        Triangulate(solid, first, face);
    }
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t j = (i + 1) % count;
        const Vec2 a = outline[i], b = outline[j], outward = Outward(a, b);
        if (edge > 0) AddFacet(solid, color, {{a, -edge}, {b, -edge}, {b, edge}, {a, edge}}, {outward, 0});
        if (bevel <= 0) continue;
        for (const float side : {-1.f, 1.f}) {
            AddFacet(solid, color,
                     {{a, edge * side}, {b, edge * side}, {face[j], front * side}, {face[i], front * side}},
                     {outward, side});
        }
    }
    return Add(solid, at);
}

MeshBuilder& MeshBuilder::Quad(Color color, const Vec2& size, const At& at) {
    Mesh quad;
    for (const Vec2& uv : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
        quad.vertices.push_back({{(uv - 0.5f) * size, 0}, -kForward, color, uv});
    }
    AddQuad(quad, 0, 1, 2, 3);
    return Add(quad, at);
}

MeshBuilder& MeshBuilder::Add(const Mesh& mesh, const At& at) {
    return Append(mesh, MatrixOf(at));
}

// The inverse transpose keeps normals square to the surface under uneven scaling, so no scale may
// be 0. The piece must not be _mesh itself, which grows while the piece is read.
MeshBuilder& MeshBuilder::Append(const Mesh& piece, const Mat4& matrix) {
    const glm::mat3 normals = glm::transpose(glm::inverse(glm::mat3(matrix)));
    const auto first = static_cast<std::uint32_t>(_mesh.vertices.size());
    for (const Vertex& v : piece.vertices) {
        _mesh.vertices.push_back(
            {TransformPoint(matrix, v.position), Normalized(normals * v.normal), v.color, v.uv});
    }
    for (const std::uint32_t index : piece.indices) _mesh.indices.push_back(first + index);
    // A mirroring matrix turns triangles inside out. Reversing the new indices as one run flips
    // each of them: 0 1 2 3 4 5 becomes 5 4 3 2 1 0.
    if (glm::determinant(normals) < 0) {
        std::reverse(_mesh.indices.end() - static_cast<long>(piece.indices.size()), _mesh.indices.end());
    }
    return *this;
}

MeshBuilder MeshBuilder::Scratch() const {
    return MeshBuilder().Sides(_sides).Faceted(_faceted);
}

// The function runs once, on a builder of its own, and the result is added twice. What crosses the
// mirror plane is therefore there twice.
MeshBuilder& MeshBuilder::Mirrored(const std::function<void(MeshBuilder&)>& add, int axis) {
    MeshBuilder half = Scratch();
    add(half);
    At mirror;
    mirror.scale[axis] = -1;
    return Add(half._mesh).Add(half._mesh, mirror);
}

MeshBuilder& MeshBuilder::Around(int count, const std::function<void(MeshBuilder&)>& add, const Vec3& axis) {
    MeshBuilder one = Scratch();
    add(one);
    for (int i = 0; i < count; ++i) Append(one._mesh, glm::mat4_cast(AngleAxis(360.f * i / count, axis)));
    return *this;
}

MeshBuilder& MeshBuilder::Fade(Color color, float fromY, float toY) {
    for (Vertex& v : _mesh.vertices) v.color = Lerp(v.color, color, InverseLerp(fromY, toY, v.position.y));
    return *this;
}

MeshRef MeshBuilder::Build(MeshRef distant, float distantBelowPixels) const {
    Mesh mesh = _mesh;
    Vec3 min(INFINITY), max(-INFINITY);
    for (const Vertex& vertex : mesh.vertices) {
        min = glm::min(min, vertex.position);
        max = glm::max(max, vertex.position);
    }
    // Without vertices min and max are still infinite, so an empty mesh keeps its default bounds.
    if (!mesh.vertices.empty()) mesh.bounds = Bounds::Between(min, max);
    mesh.distant = std::move(distant);
    mesh.distantBelow = distantBelowPixels;
    return std::make_shared<const Mesh>(std::move(mesh));
}

const MeshRef& Meshes::Cube() {
    static const MeshRef mesh = MeshBuilder().Box(kWhite, Vec3(1), {}, 0.09f).Build();
    return mesh;
}

const MeshRef& Meshes::SharpCube() {
    static const MeshRef mesh = MeshBuilder().Box(kWhite, Vec3(1), {}, 0).Build();
    return mesh;
}

const MeshRef& Meshes::Sphere() {
    static const MeshRef mesh = MeshBuilder().Sphere(kWhite, 0.5f).Build();
    return mesh;
}

const MeshRef& Meshes::Quad() {
    static const MeshRef mesh = MeshBuilder().Quad(kWhite, Vec2(1)).Build();
    return mesh;
}

std::vector<Vec2> StarOutline(int points, float outerRadius, float innerRadius) {
    std::vector<Vec2> outline;
    for (int i = 0; i < points * 2; ++i) {
        // Corners alternate between the radii: 5 points give 10 corners, 36 degrees apart and
        // anticlockwise. With equal radii, 3 points make a hexagon.
        const float angle = 90 + 180.f * i / points;
        outline.push_back(Vec2(Cos(angle), Sin(angle)) * (i % 2 ? innerRadius : outerRadius));
    }
    return outline;
}

}  // namespace bv
