/*
 * Models the bodies that can be worn, each as a function that adds its shapes to the mesh builder
 * it is given. A function starts with Body, which lays down the base colours and returns a Ball,
 * then paints details on that ball and adds solid parts around it. The front faces negative z, so
 * bow ties and claws have a negative z while wings, tails and tanks have a positive one. The
 * functions are private to the file and are reached through the table at the end.
 */
#include "content/models/wardrobe/figure.h"
#include "content/models/wardrobe/pieces.h"

namespace bv {
namespace {

using namespace figure;

void Jumper(MeshBuilder& m) {
    Ball body = Body(m, {kAmber, kAmber, kPeach, kLeather.Darker(0.2f)});
    body.Band(kMarine, -0.88f, -0.38f);
    Belt(body, kLeather, kGilt);
    Collar(m, kScarlet);
    m.Extrude(kScarlet, Petal(1.3f, 0.55f), 0.16f, {{0.5f, -0.45f, 0.8f}, {0, -45, -95}});
}

void Dungarees(MeshBuilder& m) {
    Body(m, {kCream, kCream, kPeach, kGilt})
        .Band(kTeal, -0.88f, -0.15f)
        .Paint(kTeal, Oblong({0.48f, 0.25f}), {0, 0})
        .PaintPair(kTeal, Oblong({0.1f, 0.25f}), {0.36f, 0.45f})
        .Spots(kAmber, {0.36f, 0.17f}, {0.09f, 0.09f})
        .Paint(kTeal.Darker(0.3f), Oblong({0.22f, 0.13f}), {0, -0.14f});
}

void Tuxedo(MeshBuilder& m) {
    Body(m, {kCoal, kCoal, kSnow, kInk})
        .Paint(kSnow, {{-0.5f, 0.5f}, {0, -0.62f}, {0.5f, 0.5f}}, {0, 0.1f})
        .Spot(kInk, {0, 0}, {0.06f, 0.06f})
        .Spot(kInk, {0, -0.2f}, {0.06f, 0.06f})
        .Spot(kRose, {0.66f, 0.12f}, {0.12f, 0.12f});
    // One wing of the bow is drawn and mirrored. It starts at x -0.05, just past the middle, so
    // the two wings overlap instead of leaving a slit.
    m.Mirrored([](MeshBuilder& half) {
        half.Extrude(kScarlet, {{-0.05f, 0}, {0.42f, -0.2f}, {0.42f, 0.2f}}, 0.16f, {{0, -0.66f, -1.06f}});
    });
    Blob(m, kScarlet.Darker(0.2f), {0, -0.66f, -1.12f}, Vec3(0.11f));
}

void Bee(MeshBuilder& m) {
    Body(m, {kGilt, kCoal, kGilt, kCoal})
        .Band(kCoal, -0.55f, -0.3f)
        .Band(kCoal, -0.04f, 0.22f)
        .Band(kCoal, 0.48f, 0.68f);
    Horn(m, kCoal, {{0, -1.3f, 0.85f}, {0, -1.45f, 1.6f}}, 0.25f);
    m.Mirrored([](MeshBuilder& half) {
        half.Extrude(Rgb(0xbfeeff), Petal(1.9f, 0.95f), 0.08f, {{0.3f, -0.75f, 0.85f}, {0, -12, -58}});
        half.Extrude(Rgb(0x92dcff), Petal(1.55f, 0.7f), 0.08f, {{0.3f, -0.9f, 0.95f}, {0, -12, -88}});
    });
}

void Tutu(MeshBuilder& m) {
    Body(m, {kRose, kPeach, kPeach, kRose}).Paint(kSnow, StarOutline(5, 0.27f, 0.13f), {0, 0.17f});
    // The darker layer sits lower and is turned by 22 degrees, about half of the 45 between
    // neighbours, so its petals fill the gaps of the lighter one.
    m.Around(8, [](MeshBuilder& frill) {
        frill.Extrude(kRose.Lighter(0.6f), Petal(1.15f, 1.05f), 0.08f, {{0, -1.15f, -0.65f}, {-108, 0, 0}});
        frill.Extrude(Rgb(0xe6459a), Petal(1.2f, 1.05f), 0.08f, {{0.24f, -1.27f, -0.58f}, {-116, -22, 0}});
    });
}

void Swimmer(MeshBuilder& m) {
    Body(m, {kSnow, kPeach, kPeach, kTeal})
        .Band(kCobalt, 0.1f, 0.28f)
        .Band(kCobalt, 0.46f, 0.62f)
        .Band(kCobalt, -0.88f, -0.4f);
    // Eight arcs of 45 degrees close the ring. Their number must stay even, or two arcs of one
    // colour would meet where the ring closes.
    for (int i = 0; i < 8; ++i)
        Hoop(m, i % 2 ? kSnow : kScarlet, 1.25f, 0.32f, {{0, -1.35f, 0}, {0, 45.f * i + 22, 0}}, 45);
}

void Skeleton(MeshBuilder& m) {
    Ball body = Body(m, {kInk, kInk, kSnow, kSnow});
    body.Paint(kSnow, Oblong({0.07f, 0.48f}), {0, 0.08f}).Spots(kSnow, {0.22f, -0.54f}, {0.24f, 0.13f}, 25);
    // The ribs get shorter towards the waist: 0.34 at y 0.4, 0.313 at 0.13 and 0.286 at -0.14.
    for (const float y : {0.4f, 0.13f, -0.14f}) body.Spots(kSnow, {0.38f, y}, {0.3f + y * 0.1f, 0.07f}, -10);
    m.Mirrored([](MeshBuilder& half) {
        half.Sides(5).Rod(kSnow, {0.85f, -0.66f, -0.34f}, {1.22f, -0.9f, -0.42f}, 0.08f);
    });
}

void Dinosaur(MeshBuilder& m) {
    constexpr Color hide = Rgb(0x2fbf71);
    Ball body = Body(m, {hide, hide, hide.Darker(0.15f), hide.Darker(0.15f)});
    body.Spot(Rgb(0xf4f0a0), {0, -0.05f}, {0.6f, 0.62f});
    for (const float y : {-0.3f, -0.03f, 0.24f}) body.Spot(Rgb(0xd2c25e), {0, y}, {0.44f, 0.03f});
    Horn(m, hide, {{0, -1.3f, 0.6f}, {-0.9f, -1.55f, 1.3f}, {-1.75f, -1.2f, 1.4f}, {-2.05f, -0.3f, 1.3f}}, 0.58f);
    // The roots follow the curve of the tail by hand, so they have to be moved along with its
    // points.
    for (const Vec3& root : {Vec3(0, -0.8f, 0.95f), Vec3(-0.8f, -1.15f, 1.3f), Vec3(-1.4f, -1.1f, 1.4f)}) {
        Horn(m, kAmber, {root, root + Vec3(0, 0.6f, 0.2f)}, 0.24f);
    }
    for (const float x : {-0.85f, -0.58f, 0.58f, 0.85f})
        Horn(m, kSnow, {{x, -1.87f, -0.65f}, {x * 1.1f, -1.95f, -1.05f}}, 0.12f);
}

void Jetpack(MeshBuilder& m) {
    Ball body = Body(m, {kViolet, kSilver, kViolet, kIron});
    body.Spot(kSilver, {0, 0.1f}, {0.34f, 0.32f}).Spot(Glowing(kSky), {0, 0.1f}, {0.22f, 0.21f});
    Belt(body, kCoal, kGilt);
    m.Mirrored([](MeshBuilder& half) {
        // Measured from their middles, the parts meet end to end: the tank spans y -1.2 to -0.1,
        // the nose cone starts at -0.1, and the flame, turned over to point down, starts at about
        // -1.2.
        half.Sides(10).Cylinder(kSilver, 0.42f, 1.1f, {{1.05f, -0.65f, 0.95f}});
        half.Cone(kScarlet, 0.44f, 0.6f, {{1.05f, 0.2f, 0.95f}});
        half.Cone(Glowing(kAmber), 0.34f, 0.75f, {{1.05f, -1.57f, 0.95f}, {180, 0, 0}});
        half.Extrude(kScarlet, {{0, 0.6f}, {0, -0.2f}, {0.55f, -0.45f}, {0.55f, 0}}, 0.1f, {{1.42f, -0.8f, 0.95f}});
    });
}

}  // namespace

std::span<const Piece> Bodies() {
    // The table is static because the span only points to it and must stay valid after the return.
    static constexpr Piece kBodies[] = {{"Jumper", Jumper},     {"Dungarees", Dungarees}, {"Tuxedo", Tuxedo},
                                        {"Bee", Bee},           {"Tutu", Tutu},           {"Swimmer", Swimmer},
                                        {"Skeleton", Skeleton}, {"Dinosaur", Dinosaur},   {"Jetpack", Jetpack}};
    return kBodies;
}

}  // namespace bv
