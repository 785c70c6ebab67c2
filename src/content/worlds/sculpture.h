#pragma once

#include <vector>

#include "engine/core/random.h"
#include "engine/render/mesh.h"

namespace bv {

/// A ring of a mound, with the colour of the band that leads up to it.
struct Tier {
    float radius, height;
    Color color;
};

/// Makes a piece of scenery that stands on y = 0. Scenery is only ever seen from above and from one side, so it
/// has no underside, and its light is painted on: draw it unlit, and turn it no more than a little.
class Sculpture {
public:
    /// What faces away from the light is multiplied by the shade.
    Sculpture(int seed, Color shade) : _random(seed), _shade(shade) {}

    float Between(float from, float to) { return _random.Range(from, to); }
    bool Chance(float probability) { return _random.Chance(probability); }
    /// That many spots on a rough circle.
    std::vector<Vec3> Ring(int count, float radius, const Vec3& centre = {});

    /// Rings from the bottom up; a radius of 0 closes it. The roughness is a share of the radius.
    Sculpture& Mound(const At& at, int sides, float roughness, const std::vector<Tier>& tiers);
    /// Bright streams down the sides of the last mound, from that tier to its foot.
    Sculpture& Streams(Color color, int fromTier);
    /// An upright box on that spot.
    Sculpture& Block(Color color, const Vec3& foot, const Vec3& size);

    // These take no shade.
    /// A flat, rough disc.
    Sculpture& Pool(Color color, const Vec3& centre, float radius, int sides = 9);
    /// A flat sliver, pointed at both ends.
    Sculpture& Streak(Color color, const Vec3& from, const Vec3& to, float width);
    /// A convex face.
    Sculpture& Panel(Color color, const std::vector<Vec3>& corners);

    /// Blends all that is there into the colour: wholly at the foot, and not at all at that height.
    Sculpture& Mist(Color color, float height);
    MeshRef Build() const { return MeshBuilder().Add(_mesh).Build(); }

private:
    void AddFacet(Color color, const std::vector<Vec3>& corners, bool shaded);

    RandomSource _random;
    Color _shade;
    Mesh _mesh;
    std::vector<std::vector<Vec3>> _rings;  // of the last mound
};

}  // namespace bv
