/*
 * Builds the solid parts that figures are put together from, and the flat outlines that their
 * paint is cut to. A Ball writes straight into the caller's MeshBuilder and carries a lift that
 * grows with each coat, so the order of calls decides what covers what. Patches go on the side of
 * negative z, which faces the viewer. Skull and Body fix where head and trunk lie, and the other
 * parts are fitted to those places.
 */
#include "content/models/wardrobe/figure.h"

namespace bv::figure {
namespace {

constexpr int kRoundSides = 18;
constexpr float kCoat = 0.007f;       // how far each coat of paint lies above the last
constexpr float kPatchStep = 0.3f;    // longer triangles would dip under the surface that they are painted on
constexpr float kBandDegrees = 18.f;  // likewise

// Swaps b and c where the triangle would face against the normal of vertex a. Callers need not
// care about the order, which mirroring reverses.
void AddFacing(Mesh& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const Vertex &p = mesh.vertices[a], &q = mesh.vertices[b], &r = mesh.vertices[c];
    if (glm::dot(glm::cross(q.position - p.position, r.position - p.position), p.normal) < 0) std::swap(b, c);
    mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

/// The outline with points added along its long sides.
Outline Subdivided(const Outline& outline) {
    Outline points;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 from = outline[i], to = outline[(i + 1) % outline.size()];
        // Sides end up at most 0.45 long: a length of 1 gives 3 steps, at 0, 1/3 and 2/3, and the
        // end is added as the start of the next side. A side of no length gets no steps, which
        // drops a doubled point.
        const float steps = std::ceil(Distance(from, to) / (kPatchStep * 1.5f));
        for (float step = 0; step < steps; ++step) points.push_back(Lerp(from, to, step / steps));
    }
    return points;
}

}  // namespace

Outline Oval(const Vec2& radii, float turnDegrees) {
    const float size = std::max(radii.x, radii.y);
    const int count = size < 0.12f ? 8 : size < 0.45f ? 12 : 18;
    const Vec2 along(Cos(turnDegrees), Sin(turnDegrees)), across(-along.y, along.x);
    Outline outline;
    for (int i = 0; i < count; ++i) {
        const float angle = 360.f * i / count;
        outline.push_back(along * radii.x * Cos(angle) + across * radii.y * Sin(angle));
    }
    return outline;
}

Outline Oblong(const Vec2& halfSize) {
    return {-halfSize, {halfSize.x, -halfSize.y}, halfSize, {-halfSize.x, halfSize.y}};
}

// Scales a unit shape whose full width is reached at 0.55 of its length: Petal(2, 0.7) is 0.35 to
// either side at height 1.1.
Outline Petal(float length, float width) {
    Outline outline{{0, 0}, {0.4f, 0.28f},   {0.5f, 0.55f},  {0.33f, 0.82f},
                    {0, 1}, {-0.33f, 0.82f}, {-0.5f, 0.55f}, {-0.4f, 0.28f}};
    for (Vec2& point : outline) point *= Vec2(width, length);
    return outline;
}

Ball& Ball::Fill(Color color) {
    const At at{_centre, {}, {_radius, _halfHeight, _radius}};
    _mesh.Add(*MeshBuilder().Sides(_radius < 0.7f ? 11 : kRoundSides).Sphere(color, 1).Build(), at);
    return *this;
}

// Needs fromY below toY, since the number of steps is divided by. Heights become angles, walked in
// steps of 18 degrees or less: on the skull, 0.62 to 1.3 is about 28 to 90 degrees, hence 4 steps.
Ball& Ball::Band(Color color, float fromY, float toY, float thickness, float arcDegrees) {
    const auto latitude = [&](float y) { return glm::degrees(std::asin(std::clamp(y / _halfHeight, -1.f, 1.f))); };
    const auto point = [&](float angle, float lift) {
        return Vec2(Cos(angle) * (_radius + lift), Sin(angle) * (_halfHeight + lift));
    };
    const float from = latitude(fromY), to = latitude(toY), steps = std::ceil((to - from) / kBandDegrees);
    Outline profile;
    for (float step = 0; step <= steps; ++step) profile.push_back(point(Lerp(from, to, step / steps), thickness));
    if (thickness > 0.075f) {  // thick enough for its edges to be seen
        // The extra point lies under the surface and closes the gap below the edge. A band that
        // ends at a pole has no edge there.
        if (from > -90) profile.insert(profile.begin(), point(from, -0.05f));
        if (to < 90) profile.push_back(point(to, -0.05f));
    }
    // Keeps the middle of a partial band at the back whatever its length: 190 degrees gives a turn
    // of 5.
    const float turn = arcDegrees < 360 ? arcDegrees / 2 - 90 : 0;
    _mesh.Add(*MeshBuilder().Sides(kRoundSides).Lathe(color, profile, {}, arcDegrees).Build(),
              {_centre, {0, turn, 0}});
    return *this;
}

// Vertex 0 is the outline's origin, and each ring is the outline shrunk towards it, the last at
// full size. A side of -1 mirrors place and outline across x = 0. The lift is only read here;
// callers raise it.
void Ball::AddPatch(Color color, const Outline& outline, const Vec2& place, float side) {
    Mesh patch;
    const Vec3 radii(_radius, _halfHeight, _radius);
    const auto addVertex = [&](const Vec2& point) {
        const Vec2 flat = (place + point) * Vec2(side, 1) / Vec2(radii);
        // The max keeps the root from going negative, so a point beyond the silhouette lands on
        // the rim.
        const Vec3 unit = Normalized({flat, -std::sqrt(std::max(1 - glm::dot(flat, flat), 0.f))});
        patch.vertices.push_back({_centre + unit * radii + Vec3(0, 0, -_lift) * 0.5f + unit * _lift * 0.6f,
                                  Normalized(unit / radii), color});
    };
    const Outline edge = Subdivided(outline);
    float reach = 0;
    for (const Vec2& point : edge) reach = std::max(reach, glm::length(point));
    const auto rings = static_cast<std::uint32_t>(std::ceil(reach / kPatchStep));
    const auto count = static_cast<std::uint32_t>(edge.size());

    addVertex({});
    for (std::uint32_t ring = 0; ring < rings; ++ring) {
        for (const Vec2& point : edge) addVertex(point * (ring + 1.f) / static_cast<float>(rings));
        for (std::uint32_t i = 0; i < count; ++i) {
            const std::uint32_t a = 1 + ring * count + i, b = 1 + ring * count + (i + 1) % count;
            // The first ring needs one triangle per side, to the centre; later rings need two, to
            // fill the strip down to the ring before.
            AddFacing(patch, a, b, ring == 0 ? 0 : a - count);
            if (ring > 0) AddFacing(patch, b, b - count, a - count);
        }
    }
    _mesh.Add(patch);
}

Ball& Ball::Paint(Color color, const Outline& outline, const Vec2& place) {
    AddPatch(color, outline, place, 1);
    return Raise(kCoat * 2);
}

Ball& Ball::PaintPair(Color color, const Outline& outline, const Vec2& place) {
    // This does not raise the lift, so both patches lie at one height and the pair counts as one
    // coat.
    AddPatch(color, outline, place, -1);
    return Paint(color, outline, place);
}

Ball& Ball::Raise(float thickness) {
    _lift += thickness;
    return *this;
}

Ball& Ball::Eyes(Color color, float y) {
    Spots(color, {0.52f, y}, {0.19f, 0.27f});
    // Not mirrored: both highlights sit 0.05 to the same side of their eyes. AddPatch leaves the
    // lift alone, so the next paint shares their height.
    for (const float x : {-0.57f, 0.47f}) AddPatch(Glowing(kWhite), Oval({0.07f, 0.09f}), {x, y + 0.1f}, 1);
    return *this;
}

Ball& Ball::Smile(float halfWidth, float y, Color color) {
    Outline mouth;
    for (float angle = 180; angle <= 360; angle += 30) {
        // The 0.25 lifts the corners above the origin, which must lie inside the outline.
        mouth.push_back(Vec2(Cos(angle), 0.25f + 0.85f * Sin(angle)) * halfWidth);
    }
    return Paint(color, mouth, {0, y});
}

// Reaches from y = -0.68 to 1.92, so it dips into the trunk, whose top is at -0.07.
Ball Skull(MeshBuilder& m) {
    return {m, {0, 0.62f, 0}, 1.45f, 1.3f};
}

Ball Head(MeshBuilder& m, Color skin) {
    return Skull(m).Fill(skin);
}

Ball Person(MeshBuilder& m, Color skin) {
    for (const float x : {-1.45f, 1.45f}) Blob(m, skin, {x, 0.42f, -0.1f}, {0.22f, 0.28f, 0.18f});
    Blob(m, Lerp(skin, kBlush, 0.35f), {0, 0.32f, -1.42f}, {0.15f, 0.11f, 0.13f});
    return Head(m, skin).Eyes();
}

void Hair(MeshBuilder& m, Color color) {
    // Only the upper band is thick enough for Band to close its edge. The lower one runs up to
    // 0.66, beneath that edge at 0.62, so no gap shows.
    Skull(m).Band(color, 0.62f, 1.3f, 0.08f).Band(color, -0.7f, 0.66f, 0.07f, 190);
}

Ball Body(MeshBuilder& m, const Dress& dress) {
    m.Mirrored([&](MeshBuilder& half) {
        half.Sides(8).Rod(dress.sleeves, {0.7f, -0.6f, 0}, {1.32f, -0.98f, -0.18f}, 0.33f, 0.27f);
        Blob(half, dress.hands, {1.45f, -1.08f, -0.22f}, Vec3(0.33f));
        half.Sides(10).Dome(dress.feet, 0.44f, {{0.52f, -2, -0.22f}, {0, -14, 0}, {1, 1.05f, 1.45f}});
    });
    return Ball(m, {0, -0.95f, 0}, 1.05f, 0.88f).Fill(dress.trunk);
}

void Belt(Ball& body, Color strap, Color buckle) {
    // Raising by the strap's own thickness brings the buckle out on top of it. The caller's ball
    // stays raised, so its later paint lies higher too.
    body.Band(strap, -0.42f, -0.18f, 0.06f).Raise(0.06f).Paint(buckle, Oblong({0.2f, 0.16f}), {0, -0.3f});
}

void Collar(MeshBuilder& m, Color color) {
    Hoop(m, color, 0.88f, 0.24f, {{0, -0.48f, 0}});
}

void Cape(MeshBuilder& m, Color outside, Color lining) {
    const At at{{0, 0, 0.1f}, {0, -10, 0}, {1, 1, 0.85f}};
    // The turn of -10 follows the rule in Band, 160 / 2 - 90. The lining runs through its profile
    // the opposite way, 0.02 further in.
    m.Sides(16).Lathe(outside, {{1.95f, -1.85f}, {1.5f, -0.95f}, {0.9f, -0.3f}}, at, 160);
    m.Lathe(lining, {{0.88f, -0.3f}, {1.48f, -0.95f}, {1.93f, -1.85f}}, at, 160);
}

void Blob(MeshBuilder& m, Color color, const Vec3& place, const Vec3& radii, const Vec3& turn) {
    // Its pole faces the viewer, who then sees its roundest outline.
    const float size = std::max({radii.x, radii.y, radii.z});
    const int sides = size < 0.2f ? 6 : size < 0.4f ? 9 : 11;
    m.Add(*MeshBuilder().Sides(sides).Sphere(color, 1, {.turn = {90, 0, 0}}).Build(), {place, turn, radii});
}

void Hoop(MeshBuilder& m, Color color, float radius, float tubeRadius, const At& at, float arcDegrees) {
    // The section ends where it starts, which closes it. A collar of 0.88 and 0.24 reaches from
    // 0.712 to 1.12.
    const float inner = radius - tubeRadius * 0.7f, t = tubeRadius;
    const Outline section{{inner, -t * 0.8f}, {radius + t * 0.5f, -t * 0.85f},
                          {radius + t, 0},    {radius + t * 0.5f, t * 0.85f},
                          {inner, t * 0.8f},  {inner, -t * 0.8f}};
    m.Add(*MeshBuilder().Sides(radius < 0.6f ? 10 : 16).Lathe(color, section, {}, arcDegrees).Build(), at);
}

// Needs at least two points, since ring is divided by last, and no first stretch parallel to the
// starting value of across.
void Horn(MeshBuilder& m, Color color, const std::vector<Vec3>& path, float radius) {
    constexpr std::uint32_t kSides = 8;
    const auto last = static_cast<std::uint32_t>(path.size() - 1);
    Mesh horn;
    Vec3 across(0.8f, 0.1f, 0.6f);  // carried from ring to ring, so that the tube does not twist
    for (std::uint32_t ring = 0; ring <= last; ++ring) {
        const Vec3 along = Normalized(path[std::min(ring + 1, last)] - path[std::max(ring, 1u) - 1]);
        across = Normalized(across - along * glm::dot(across, along));
        // The power keeps the tube full for longer: four points give 1, 0.78, 0.52 and 0 times the
        // radius.
        const float width = radius * std::pow(1 - static_cast<float>(ring) / last, 0.6f);
        for (std::uint32_t side = 0; side < kSides; ++side) {
            const Vec3 outward = AngleAxis(360.f * side / kSides, along) * across;
            horn.vertices.push_back({path[ring] + outward * width, outward, color});
        }
        for (std::uint32_t side = 0; ring > 0 && side < kSides; ++side) {
            const std::uint32_t a = (ring - 1) * kSides + side, b = (ring - 1) * kSides + (side + 1) % kSides;
            AddFacing(horn, a, b, a + kSides);
            // On the last ring the points have run together, so this triangle would have no area.
            if (ring < last) AddFacing(horn, b, b + kSides, a + kSides);
        }
    }
    m.Add(horn);
}

}  // namespace bv::figure
