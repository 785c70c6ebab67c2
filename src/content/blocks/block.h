#pragma once

#include <optional>
#include <vector>

#include "content/blocks/figures.h"
#include "content/blocks/pieces.h"

namespace bv {

class MapSegment;

/// Where the middle of a figure's bottom edge goes.
struct Stand {
    float x;
    float lift = 0;  // above the ground there; over a gap, above the ground before it
};

/// Crystals on the way that the hero takes on a blade of that length. Angles are from upright.
struct Arc {
    float pivot, radius;
    int count = 5;
    float from = 20, to = 75;
};

/// Describes one block of a level. It begins at (0, 0), on the ground of the block before it.
///
/// First tell the ground from left to right; then put things on it, by their x.
class Block {
public:
    explicit Block(Object& root);

    Block& Ground(float length);
    Block& Gap(float length);
    /// What follows is that much higher, or lower.
    Block& Step(float height);
    /// A bed of spikes, level with the ground.
    Block& Spikes(float length);
    /// Leaves out the zone that fails a hero who falls below this block.
    Block& Bottomless();

    Object& Root() const { return _root; }
    /// How far the ground has been told, and how high it is there.
    Vec3 End() const { return {_end, 0}; }
    /// The point on the ground at that x, or that much above it.
    Vec3 On(float x, float lift = 0) const;

    /// Gives the group.
    Object& Cubes(const Figure& figure, const Stand& stand);
    Block& Crystal(const Vec3& position);
    Block& CrystalArc(const Arc& arc);
    Block& CrystalRow(const Vec3& from, const Vec3& to, int count);
    Block& KeyPoint(const Vec2& position);
    /// A slab in the air, with its top at that height. The hero can stand on it, and a blade cannot grow through
    /// it.
    Object& Ledge(float fromX, float toX, float top);
    /// A spiked post on the ground, which breaks a blade that falls on it.
    Object& SpikedPost(float x, float height);

    /// Lays the ground that the map builder will not. It is called for every block, when its function has returned.
    void Complete(bool endsLevel);

private:
    struct Run {
        float from, to, y;
    };

    Object& _root;
    MapSegment& _segment;
    std::vector<Run> _runs{{0, 0, 0}};
    Vec2 _end;
    int _crystals = 0;
    bool _bottomless = false;
};

/// Fills an object with a figure's cubes.
void AddCubes(Object& group, const Figure& figure);

/// A block's id, which is what the table of levels calls it, and the function that describes it.
struct BlockRecipe {
    const char* id;
    void (*describe)(Block&);
};

Prefab BlockPrefab(std::string name, void (*describe)(Block&));
Prefab FinishPrefab(std::string name, void (*describe)(Block&));

}  // namespace bv
