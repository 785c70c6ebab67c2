#pragma once

#include "content/finishes/aimed_finishes.h"

// The finishes that end with a drop into something, and what they are made with.
namespace bv {

/// Rafts that slide across a pool; the farther the raft reached, the more is in the chest.
void RaftFinish(Block& block);
/// A well with ever smaller rings in it; the nearer its middle the hero drops in, the more he passes through.
void WellFinish(Block& block);
/// Spring pads, each of which sends the hero on a ball to the cup of its colour.
void BallFinish(Block& block);

namespace plunge {

/// A trigger that only the hero sets off: the blade may swing far from where he will end.
Object& AddHeroTrigger(Object& parent, std::string name, const Vec3& centre, const Vec3& size);
/// Arches from the middle of the near edge of a top down to the world's floor.
void AddArches(Object& parent, const Vec3& start, float length);
/// A number in the air that faces the camera.
TextMesh& AddNumber(Object& parent, std::string text, const Vec3& position, float size, Color color);

AudioClip Splash();
AudioClip Boing();
AudioClip Fall();

}  // namespace plunge
}  // namespace bv
