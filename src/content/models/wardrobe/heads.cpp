/*
 * Models the heads, each in a function that adds its parts to the given builder. Apart from the
 * robot they start from the shared skull, paint the flat features on it in coats, and then add
 * ears, noses and other solid parts. Paint chained on one Ball is stacked in the order of the
 * calls, so eyes and mouths are written from the bottom layer up. Heads() hands the functions out
 * as a table of pieces.
 */
#include "content/models/wardrobe/figure.h"
#include "content/models/wardrobe/pieces.h"

namespace bv {
namespace {

using namespace figure;

void PointedEars(MeshBuilder& m, Color fur, Color inside, float length) {
    m.Mirrored([&](MeshBuilder& half) {
        const At at{{0.98f, 1.3f, -0.1f}, {0, 0, -36}};
        half.Extrude(fur, {{-0.52f, 0}, {0.52f, 0}, {0, length}}, 0.44f, at, 0.1f);
        // Shares the turn of the outer ear and is only shifted along z, so the two stay parallel.
        // Just the height follows length: 1.3 puts this tip at about 0.94.
        half.Extrude(inside, {{-0.25f, 0.2f}, {0.25f, 0.2f}, {0, length * 0.72f}}, 0.1f,
                     {at.position - kForward * 0.2f, at.turn});
    });
}

void Kid(MeshBuilder& m) {
    constexpr Color hair = Rgb(0x6b3418);
    Person(m, kPeach).Cheeks().Smile();
    Hair(m, hair);
    // The outer tufts lie further back and turn away, following the skull: x = 0.55 gives z =
    // -1.08 and a turn of about 25 degrees.
    for (const float x : {-0.55f, 0.f, 0.55f})
        Blob(m, hair, {x, 1.2f, -1.2f + x * x * 0.4f}, {0.38f, 0.22f, 0.16f}, {25, -x * 45, 22});
}

void Fox(MeshBuilder& m) {
    constexpr Color fur = Rgb(0xff7a1c);
    // Each cream patch reaches about 0.67 sideways from 0.56, past the middle, so the pair merges.
    // Both lie at one height, which does not show as they share a colour.
    Head(m, fur).Spots(kCream, {0.56f, -0.56f}, {0.7f, 0.42f}, 22).Eyes(kInk, 0);
    PointedEars(m, fur, kInk, 1.3f);
    m.Mirrored([](MeshBuilder& half) { Horn(half, kCream, {{1.05f, 0.2f, -0.35f}, {1.9f, 0, -0.3f}}, 0.42f); });
    Blob(m, kCream, {0, 0.14f, -1.35f}, {0.42f, 0.3f, 0.45f});
    Blob(m, kInk, {0, 0.27f, -1.76f}, {0.18f, 0.13f, 0.13f});
}

void Panda(MeshBuilder& m) {
    // Patch, white and pupil have to come in this order: their lifts are 0.025, 0.039 and 0.053,
    // so each lies on the one before.
    Head(m, kSnow)
        .Spots(kCoal, {0.58f, -0.1f}, {0.33f, 0.44f}, 28)
        .Spots(kSnow, {0.53f, -0.04f}, {0.16f, 0.19f})
        .Spots(kInk, {0.51f, -0.05f}, {0.1f, 0.12f})
        .Smile(0.2f, -0.7f);
    for (const float x : {-1.2f, 1.2f}) Blob(m, kCoal, {x, 1.55f, 0}, {0.52f, 0.52f, 0.3f});
    Blob(m, kInk, {0, 0.22f, -1.4f}, {0.21f, 0.14f, 0.14f});
}

void Frog(MeshBuilder& m) {
    // The rose spot follows Smile because it lies within the mouth, which runs from about -0.25
    // down to -0.77.
    Head(m, kLeaf)
        .Spot(Rgb(0xd9f58c), {0, -0.72f}, {0.95f, 0.42f})
        .Smile(0.62f, -0.4f)
        .Spot(kRose, {0, -0.63f}, {0.26f, 0.11f})
        .Spots(kBlush, {0.98f, -0.2f}, {0.17f, 0.14f});
    for (const float x : {-0.75f, 0.75f}) {
        // Each eye is a ball with a lift of its own. The pupils shift 0.045 towards the middle,
        // while the highlights sit on the same side in both.
        Ball(m, {x, 1.2f, -0.95f}, 0.56f, 0.56f)
            .Fill(kLeaf)
            .Spot(kSnow, {}, {0.42f, 0.42f})
            .Spot(kInk, {-x * 0.06f, -0.02f}, {0.22f, 0.26f})
            .Spot(kSnow, {-0.1f, 0.1f}, {0.07f, 0.07f});
    }
}

void Cat(MeshBuilder& m) {
    constexpr Color fur = Rgb(0x7f8cb8);
    // Kept in a variable so that the loop below goes on from the lift reached here.
    Ball head = Head(m, fur);
    head.Spots(kSnow, {0.2f, -0.55f}, {0.3f, 0.24f})
        .Spots(Rgb(0xd4f542), {0.55f, -0.02f}, {0.29f, 0.3f})
        .Spots(kInk, {0.54f, -0.02f}, {0.12f, 0.25f});
    for (const float x : {-0.32f, 0.f, 0.32f})
        head.Paint(fur.Darker(0.4f), {{-0.1f, 0.2f}, {0, -0.3f}, {0.1f, 0.2f}}, {x, 0.75f});
    PointedEars(m, fur, kRose, 1.05f);
    Blob(m, kRose, {0, 0.27f, -1.45f}, {0.16f, 0.11f, 0.1f});
    m.Mirrored([](MeshBuilder& half) {
        // The roots lie a fifth as far apart as the tips, which fans the whiskers out: the top one
        // climbs from 0.184 to 0.42.
        for (const float y : {-0.22f, 0.1f, 0.42f})
            half.Sides(4).Rod(kSnow, {0.6f, 0.1f + y * 0.2f, -1.3f}, {1.75f, y, -1.05f}, 0.04f);
    });
}

void Robot(MeshBuilder& m) {
    constexpr Color shell = Rgb(0x58b7f0), glow = Glowing(Rgb(0x6dffd8));
    // With no skull beneath, depth alone orders the layers: the shell's front is at z = -1.1, the
    // screen's at -1.17 and the lights' at -1.21.
    m.Box(shell, {2.6f, 2.1f, 2.2f}, {{0, 0.5f, 0}}, 0.45f)
        .Box(kInk, {2, 1.35f, 0.3f}, {{0, 0.45f, -1.02f}}, 0.14f);
    m.Sides(12).Dome(kSilver, 0.9f, {{0, 1.5f, 0}, {}, {1, 0.4f, 1}});
    m.Box(glow, {0.7f, 0.12f, 0.1f}, {{0, 0.05f, -1.16f}});
    m.Mirrored([&](MeshBuilder& half) {
        half.Box(glow, {0.36f, 0.5f, 0.1f}, {{0.5f, 0.62f, -1.16f}})
            .Box(glow, {0.13f, 0.16f, 0.1f}, {{0.38f, 0.14f, -1.16f}});
        half.Sides(10).Cylinder(kAmber, 0.45f, 0.34f, {{1.42f, 0.5f, 0}, {0, 0, 90}});
        half.Sides(5).Rod(kIron, {1.5f, 0.8f, 0}, {1.7f, 1.6f, 0}, 0.06f);
        Blob(half, kScarlet, {1.72f, 1.7f, 0}, Vec3(0.19f));
    });
}

void Pig(MeshBuilder& m) {
    constexpr Color skin = Rgb(0xffa3bd);
    Head(m, skin).Eyes(kInk, 0.12f).Cheeks(kRose);
    PointedEars(m, skin.Darker(0.08f), kRose, 0.85f);
    // The quarter turn points the cylinder at the viewer, so 0.74 flattens its height. Its front
    // is at -1.65, where the nostrils are centred.
    m.Sides(14).Cylinder(Rgb(0xff7aa2), 0.52f, 0.5f, {{0, 0.18f, -1.4f}, {90, 0, 0}, {1, 1, 0.74f}});
    for (const float x : {-0.19f, 0.19f}) Blob(m, Rgb(0x96264e), {x, 0.18f, -1.65f}, {0.09f, 0.16f, 0.04f});
}

void Cyclops(MeshBuilder& m) {
    // The eye is painted from the white inwards. The teeth need the mouth beneath them, and their
    // tops at -0.59 are level with its corners.
    Head(m, Rgb(0xa35cf5))
        .Spot(kSnow, {0, 0.08f}, {0.6f, 0.54f})
        .Spot(kTeal, {0, 0.05f}, {0.34f, 0.34f})
        .Spot(kInk, {0, 0.05f}, {0.19f, 0.19f})
        .Spot(kSnow, {-0.12f, 0.18f}, {0.09f, 0.09f})
        .Smile(0.45f, -0.7f, kInk)
        .PaintPair(kSnow, {{-0.1f, 0.07f}, {0, -0.14f}, {0.1f, 0.07f}}, {0.22f, -0.66f});
    m.Mirrored([](MeshBuilder& half) {
        Horn(half, kGilt, {{1.1f, 1.05f, 0}, {1.68f, 1.25f, 0}, {1.85f, 1.95f, 0}}, 0.33f);
    });
}

void Chick(MeshBuilder& m) {
    constexpr Color down = Rgb(0xffdd2e);
    Head(m, down).Eyes(kInk, 0).Cheeks(Rgb(0xffa14a));
    m.Sides(8).Cone(kAmber, 0.42f, 0.7f, {{0, 0.27f, -1.65f}, {-90, 0, 0}, {1, 1, 0.55f}});
    // Tilted 22 degrees further down than the upper half, so the beak stands open.
    m.Cone(kAmber.Darker(0.2f), 0.32f, 0.5f, {{0, 0.02f, -1.5f}, {-112, 0, 0}, {1, 1, 0.5f}});
    // The petals are rooted at y = 1.75, inside the skull, whose top is at 1.92.
    for (const float lean : {-35.f, 0.f, 35.f})
        m.Extrude(down.Darker(0.06f), Petal(0.6f, 0.3f), 0.2f, {{0, 1.75f, 0}, {0, 0, lean}});
}

}  // namespace

std::span<const Piece> Heads() {
    static constexpr Piece kHeads[] = {{"Kid", Kid},   {"Fox", Fox},         {"Panda", Panda},
                                       {"Frog", Frog}, {"Cat", Cat},         {"Robot", Robot},
                                       {"Pig", Pig},   {"Cyclops", Cyclops}, {"Chick", Chick}};
    return kHeads;
}

}  // namespace bv
