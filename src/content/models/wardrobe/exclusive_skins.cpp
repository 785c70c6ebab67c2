/*
 * Models whole characters, head and body together, each as a function that adds its shapes to one
 * mesh builder. Head and Body return a Ball, on which faces and clothes are painted in chained
 * calls; hats, hair and gear are then added as solid shapes at fixed places around it. Since these
 * places are plain numbers, a part that is moved or resized has to be matched by those that touch
 * it. Where shapes overlap, a small difference in depth, radius or height decides which one is
 * seen. The face looks towards negative z.
 */
#include "content/models/wardrobe/figure.h"
#include "content/models/wardrobe/pieces.h"

namespace bv {
namespace {

using namespace figure;

// Shapes shared by several outfits. They are drawn around their own origin, and the caller's place
// moves them: at y 0.15 the tie reaches from 0.45 down to -0.17.
const Outline kShirtFront{{-0.42f, 0.45f}, {0, -0.5f}, {0.42f, 0.45f}};
const Outline kTie{{0, 0.3f}, {-0.12f, -0.15f}, {0, -0.32f}, {0.12f, -0.15f}};

void Sunglasses(Ball& head, Color lens) {
    head.Raise(0.03f).Paint(kInk, Oblong({1.15f, 0.05f}), {0, 0.1f});
    // A lens spans x 0.12 to 0.96 once it is placed, so the pair leaves a gap of 0.24 over the
    // nose, which the dark bar at y 0.1 bridges.
    head.PaintPair(
        lens, {{-0.4f, 0.24f}, {-0.34f, -0.15f}, {-0.12f, -0.32f}, {0.2f, -0.32f}, {0.4f, -0.12f}, {0.44f, 0.24f}},
        {0.52f, -0.08f});
    head.Spots(kSnow, {0.66f, -0.03f}, {0.14f, 0.035f}, 50);
}

void Moustache(Ball& head, Color color) {
    // The spots are wider (0.32) than their distance from the middle (0.27), so the two halves
    // meet under the nose.
    head.Spots(color, {0.27f, -0.53f}, {0.32f, 0.12f}, -14);
}

void Shoulders(MeshBuilder& m, Color color) {
    m.Mirrored([&](MeshBuilder& half) {
        half.Sides(10).Dome(color, 0.5f, {{1.02f, -0.72f, -0.05f}, {0, 0, -32}});
    });
}

void Quiffo(MeshBuilder& m) {
    constexpr Color hair = Rgb(0x2f4fd8);
    Person(m, kPeach).Brows(kMarine, -8).Smile(0.36f, -0.57f, kSnow).Spots(hair, {1.2f, 0.2f}, {0.12f, 0.45f});
    Hair(m, hair);
    // Each lock rolls out over the brow, up, and back along the crown.
    for (const float x : {-0.62f, 0.f, 0.62f}) {
        // The middle lock is taller and lighter than its neighbours. The rise is left out of the
        // first and last points, so all three locks leave and rejoin the head at the same heights.
        const float rise = x == 0 ? 0.25f : 0;
        Horn(m, hair.Lighter(rise + 0.08f),
             {{x, 1.3f, -0.5f},
              {x, 1.7f, -1.25f},
              {x + 0.1f, 2.3f + rise, -1.6f},
              {x + 0.25f, 2.8f + rise, -1.1f},
              {x + 0.3f, 2.75f + rise, -0.2f},
              {x + 0.2f, 2.25f, 0.6f},
              {x, 1.6f, 1.1f}},
             0.62f);
    }
    // Fills the hollow under the locks, which would otherwise show between them.
    Blob(m, hair, {0.1f, 2.05f, -0.3f}, {0.9f, 0.7f, 1.1f});
    Ball body = Body(m, {kRose, kRose, kPeach, kSnow});
    body.Band(kCoal, -0.88f, -0.35f).Paint(kSnow, Oblong({0.28f, 0.42f}), {0, 0.15f});
    Belt(body, kInk, kGilt);
}

void Knight(MeshBuilder& m) {
    Ball helm = Head(m, kSilver);
    // The band stands 0.1 off the head, and Raise lifts what follows by the same amount. Without
    // it the slit and the eyes would lie beneath the metal.
    helm.Band(kIron, -0.85f, 0.42f, 0.1f)
        .Raise(0.1f)
        .Paint(kInk, Oblong({0.95f, 0.15f}), {0, 0.08f})
        .Spots(Glowing(kSky), {0.45f, 0.08f}, {0.15f, 0.09f});
    for (const float x : {0.17f, 0.5f}) helm.PaintPair(kInk, Oblong({0.055f, 0.18f}), {x, -0.45f});
    for (const float x : {-1.55f, 1.55f}) Blob(m, kGilt, {x, 0.6f, 0}, {0.14f, 0.3f, 0.3f});
    m.Sides(8).Cone(kGilt, 0.35f, 0.4f, {{0, 2.05f, 0}}, 0.2f);
    Blob(m, kScarlet, {0, 2.65f, 0.2f}, {0.45f, 0.62f, 0.7f});
    Horn(m, kScarlet, {{0, 2.8f, 0.4f}, {-0.3f, 2.65f, 1.3f}, {-0.6f, 1.7f, 1.9f}}, 0.5f);
    Body(m, {kCobalt, kSilver, kIron, kIron}).Paint(kGilt, StarOutline(4, 0.42f, 0.15f), {0, -0.1f});
    Shoulders(m, kSilver);
    const Outline shield{{-0.6f, 0.6f}, {-0.55f, -0.2f}, {0, -0.8f}, {0.55f, -0.2f}, {0.6f, 0.6f}};
    // The same outline is drawn twice. The red one is smaller, which leaves a gilt rim, and it is
    // thicker, 0.2 against 0.14, so that it comes out through the gilt instead of being hidden in
    // it.
    m.Extrude(kGilt, shield, 0.14f, {{1.35f, -1, -0.65f}, {0, -20, 0}});
    m.Extrude(kScarlet, shield, 0.2f, {{1.35f, -1, -0.65f}, {0, -20, 0}, {0.74f, 0.76f, 1}});
}

void Soldier(MeshBuilder& m) {
    constexpr Color olive = Rgb(0x6f8f3a), dark = Rgb(0x405826);
    Person(m, kTan)
        .Brows(kInk, 16)
        .Spots(dark, {0.8f, -0.48f}, {0.24f, 0.06f})
        .Spot(kLeather, {0, -0.65f}, {0.24f, 0.05f});
    m.Sides(16).Lathe(
        olive, {{0, 1.05f}, {1.78f, 1}, {1.6f, 1.25f}, {1.45f, 1.75f}, {1.05f, 2.15f}, {0.55f, 2.36f}, {0, 2.42f}});
    // This ball is not filled; it only gives the patches and the star a curved surface to be
    // painted on. Its top, 1.15 + 1.28 = 2.43, lies just above the helmet's 2.42, so change the
    // two together.
    Ball(m, {0, 1.15f, 0}, 1.63f, 1.28f)
        .Spots(dark, {0.92f, 0.5f}, {0.32f, 0.18f}, -30)
        .Paint(kSnow, StarOutline(5, 0.38f, 0.16f), {0, 0.52f});
    Ball body = Body(m, {olive, olive, kTan, kInk});
    body.Spot(dark, {-0.45f, 0.12f}, {0.28f, 0.15f})
        .Spot(Rgb(0xc2b074), {0.5f, 0.05f}, {0.24f, 0.14f})
        .Spot(kSilver, {0, 0.1f}, {0.09f, 0.13f});
    Belt(body, kLeather, kGilt);
    m.Box(dark, {1.4f, 1.1f, 0.7f}, {{0, -0.95f, 1.1f}}, 0.2f);
}

void Samurai(MeshBuilder& m) {
    constexpr Color lacquer = Rgb(0xd42434);
    Ball head = Head(m, kPeach).Eyes().Brows(kInk, 22);
    Moustache(head, kInk);
    m.Sides(16).Dome(kCoal, 1.5f, {{0, 1.15f, 0}, {}, {1, 0.75f, 1}});
    // Three plates of the neck guard, each wider, lower and darker than the one above. The first
    // ends at y 0.73 and the second starts at 0.83, so they overlap by 0.1 and leave no gap.
    for (const float tier : {0.f, 1.f, 2.f}) {
        const float r = 1.5f + tier * 0.2f, y = 1.25f - tier * 0.42f;
        // The sweep of 230 degrees leaves 130 open for the face. The turn is half of what the
        // sweep has beyond 180, here 25, which keeps the opening centred in front.
        m.Lathe(lacquer.Darker(tier * 0.1f), {{r - 0.3f, y}, {r + 0.28f, y - 0.52f}, {r, y}}, {.turn = {0, 25, 0}},
                230);
    }
    Hoop(m, lacquer, 1.42f, 0.14f, {{0, 1.2f, 0}});
    m.Mirrored([&](MeshBuilder& half) {
        half.Extrude(
            kGilt,
            {{0, -0.2f}, {0.7f, 0.05f}, {1.2f, 0.7f}, {1.2f, 1.65f}, {0.85f, 0.8f}, {0.45f, 0.38f}, {0, 0.25f}},
            0.12f, {{0, 1.55f, -1.5f}});
        half.Box(lacquer, {0.8f, 0.16f, 0.9f}, {{1.15f, -0.55f, -0.05f}, {0, 0, -35}});
    });
    // Sits in front of the crest and covers the seam at x 0 where its halves meet.
    Blob(m, lacquer, {0, 1.58f, -1.58f}, {0.25f, 0.25f, 0.1f});
    Body(m, {lacquer, kCoal, kPeach, kCoal})
        .Band(kGilt, 0.1f, 0.17f)
        .Band(kCoal, -0.3f, -0.1f)
        .Band(kGilt, -0.56f, -0.5f);
}

void Spy(MeshBuilder& m) {
    constexpr Color coat = Rgb(0xd2a860);
    Ball head = Person(m, kPeach).Paint(kLeather, Oval({0.2f, 0.045f}, 14), {0.1f, -0.66f});
    Sunglasses(head, kInk);
    Hair(m, kInk);
    // Hat and ribbon share this placement, so they tilt as one. The ribbon's radius is about 0.03
    // larger than the crown's at the same height, which keeps it visible.
    const At tilt{{0, 1.3f, 0}, {-4, 0, -8}};
    m.Sides(16).Lathe(
        kCoal, {{0, 0}, {2, -0.06f}, {2, 0.06f}, {1.28f, 0.15f}, {1.08f, 1.1f}, {0.7f, 1.22f}, {0, 1}}, tilt);
    m.Lathe(kScarlet, {{1.32f, 0.12f}, {1.25f, 0.45f}}, tilt);
    Ball body =
        Body(m, {coat, coat, kInk, kInk}).Paint(kSnow, kShirtFront, {0, 0.2f}).Paint(kInk, kTie, {0, 0.15f});
    Belt(body, coat.Darker(0.3f), kInk);
    // The upturned collar is open in front by 80 degrees. As with the samurai's plates, the turn
    // of 50 is half of 280 - 180.
    m.Lathe(coat, {{0.9f, -0.65f}, {1.55f, 0}, {0.8f, -0.5f}}, {.turn = {0, 50, 0}}, 280);
    // The clasp is 0.06 deeper than the case, so it stands out by 0.03 on both faces.
    m.Box(kLeather, {0.95f, 0.68f, 0.3f}, {{1.5f, -1.62f, -0.3f}})
        .Box(kGilt, {0.2f, 0.14f, 0.36f}, {{1.5f, -1.5f, -0.3f}});
}

void Astronaut(MeshBuilder& m) {
    // The visor is built from the outside in. The amber oval is 0.15 larger than the dark one and
    // remains as a rim, and each Raise lifts the next layer clear of the one below.
    Ball(m, {0, 0.75f, 0}, 1.62f, 1.5f)
        .Fill(kSnow)
        .Spot(kAmber, {0, -0.05f}, {1.25f, 0.98f})
        .Raise(0.02f)
        .Spot(kMarine, {0, -0.05f}, {1.1f, 0.84f})
        .Raise(0.02f)
        .Paint(kSky, Oval({0.38f, 0.13f}, 32), {-0.48f, 0.36f})
        .Paint(kSnow, StarOutline(4, 0.2f, 0.06f), {0.52f, -0.3f});
    m.Mirrored([](MeshBuilder& half) {
        half.Sides(10).Cylinder(kIron, 0.42f, 0.3f, {{1.62f, 0.7f, 0}, {0, 0, 90}});
    });
    m.Sides(5).Rod(kIron, {1.68f, 1, 0}, {1.68f, 2.3f, 0}, 0.05f);
    Blob(m, kScarlet, {1.68f, 2.35f, 0}, Vec3(0.17f));
    Body(m, {kSnow, kSnow, kAmber, kAmber})
        .Paint(kIron, Oblong({0.45f, 0.22f}), {0, -0.15f})
        .Spot(kScarlet, {-0.22f, -0.15f}, {0.11f, 0.11f})
        .Spot(kSky, {0.22f, -0.15f}, {0.11f, 0.11f});
    m.Box(kSilver, {1.7f, 1.4f, 0.8f}, {{0, -0.8f, 1.2f}}, 0.2f);
}

void Superhero(MeshBuilder& m) {
    constexpr Color suit = Rgb(0x12b5c9);
    Head(m, kPeach)
        .Band(kScarlet, -0.3f, 0.3f)
        .Raise(0.03f)
        .Spots(kScarlet, {0.58f, 0}, {0.55f, 0.4f}, 18)
        .Spots(kSnow, {0.52f, -0.02f}, {0.29f, 0.2f}, 14)
        .Spots(kInk, {0.47f, -0.03f}, {0.11f, 0.14f})
        .Smile(0.36f, -0.62f, kSnow);
    Hair(m, kLeather);
    // Adding 0.35 to every tip sweeps the spikes to one side: the roots at -0.55, 0 and 0.55 end
    // at about -0.37, 0.35 and 1.07.
    for (const float x : {-0.55f, 0.f, 0.55f})
        Horn(m, kLeather, {{x, 1.6f, -0.55f}, {x * 1.3f + 0.35f, 2.5f, -0.6f}}, 0.45f);
    Ball body = Body(m, {suit, suit, kScarlet, kScarlet});
    body.Paint(kGilt, StarOutline(5, 0.42f, 0.2f), {0, 0.05f}).Band(kGilt, -0.52f, -0.36f);
    Cape(m, kScarlet, kScarlet.Darker(0.15f));
}

void Vampire(MeshBuilder& m) {
    constexpr Color pale = Rgb(0xdcd8f5), blood = Rgb(0xc9163c);
    // The fangs come after the smile because they lie over it: they start at y -0.47 and reach
    // down to -0.83, past the mouth at -0.56. The last shape is the hairline's point on the
    // forehead.
    Head(m, pale)
        .Eyes(blood)
        .Brows(kInk, 24)
        .Smile(0.4f, -0.56f, kInk)
        .PaintPair(Glowing(kSnow), {{-0.1f, 0.12f}, {0, -0.24f}, {0.1f, 0.12f}}, {0.22f, -0.59f})
        .Paint(kInk, {{-0.55f, 0.2f}, {0, -0.35f}, {0.55f, 0.2f}}, {0, 0.55f});
    Hair(m, kInk);
    m.Mirrored([&](MeshBuilder& half) {
        Horn(half, pale, {{1.3f, 0.5f, -0.2f}, {1.95f, 1, -0.1f}}, 0.26f);
        // The collar's half starts at x 0, so it joins its mirror image behind the head.
        half.Extrude(blood, {{0, -0.6f}, {1.1f, -0.6f}, {2.3f, 0.6f}, {1.7f, 0.6f}, {2, 1.5f}, {0, 0.6f}}, 0.1f,
                     {{0, 0, 1.3f}, {0, 18, 0}});
    });
    Body(m, {kCoal, kCoal, pale, kInk})
        .Paint(kSnow, kShirtFront, {0, 0.05f})
        .Spot(kGilt, {0, 0.12f}, {0.18f, 0.18f})
        .Spot(blood, {0, 0.12f}, {0.11f, 0.11f});
    Cape(m, kInk, blood);
}

void Monk(MeshBuilder& m) {
    constexpr Color robe = Rgb(0xff9412);
    Ball head = Head(m, kTan.Lighter(0.2f));
    head.PaintPair(kInk, {{-0.27f, 0.1f}, {0, 0.02f}, {0.27f, 0.1f}, {0.16f, -0.06f}, {0, -0.1f}, {-0.16f, -0.06f}},
                   {0.52f, -0.12f})
        .Brows(kLeather, -12)
        .Cheeks()
        .Smile(0.2f);
    for (const float y : {0.6f, 0.8f, 0.98f}) head.Spots(kLeather, {0.17f, y}, {0.07f, 0.06f});
    for (const float x : {-1.45f, 1.45f}) Blob(m, kTan, {x, 0.3f, -0.1f}, {0.22f, 0.39f, 0.18f});
    Body(m, {robe, robe, kTan, kLeather}).Paint(Rgb(0xa8202e), Oval({0.9f, 0.2f}, 38), {0, -0.1f});
    // Nine beads hang in an arc from shoulder to shoulder. The middle one is lowest and furthest
    // forward, at y -0.85 and z -1.12; those at 80 degrees sit at about y -0.52 and z -0.19.
    for (float angle = -80; angle <= 80; angle += 20) {
        Blob(m, kLeather, {Sin(angle) * 1.02f, -0.45f - Cos(angle) * 0.4f, -Cos(angle) * 1.12f}, Vec3(0.17f));
    }
    m.Sides(6).Rod(kLeather, {-1.5f, -2, -0.45f}, {-1.85f, 1.5f, -0.45f}, 0.09f);
    // The ring's lowest point, 1.85 - 0.36 = 1.49, touches the top of the staff at 1.5.
    Hoop(m, kGilt, 0.36f, 0.09f, {{-1.88f, 1.85f, -0.45f}, {90, 0, 0}});
}

void Druid(MeshBuilder& m) {
    constexpr Color moss = Rgb(0x2f9a4a);
    // The hood is two bands. The upper goes all the way round; the lower covers 230 degrees and
    // leaves the face open. They overlap between 0.55 and 0.6, where the slightly larger lift of
    // the upper, 0.14 against 0.13, keeps their surfaces apart.
    Head(m, kPeach).Eyes().Brows(kSnow, -14).Band(moss, 0.55f, 1.3f, 0.14f).Band(moss, -1.1f, 0.6f, 0.13f, 230);
    m.Sides(10).Cone(kSnow, 0.85f, 1.6f, {{0, -0.65f, -1.08f}, {188, 0, 0}, {1, 1, 0.5f}});
    m.Mirrored([](MeshBuilder& half) {
        Blob(half, kSnow, {0.34f, 0.1f, -1.38f}, {0.39f, 0.17f, 0.17f}, {0, -15, -18});
        // The thick horn is the main stem of the antler. The two thinner ones start close to its
        // line, so they look like branches; moving the stem means moving them too.
        Horn(half, kCocoa, {{0.7f, 1.7f, 0}, {1.35f, 2.4f, 0}, {1.4f, 3.35f, 0}}, 0.2f);
        Horn(half, kCocoa, {{1.25f, 2.3f, 0}, {2.05f, 2.65f, 0}}, 0.14f);
        Horn(half, kCocoa, {{1.05f, 2.1f, 0}, {0.7f, 2.9f, 0}}, 0.14f);
        for (const float lean : {-25.f, -75.f})
            half.Extrude(Rgb(0xa4e53c), Petal(0.75f, 0.4f), 0.08f, {{0.05f, 1.3f, -1.42f}, {18, -12, lean}});
    });
    Blob(m, kBlush, {0, 0.3f, -1.48f}, Vec3(0.17f));
    Body(m, {moss, moss, kPeach, kLeather});
    m.Sides(6)
        .Rod(kLeather, {-1.5f, -2, -0.5f}, {-1.9f, 0.7f, -0.5f}, 0.1f)
        .Gem(Rgb(0x7dffb0), 0.33f, 0.65f, {{-1.93f, 0.95f, -0.5f}});
}

void Dj(MeshBuilder& m) {
    Ball head = Head(m, kCocoa).Smile(0.38f, -0.62f, kSnow);
    Sunglasses(head, Rgb(0x2cf0e0));
    Hair(m, kInk);
    // Half a ring, stood upright so that it passes over the head. Its ends come down at x 1.62 on
    // either side, where the ear cups cover them.
    Hoop(m, kRose, 1.62f, 0.2f, {{0, 0.65f, 0}, {-90, 0, 0}}, 180);
    m.Mirrored([](MeshBuilder& half) {
        half.Sides(12).Cylinder(kCoal, 0.7f, 0.35f, {{1.48f, 0.5f, 0}, {0, 0, 90}});
        half.Dome(kRose, 0.6f, {{1.65f, 0.5f, 0}, {0, 0, -90}, {1, 0.65f, 1}});
    });
    Ball body = Body(m, {kViolet, kViolet, kCocoa, kSnow});
    // The sine takes degrees and gives the bars uneven heights, about 0.27, 0.10, 0.30 and 0.13
    // from left to right. It adds at most 0.1 to a base of 0.2, so a height cannot fall to zero or
    // below.
    for (const float x : {-0.45f, -0.15f, 0.15f, 0.45f})
        body.Paint(kGilt, Oblong({0.1f, 0.2f + 0.1f * Sin(x * 500)}), {x, -0.12f});
    // Disc and label share this placement. The label is thicker, 0.1 against 0.06, and so shows on
    // both sides.
    const At record{{-1.55f, -1.05f, -0.6f}, {90, 0, 0}};
    m.Sides(16).Cylinder(kInk, 0.72f, 0.06f, record).Sides(10).Cylinder(kAmber, 0.27f, 0.1f, record);
}

void MetalMan(MeshBuilder& m) {
    constexpr Color steel = Rgb(0xa9bad2), glow = Glowing(Rgb(0xffb020));
    // Only the head's shell is meant to look faceted here, so the chain ends by switching the
    // setting off for the shapes that follow.
    m.Sides(12)
        .Faceted()
        .Cylinder(steel, 1.3f, 1.9f, {{0, 0.55f, 0}})
        .Dome(kSilver, 1.3f, {{0, 1.5f, 0}, {}, {1, 0.5f, 1}})
        .Faceted(false);
    m.Box(kIron, {2.3f, 0.7f, 1.5f}, {{0, -0.12f, -0.68f}}).Box(kInk, {2, 0.55f, 0.6f}, {{0, 0.88f, -1.05f}});
    m.Box(kIron, {0.24f, 0.7f, 1.8f}, {{0, 2, 0}});
    // The jaw's front is at z -1.43 and the slots reach -1.46, so they stand out by 0.03. Pushing
    // the jaw forward by more than that would swallow them.
    for (const float x : {-0.66f, -0.22f, 0.22f, 0.66f}) m.Box(kInk, {0.14f, 0.36f, 0.1f}, {{x, -0.1f, -1.41f}}, 0);
    m.Mirrored([&](MeshBuilder& half) {
        // The eyes are centred on the front of the dark box, at z -1.35, so half of their depth is
        // visible.
        half.Box(glow, {0.55f, 0.24f, 0.1f}, {{0.48f, 0.88f, -1.35f}, {0, 0, 10}});
        half.Sides(6)
            .Faceted()
            .Cylinder(Rgb(0xd9853b), 0.42f, 0.4f, {{1.45f, 0.7f, 0}, {0, 0, 90}})
            .Cylinder(kIron, 0.18f, 0.5f, {{1.75f, 0.7f, 0}, {0, 0, 90}});
    });
    Ball body = Body(m, {steel, kIron, kSilver, kIron})
                    .Band(kIron, -0.6f, -0.42f)
                    .Paint(Rgb(0xd9853b), StarOutline(8, 0.36f, 0.26f), {0, -0.02f});
    body.Spot(kInk, {0, -0.02f}, {0.11f, 0.11f}).Spots(kInk, {0.68f, -0.05f}, {0.06f, 0.06f});
    Shoulders(m, kSilver);
}

void WingsMan(MeshBuilder& m) {
    Person(m, kPeach).Cheeks().Smile().Band(kLeather, 0.45f, 1.3f, 0.1f).Band(kLeather, -0.8f, 0.5f, 0.09f, 210);
    m.Mirrored([](MeshBuilder& half) {
        // The glass is narrower than the gilt tube, which leaves a rim of 0.12, and longer, 0.36
        // against 0.3, so that it shows at the end.
        const At lens{{0.5f, 1.42f, -1.18f}, {-58, -20, 0}};
        half.Sides(10).Cylinder(kGilt, 0.45f, 0.3f, lens).Cylinder(kSky, 0.33f, 0.36f, lens);
        // The feathers fan out from one root, from 3.1 long at -32 degrees down to 1.7 at -108,
        // and shift from white towards blue. Each lies 0.05 further back than the last, which
        // keeps overlapping feathers out of the same plane.
        for (const float feather : {0.f, 1.f, 2.f, 3.f, 4.f}) {
            const At at{{0.75f, -0.75f, 0.8f + feather * 0.05f}, {0, 0, -32 - feather * 19}};
            half.Extrude(Lerp(kSnow, kSky, feather * 0.2f), Petal(3.1f - feather * 0.35f, 0.8f), 0.12f, at);
        }
    });
    Ball body = Body(m, {kCobalt, kCobalt, kLeather, kLeather});
    Belt(body, kLeather, kGilt);
    Collar(m, kSnow);
}

void Pirate(MeshBuilder& m) {
    constexpr Color beard = Rgb(0xd9571c);
    Person(m, kTan)
        .Spot(beard, {0, -0.82f}, {0.85f, 0.38f})
        .Smile(0.3f, -0.64f, kSnow)
        .Paint(kInk, Oval({1.15f, 0.05f}, -20), {0, 0.14f})
        .Spot(kInk, {0.52f, -0.1f}, {0.34f, 0.34f})
        .Band(kScarlet, 0.45f, 1.3f, 0.08f);
    Hoop(m, kGilt, 0.2f, 0.06f, {{-1.52f, 0.02f, -0.15f}, {90, 0, 0}});
    // The trim of the hat. It is larger than the black shape that follows but thinner, 0.5 against
    // 0.9, so only its edge is seen around the black. The two outlines should be changed together.
    m.Extrude(kGilt,
              {{-2.1f, 0.35f},
               {-1.4f, -0.1f},
               {1.4f, -0.1f},
               {2.1f, 0.35f},
               {1.35f, 0.75f},
               {0.8f, 1.55f},
               {0, 1.75f},
               {-0.8f, 1.55f},
               {-1.35f, 0.75f}},
              0.5f, {{0, 1.4f, -0.7f}});
    m.Extrude(kCoal,
              {{-1.85f, 0.33f},
               {-1.35f, -0.12f},
               {1.35f, -0.12f},
               {1.85f, 0.33f},
               {1.25f, 0.65f},
               {0.72f, 1.42f},
               {0, 1.6f},
               {-0.72f, 1.42f},
               {-1.25f, 0.65f}},
              0.9f, {{0, 1.4f, -0.7f}});
    m.Sides(12).Dome(kCoal, 1.25f, {{0, 1.45f, 0.1f}, {}, {1, 0.8f, 1}});
    for (const float lean : {-28.f, 28.f}) m.Box(kSnow, {1.2f, 0.13f, 0.08f}, {{0, 1.9f, -1.17f}, {0, 0, lean}});
    // The skull is a ball of its own, filled first and then given eyes, and it sits above the
    // crossed bones.
    Ball(m, {0, 2.25f, -1}, 0.36f, 0.36f).Fill(kSnow).Spots(kInk, {0.14f, -0.02f}, {0.085f, 0.1f});
    Ball body = Body(m, {kSnow, kScarlet, kTan, kInk})
                    .Band(kScarlet, -0.02f, 0.14f)
                    .Band(kScarlet, 0.3f, 0.44f)
                    .Band(kMarine, -0.88f, -0.4f);
    Belt(body, kInk, kGilt);
}

void Policeman(MeshBuilder& m) {
    constexpr Color shirt = Rgb(0x3f86ec);
    Ball head = Person(m, kPeach);
    Moustache(head, kLeather);
    Hair(m, kLeather);
    m.Sides(16).Lathe(kMarine, {{1.33f, 1.2f}, {1.33f, 1.65f}, {1.75f, 2.1f}, {1.6f, 2.28f}, {0, 2.42f}});
    // Sixteen tiles of 22.5 degrees close the chequered ring, and the even number keeps the
    // colours alternating where it closes. Their radius of 1.4 puts them 0.07 outside the cap's
    // wall at 1.33.
    for (int i = 0; i < 16; ++i)
        m.Lathe(i % 2 ? kSnow : kInk, {{1.4f, 1.3f}, {1.4f, 1.6f}}, {.turn = {0, 22.5f * i, 0}}, 22.5f);
    // A dome pressed to 0.14 of its height and moved forward makes the peak of the cap.
    m.Dome(kInk, 1.05f, {{0, 1.2f, -1}, {-8, 0, 0}, {1.1f, 0.14f, 0.9f}});
    m.Extrude(kGilt, StarOutline(6, 0.38f, 0.24f), 0.14f, {{0, 1.95f, -1.7f}, {-15, 0, 0}});
    Ball body = Body(m, {shirt, shirt, kSnow, kInk})
                    .Band(kMarine, -0.88f, -0.38f)
                    .Paint(kMarine, kTie, {0, 0.15f})
                    .Paint(kGilt, StarOutline(6, 0.2f, 0.12f), {0.5f, 0.1f});
    Belt(body, kInk, kSilver);
    m.Sides(6).Rod(kInk, {-1.4f, -1.5f, -0.4f}, {-1.95f, 0, -0.5f}, 0.11f, 0.14f);
}

}  // namespace

std::span<const Piece> ExclusiveSkins() {
    // Each row pairs a name with its function. The functions are private to this file, so one that
    // has no row here cannot be reached from outside.
    static constexpr Piece kSkins[] = {{"Quiffo", Quiffo},       {"Knight", Knight},   {"Soldier", Soldier},
                                       {"Samurai", Samurai},     {"Spy", Spy},         {"Astronaut", Astronaut},
                                       {"Superhero", Superhero}, {"Vampire", Vampire}, {"Monk", Monk},
                                       {"Druid", Druid},         {"Dj", Dj},           {"MetalMan", MetalMan},
                                       {"WingsMan", WingsMan},   {"Pirate", Pirate},   {"Policeman", Policeman}};
    return kSkins;
}

}  // namespace bv
