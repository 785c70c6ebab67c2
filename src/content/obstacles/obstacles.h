#pragma once

#include "content/blocks/block.h"

// The set pieces that a block can have. Tell the block's ground first; they stand on it by their x.
namespace bv {

// Hazards. Each runs on a cycle, which begins after `phase` seconds.

/// Slams down on 12 of the road, and is harmless while it is up.
void AddPress(Block& block, float x, float phase = 0, float speed = 1);
/// Punches across the road, that high above it, and knocks the hero off. A blade jams it.
void AddRam(Block& block, float x, float lift = 0, float phase = 0);

// Ways over a gap.

/// A deck 26 long that shuttles between the gap's two edges.
void AddFerry(Block& block, float fromX, float toX, float phase = 0);
/// Picks up a hero who lands within 12 of `padX`, and flies him along an arc of crystals that rises by `rise`.
void AddRotor(Block& block, float padX, float toX, float rise);
/// Swallows a hero who lands within 12 of `fromX`, and drops him from above `toX`.
void AddPortals(Block& block, float fromX, float toX);
/// A button on the road, which brings a deck 28 long up from the depths to that place. Gives the car.
Object& AddElevator(Block& block, float buttonX, const Vec2& top);
/// Stands upright at the gap's near edge, and comes down when its gear is hit.
void AddDrawbridge(Block& block, float fromX, float toX);

// Side shows. Each stands beside the road, 52 past a fuse of cubes at x, and goes off when that is cut.
// Keep rams and presses away from there; cubes on the last 25 of the road before it would hide it.
// The fuse must stand level with the ground before it, or a blade comes to rest above its lowest cubes.

void AddAnvil(Block& block, float x);
void AddCauldron(Block& block, float x);
void AddFireworks(Block& block, float x);
void AddGasBottle(Block& block, float x);
void AddCannon(Block& block, float x);
/// Opens when its padlock, at x, is cut.
void AddCage(Block& block, float x);

// For the crystal rush.

void AddBigCrystal(Block& block, const Vec2& position);
/// A die on a column of crystals and cubes, which rolls and drops when they are all gone.
void AddDie(Block& block, float x, int height);
/// A deck that holds for nearly three seconds from the first touch. One who falls is revived at `refugeX`.
void AddCrumblingPlatform(Block& block, const Vec2& nearEdge, float length, float refugeX);
/// A ring of crystals over the road, and beside it a stone that flares when the last is taken.
void AddShrine(Block& block, float x);

}  // namespace bv
