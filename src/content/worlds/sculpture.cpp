/*
 * Turns a recipe's calls into one mesh whose light is painted into the vertex colours. All shapes
 * end in AddFacet, which gives each face vertices of its own; the flat, unshaded ones mostly pass
 * through Panel first, which turns them to the viewer. Mound leaves its rings behind for Streams,
 * so Streams must follow the mound it belongs to, before another replaces them. Mist changes only
 * what has been added before it.
 */
#include "content/worlds/sculpture.h"

namespace bv {
namespace {

constexpr Vec3 kToLight{0.16f, 0.72f, -0.68f}, kToViewer{-0.7f, 0.5f, -0.5f};

Vec3 Outward(float degrees) {
    return {Cos(degrees), 0, Sin(degrees)};
}

// Crosses the two diagonals, so a slightly bent quad gets a normal between those of its halves. It
// works for a triangle too, where the last corner is also the third. Fewer than three corners
// would read past the end.
Vec3 NormalOf(const std::vector<Vec3>& corners) {
    return Normalized(glm::cross(corners[2] - corners[0], corners.back() - corners[1]));
}

}  // namespace

std::vector<Vec3> Sculpture::Ring(int count, float radius, const Vec3& centre) {
    std::vector<Vec3> spots;
    const float first = Between(0, 360);
    for (int i = 0; i < count; ++i) {
        // Each spot strays at most a fifth of its slot, so the spots stay in order round the
        // circle and Pool can use them as an outline. With three spots, the slots are 120 degrees
        // and the stray is up to 24.
        const float angle = first + (i + Between(-0.2f, 0.2f)) * 360 / count;
        spots.push_back(centre + Outward(angle) * radius * Between(0.85f, 1.1f));
    }
    return spots;
}

Sculpture& Sculpture::Mound(const At& at, int sides, float roughness, const std::vector<Tier>& tiers) {
    const Mat4 place = Compose(at.position, Euler(at.turn), at.scale);
    const float first = Between(0, 360);
    _rings.assign(tiers.size(), {});
    for (int side = 0; side < sides; ++side) {
        const float angle = first + (side + Between(-roughness, roughness)) * 360 / sides;
        // Drawn once per side and used by all tiers, so that an edge keeps its direction from foot
        // to top.
        const Vec3 spoke = Outward(angle) * (1 + Between(-roughness, roughness));
        for (std::size_t t = 0; t < tiers.size(); ++t) {
            // The foot stays on the floor, and the rim of a flat top stays level.
            const Tier& tier = tiers[t];
            const float rise = t == 0 || t + 1 == tiers.size()
                                   ? 0
                                   : std::min(tier.height - tiers[t - 1].height, tiers[t + 1].height - tier.height);
            // Limited by the smaller gap to a neighbouring tier. With a roughness below a third,
            // each ring moves less than half that gap, so two rings cannot pass each other.
            const float lift = rise * Between(-roughness, roughness) * 1.5f;
            _rings[t].push_back(TransformPoint(place, spoke * tier.radius + kUp * (tier.height + lift)));
        }
    }
    for (std::size_t t = 1; t < tiers.size(); ++t) {
        const std::vector<Vec3>&low = _rings[t - 1], &high = _rings[t];
        for (int i = 0, next = 1; i < sides; ++i, next = (i + 1) % sides) {
            std::vector<Vec3> corners{low[i], high[i], high[next], low[next]};
            // At radius 0 both corners of that ring fall on one point, so one goes and the quad
            // becomes a triangle. Two successive tiers must not both have radius 0, as only two
            // corners would remain.
            if (tiers[t].radius == 0) corners.erase(corners.begin() + 1);
            if (tiers[t - 1].radius == 0) corners.pop_back();
            AddFacet(tiers[t].color, corners, true);
        }
    }
    return *this;
}

Sculpture& Sculpture::Streams(Color color, int fromTier) {
    const std::size_t sides = _rings.front().size();
    for (std::size_t side = 0; side < sides; side += 2) {
        const auto bank = [&](int tier, float across) {
            return Lerp(_rings[tier][side], _rings[tier][(side + 1) % sides], across) + kUp * 1.5f;
        };
        float across = 0.2f, width = 0.55f;
        // Each piece ends where the next begins. The width, a share of the side, shrinks from 0.55
        // to 0.231 at the first step, so even a start at 0.7 stays within the side.
        for (int tier = fromTier; tier > 0; --tier) {
            const float nextAcross = Between(0.15f, 0.7f), nextWidth = width * 0.42f;
            AddFacet(color,
                     {bank(tier - 1, nextAcross), bank(tier, across), bank(tier, across + width),
                      bank(tier - 1, nextAcross + nextWidth)},
                     false);
            across = nextAcross;
            width = nextWidth;
        }
    }
    return *this;
}

Sculpture& Sculpture::Block(Color color, const Vec3& foot, const Vec3& size) {
    const Vec3 x = kRight * size.x * 0.5f, z = kForward * size.z * 0.5f, up = kUp * size.y;
    const Vec3 base[]{foot - x - z, foot + x - z, foot + x + z, foot - x + z};
    for (int i = 0; i < 4; ++i)
        AddFacet(color, {base[i], base[i] + up, base[(i + 1) % 4] + up, base[(i + 1) % 4]}, true);
    AddFacet(color.Lighter(0.15f), {base[3] + up, base[2] + up, base[1] + up, base[0] + up}, true);
    return *this;
}

Sculpture& Sculpture::Pool(Color color, const Vec3& centre, float radius, int sides) {
    return Panel(color, Ring(sides, radius, centre));
}

Sculpture& Sculpture::Streak(Color color, const Vec3& from, const Vec3& to, float width) {
    // The ends must not lie one above the other, or the cross product has no length to normalise.
    const Vec3 middle = Lerp(from, to, Between(0.35f, 0.65f)),
               across = Normalized(glm::cross(to - from, kUp)) * width * 0.5f;
    return Panel(color, {from, middle + across, to, middle - across});
}

Sculpture& Sculpture::Panel(Color color, const std::vector<Vec3>& corners) {
    const bool facesViewer = glm::dot(NormalOf(corners), kToViewer) > 0;
    AddFacet(color, facesViewer ? corners : std::vector(corners.rbegin(), corners.rend()), false);
    return *this;
}

Sculpture& Sculpture::Mist(Color color, float height) {
    for (Vertex& vertex : _mesh.vertices) vertex.color = Lerp(color, vertex.color, vertex.position.y / height);
    return *this;
}

void Sculpture::AddFacet(Color color, const std::vector<Vec3>& corners, bool shaded) {
    const Vec3 normal = NormalOf(corners);
    // Full colour from 0.85 up, full shade at -0.15. A level top has a dot product of 0.72 and so
    // keeps 87% of the way to its own colour.
    if (shaded) color = Lerp(color * _shade, color, InverseLerp(-0.15f, 0.85f, glm::dot(normal, kToLight)));
    const auto first = static_cast<std::uint32_t>(_mesh.vertices.size());
    for (const Vec3& corner : corners) _mesh.vertices.push_back({corner, normal, color});
    // A fan from the first corner, which is why faces have to be convex.
    for (std::uint32_t i = 2; i < corners.size(); ++i)
        _mesh.indices.insert(_mesh.indices.end(), {first, first + i - 1, first + i});
}

}  // namespace bv
