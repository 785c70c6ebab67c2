/*
 * Models the hats, each in a function that adds its parts to the given builder, already in place
 * above the wearer's skull. Parts that repeat round a hat are modelled once at the front, where z
 * is negative, and spread by Around, while pairs go through Mirrored. Hats() hands the functions
 * out as a table of pieces.
 */
#include "content/models/wardrobe/figure.h"
#include "content/models/wardrobe/pieces.h"

namespace bv {
namespace {

using namespace figure;

void Cap(MeshBuilder& m) {
    m.Sides(16).Dome(kScarlet, 1.42f, {{0, 1.2f, 0}, {}, {1, 0.82f, 1}});
    m.Dome(kGilt, 1.1f, {{0, 1.22f, -1.15f}, {10, 0, 0}, {1.05f, 0.18f, 1}});
    // A Ball without Fill adds nothing but its paint. This one has the shape of the dome, as 1.42
    // * 0.82 is about 1.165, so the emblem lies on it.
    Ball(m, {0, 1.2f, 0}, 1.42f, 1.165f).Paint(kCream, StarOutline(2, 0.32f, 0.3f), {0, 0.6f});
    Blob(m, kGilt, {0, 2.38f, 0}, {0.19f, 0.15f, 0.19f});
}

void TopHat(MeshBuilder& m) {
    m.Sides(16).Lathe(
        kCoal, {{0, 1.4f}, {1.4f, 1.4f}, {1.8f, 1.55f}, {1.78f, 1.68f}, {1.05f, 1.58f}, {1.22f, 3.3f}, {0, 3.34f}});
    m.Cone(kScarlet, 1.11f, 0.48f, {{0, 1.86f, 0}}, 1.16f);
    m.Box(kSnow, {0.55f, 0.85f, 0.06f}, {{0.55f, 2.35f, -1.08f}, {0, -26, -12}});
    m.Extrude(kScarlet, StarOutline(2, 0.24f, 0.16f), 0.12f, {{0.57f, 2.42f, -1.08f}, {0, -26, -12}});
}

void Crown(MeshBuilder& m) {
    m.Sides(16).Dome(Rgb(0xd0204c), 1.1f, {{0, 1.7f, 0}, {}, {1, 0.85f, 1}});
    m.Cone(kGilt, 1.18f, 0.65f, {{0, 1.85f, 0}}, 1.28f);
    Hoop(m, kSnow, 1.18f, 0.22f, {{0, 1.48f, 0}});
    m.Around(5, [](MeshBuilder& point) {
        point.Extrude(kGilt, {{-0.68f, 0}, {0.68f, 0}, {0, 0.9f}}, 0.16f, {{0, 2.1f, -1.12f}, {-16, 0, 0}});
        // Sits on the tip of the point, which leans out by 16 degrees: 2.1 + 0.9 cos 16 is about
        // 2.97, and 1.12 + 0.9 sin 16 about 1.37.
        Blob(point, kGilt.Lighter(0.4f), {0, 2.98f, -1.38f}, Vec3(0.18f));
        point.Extrude(kCobalt, StarOutline(2, 0.27f, 0.2f), 0.2f, {{0, 2.02f, -1.26f}, {-10, 0, 0}});
    });
}

void Cowboy(MeshBuilder& m) {
    constexpr Color felt = Rgb(0xc47a36);
    m.Sides(16).Lathe(felt, {{1.25f, 1.4f}, {1.12f, 2.3f}, {0.9f, 2.72f}, {0.55f, 2.75f}, {0, 2.5f}});
    m.Cone(kLeather.Darker(0.3f), 1.28f, 0.34f, {{0, 1.68f, 0}}, 1.23f);
    m.Extrude(kGilt, StarOutline(5, 0.36f, 0.17f), 0.12f, {{0, 1.85f, -1.28f}, {6, 0, 0}});
    // The brim curls up at the sides.
    Mesh brim =
        *MeshBuilder()
             .Sides(20)
             .Lathe(felt.Lighter(0.12f),
                    {{0, 0}, {1.2f, 0}, {1.7f, 0}, {2.15f, 0}, {2.15f, 0.13f}, {1.7f, 0.13f}, {1.2f, 0.13f}})
             .Build();
    // Only vertices can bend, hence the extra rings at 1.2 and 1.7 in the profile. The absolute
    // value lifts both sides alike, by about 0.12 at 1.2 and 0.7 at 2.15, and leaves front and
    // back level.
    for (Vertex& vertex : brim.vertices) vertex.position.y += 0.07f * std::pow(std::abs(vertex.position.x), 3.f);
    m.Add(brim, {{0, 1.32f, 0}, {}, {1, 1, 0.9f}});
}

void Viking(MeshBuilder& m) {
    m.Sides(16).Dome(kSilver.Darker(0.12f), 1.38f, {{0, 1.3f, 0}, {}, {1, 0.88f, 1}});
    Hoop(m, Rgb(0xc9822e), 1.32f, 0.2f, {{0, 1.34f, 0}});
    // Half a hoop, stood upright over the helmet. Its scale of 0.88 becomes its height and matches
    // the flattening of the dome.
    Hoop(m, Rgb(0xc9822e), 1.3f, 0.15f, {{0, 1.3f, 0}, {-90, 90, 0}, {1, 1, 0.88f}}, 180);
    m.Mirrored([](MeshBuilder& half) {
        // The path starts inside the helmet, to sink the open root of the horn.
        Horn(half, kCream, {{1.1f, 1.8f, 0}, {1.75f, 2.05f, 0}, {2.05f, 2.6f, 0}, {1.85f, 3.3f, 0}}, 0.44f);
        Blob(half, kGilt, {0.75f, 1.35f, -1.3f}, Vec3(0.12f));
    });
}

void Wizard(MeshBuilder& m) {
    m.Sides(16).Lathe(kViolet,
                      {{0, 1.35f}, {2.05f, 1.25f}, {2.05f, 1.36f}, {1.25f, 1.58f}, {0.55f, 2.9f}, {0, 2.95f}});
    // Starts below the cut top of the cone, where that is still about 0.66 in radius, so the open
    // root of 0.64 stays inside it.
    Horn(m, kViolet, {{0, 2.7f, 0}, {0.05f, 3, 0}, {0.35f, 3.3f, 0}, {0.8f, 3.4f, 0}, {1.2f, 3.3f, 0}}, 0.64f);
    m.Cone(kGilt, 1.3f, 0.28f, {{0, 1.7f, 0}}, 1.15f);
    m.Extrude(kGilt, StarOutline(5, 0.36f, 0.17f), 0.14f, {{1.25f, 3.12f, 0}});
    m.Around(4, [](MeshBuilder& side) {
        // The cone narrows by 0.7 over a height of 1.32, a slope of about 28 degrees, so the stars
        // lie along it.
        side.Extrude(kGilt.Lighter(0.4f), StarOutline(5, 0.32f, 0.14f), 0.1f, {{0, 2.3f, -0.87f}, {28, 0, 0}});
    });
}

void Chef(MeshBuilder& m) {
    m.Sides(16).Cone(kSnow.Darker(0.05f), 1.22f, 1, {{0, 1.9f, 0}}, 1.12f);
    m.Cylinder(kCobalt, 1.26f, 0.26f, {{0, 1.5f, 0}});
    m.Around(5, [](MeshBuilder& puff) { Blob(puff, kSnow, {0, 2.65f, -0.85f}, {0.8f, 0.64f, 0.75f}); });
    Blob(m, kSnow, {0, 2.95f, 0}, {0.9f, 0.55f, 0.9f});
}

void Propeller(MeshBuilder& m) {
    const Color panels[] = {kCobalt, kGilt, kScarlet, kLeaf, kGilt, kScarlet};
    float turn = 0;
    for (const Color& color : panels) {
        // turn grows before it is used, from 60 to 360, so six panels of 60 degrees close the
        // circle.
        m.Sides(18).Lathe(color, {{0, 1.25f}, {1.4f, 1.25f}, {1.3f, 1.68f}, {1, 2.05f}, {0.55f, 2.28f}, {0, 2.36f}},
                          {.turn = {0, turn += 60, 0}}, 60);
    }
    m.Sides(12).Dome(kLeaf, 0.9f, {{0, 1.26f, -1.1f}, {6, 0, 0}, {1.1f, 0.16f, 0.85f}});
    m.Sides(6).Cylinder(kIron, 0.09f, 0.7f, {{0, 2.6f, 0}});
    Blob(m, kGilt, {0, 3, 0}, Vec3(0.22f));
    Blob(m, kScarlet, {0.85f, 3, 0}, {0.75f, 0.08f, 0.32f}, {-35, 0, 0});
    Blob(m, kSky, {-0.85f, 3, 0}, {0.75f, 0.08f, 0.32f}, {-35, 0, 0});
}

void Toadstool(MeshBuilder& m) {
    constexpr Color pink = Rgb(0xff4f8b);
    m.Sides(18).Dome(pink, 1.95f, {{0, 1.5f, 0}, {}, {1, 0.74f, 1}});
    m.Lathe(kCream, {{0, 1.25f}, {1.5f, 1.25f}, {1.95f, 1.5f}});
    m.Around(5, [](MeshBuilder& side) {
        // The height is that of the dome, 1.95 * 0.74 = 1.443, so the spots fit it. They have to
        // stay above the ball's centre, because the dome is only its upper half.
        Ball(side, {0, 1.5f, 0}, 1.95f, 1.443f)
            .Spot(kSnow, {0, 0.52f}, {0.42f, 0.3f})
            .Spot(kSnow, {0.62f, 1.1f}, {0.24f, 0.11f});
    });
}

}  // namespace

std::span<const Piece> Hats() {
    // Static, because the span only points at the table and Piece::Shape keeps meshes by the
    // address of the piece.
    static constexpr Piece kHats[] = {{"Cap", Cap},       {"TopHat", TopHat},       {"Crown", Crown},
                                      {"Cowboy", Cowboy}, {"Viking", Viking},       {"Wizard", Wizard},
                                      {"Chef", Chef},     {"Propeller", Propeller}, {"Toadstool", Toadstool}};
    return kHats;
}

}  // namespace bv
