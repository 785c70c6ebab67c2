#pragma once

#include <vector>

#include "engine/render/mesh.h"

// What the hero and his clothes are modelled with. All heads share one skull and all bodies one trunk, so that any
// hat, head and body go together.
namespace bv::figure {

inline constexpr Color kInk = Rgb(0x27203a), kCoal = Rgb(0x383a4e), kSnow = Rgb(0xfdfdff), kCream = Rgb(0xfff1d6);
inline constexpr Color kPeach = Rgb(0xffc896), kTan = Rgb(0xe8a268), kCocoa = Rgb(0xa8683f), kBlush = Rgb(0xff8f86);
inline constexpr Color kScarlet = Rgb(0xf5362f), kAmber = Rgb(0xff8a14), kGilt = Rgb(0xffcb24);
inline constexpr Color kLeaf = Rgb(0x4cc43f), kTeal = Rgb(0x14c4b8), kSky = Rgb(0x5fd4ff), kCobalt = Rgb(0x2b74f0);
inline constexpr Color kMarine = Rgb(0x24377e), kViolet = Rgb(0x8a45e6), kRose = Rgb(0xff6fae);
inline constexpr Color kSilver = Rgb(0xcdd9ea), kIron = Rgb(0x7e8ca8), kLeather = Rgb(0x7a4524);

/// Brighter than paint can be, so that it seems to shine in any light.
constexpr Color Glowing(Color color) {
    return (color * 1.2f).WithAlpha(1);
}

using Outline = std::vector<Vec2>;

Outline Oval(const Vec2& radii, float turnDegrees = 0);
Outline Oblong(const Vec2& halfSize);
/// Pointed at both ends, from the origin up to that length.
Outline Petal(float length, float width);

/// A ball that is painted on. Places are as seen from the front, from its centre; later paint covers earlier.
class Ball {
public:
    Ball(MeshBuilder& mesh, const Vec3& centre, float radius, float halfHeight)
        : _mesh(mesh), _centre(centre), _radius(radius), _halfHeight(halfHeight) {}

    Ball& Fill(Color color);
    /// A layer right round it between two heights, or only that many degrees round its back.
    Ball& Band(Color color, float fromY, float toY, float thickness = 0.04f, float arcDegrees = 360);
    /// The outline must be wholly in sight from its own origin.
    Ball& Paint(Color color, const Outline& outline, const Vec2& place);
    /// The same, and its mirror image on the other side.
    Ball& PaintPair(Color color, const Outline& outline, const Vec2& place);
    Ball& Spot(Color color, const Vec2& place, const Vec2& radii) { return Paint(color, Oval(radii), place); }
    Ball& Spots(Color color, const Vec2& place, const Vec2& radii, float turnDegrees = 0) {
        return PaintPair(color, Oval(radii, turnDegrees), place);
    }
    /// Lets the next paint lie on a band of that thickness.
    Ball& Raise(float thickness);

    Ball& Eyes(Color color = kInk, float y = -0.1f);
    /// Positive degrees frown.
    Ball& Brows(Color color, float degrees) { return Spots(color, {0.52f, 0.3f}, {0.27f, 0.07f}, degrees); }
    Ball& Cheeks(Color color = kBlush) { return Spots(color, {0.88f, -0.45f}, {0.19f, 0.13f}); }
    Ball& Smile(float halfWidth = 0.27f, float y = -0.55f, Color color = Rgb(0x8c2230));

private:
    void AddPatch(Color color, const Outline& outline, const Vec2& place, float side);

    MeshBuilder& _mesh;
    Vec3 _centre;
    float _radius, _halfHeight;
    float _lift = 0.025f;
};

/// The skull, without and with its skin. Hats sit on it from about y = 1.3.
Ball Skull(MeshBuilder& m);
Ball Head(MeshBuilder& m, Color skin);
/// A head with ears, a nose and eyes.
Ball Person(MeshBuilder& m, Color skin);
/// On top of the skull and down its back.
void Hair(MeshBuilder& m, Color color);

struct Dress {
    Color trunk, sleeves, hands, feet;
};

/// The trunk, with arms, hands and feet.
Ball Body(MeshBuilder& m, const Dress& dress);
void Belt(Ball& body, Color strap, Color buckle);
void Collar(MeshBuilder& m, Color color);
void Cape(MeshBuilder& m, Color outside, Color lining);

/// A small ball of few sides, with a radius for each axis.
void Blob(MeshBuilder& m, Color color, const Vec3& place, const Vec3& radii, const Vec3& turn = {});
/// A hoop that lies flat; far cheaper than a torus.
void Hoop(MeshBuilder& m, Color color, float radius, float tubeRadius, const At& at, float arcDegrees = 360);
/// A tube along the path, which tapers to a point. Its root is open.
void Horn(MeshBuilder& m, Color color, const std::vector<Vec3>& path, float radius);

}  // namespace bv::figure
