#pragma once

#include "engine/render/particles.h"
#include "engine/scene/prefab.h"

// The things that every level is made of.
namespace bv {

class Diamond;

inline constexpr float kCubeSize = 2, kCubeDepth = 2.6f;
inline constexpr float kRoadWidth = 16;
/// The yaw of something flat that is to face the following camera.
inline constexpr float kTowardCamera = 52;

// What can be cut is saturated, and red with spikes always means danger.
namespace palette {
inline constexpr Color kRed = Rgb(0xff4d5e), kOrange = Rgb(0xff9024), kYellow = Rgb(0xffd829),
                       kGreen = Rgb(0x4cd63f);
inline constexpr Color kTeal = Rgb(0x19d3c5), kBlue = Rgb(0x2e9bff), kViolet = Rgb(0x9b5cff), kPink = Rgb(0xff6fc0);
inline constexpr Color kBrown = Rgb(0xb06f3c), kDark = Rgb(0x38406b), kSteel = Rgb(0xb9c5dc), kGold = Rgb(0xffc226);
inline constexpr Color kDanger = Rgb(0xf2263c);
}  // namespace palette

/// Makes the object a cuttable cube.
void MakeCube(Object& cube);
Diamond& MakeCrystal(Object& crystal);
const MeshRef& CrystalMesh();
Prefab KeyPrefab();
Prefab GroundPrefab();

/// An unseen box. What is left "Untagged" passes for a floor at any distance, so everything needs a tag.
Object& AddTrigger(Object& parent, std::string name, std::string tag, const Vec3& centre, const Vec3& size);
/// A bevelled box that is seen and solid.
Object& AddSolid(Object& parent, std::string name, std::string tag, const Vec3& centre, const Vec3& size,
                 Color color);
/// A red box with spikes on top: it breaks the blade, and the hero may not touch it.
Object& AddSpikedBox(Object& parent, const Vec3& topCentre, const Vec3& size);

ParticleSystem& AddParticles(Object& parent, std::string name, ParticleStyle style, const Vec3& position = {});
namespace effects {
ParticleStyle Confetti();
ParticleStyle Sparkles(Color color);
ParticleStyle Dust(Color color = kWhite);
}  // namespace effects

}  // namespace bv
