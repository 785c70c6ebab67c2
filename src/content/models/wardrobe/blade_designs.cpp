/*
 * Draws the blades' patterns, one function for each, and lists them with their hilts in a table. A
 * function fills two builders: a segment, which repeats along the blade, and a tip, which hangs
 * below it. So a pattern should leave the segment at y = kLength as it enters at 0, and the tip
 * should take up its widths there. What covers what is settled by thickness and not by the order
 * of the calls, since the pieces lie centred on z = 0; a change of depth can therefore hide a
 * detail.
 */
#include "content/models/wardrobe/blade_designs.h"

#include "content/models/wardrobe/figure.h"

namespace bv {
namespace {

using namespace figure;
using M = MeshBuilder;

constexpr float kHalf = 1.3f, kLength = 5, kTip = 2;

/// A flat piece between two corners. Of two that overlap, the thicker is seen.
void Slab(M& m, Color color, const Vec2& min, const Vec2& max, float depth = 0.6f) {
    m.Box(color, {max - min, depth}, {{(min + max) * 0.5f, 0}}, 0);
}

/// A stripe along the whole blade, which narrows to the point.
void Stripe(M& tip, M& segment, Color color, float left, float right, float depth = 0.6f, float reach = kTip) {
    Slab(segment, color, {left, 0}, {right, kLength}, depth);
    // The point is at x = 0 even for a stripe off the middle, so neighbours that share an edge on
    // the segment and have the same reach share it on the tip as well.
    tip.Extrude(color, {{left, 0}, {0, -reach}, {right, 0}}, depth);
}

/// A double-edged blade, one side of its ridge darker than the other.
void Edged(M& tip, M& segment, Color light, Color dark) {
    // Each half is turned in a builder of its own and flattened when it is added, so that the
    // squash to 0.2 acts on the depth and not on the width. A half width of 1.3 gives at most 0.52
    // of thickness, which is why a stripe of 0.55 or 0.6 shows on it.
    for (const auto& [color, turn] : {std::pair{light, -90.f}, {dark, 90.f}}) {
        const Outline side{{kHalf, 0}, {kHalf, kLength}, {0, kLength}},
            point{{0, -kTip}, {kHalf * 0.72f, -0.9f}, {kHalf, 0}};
        const At flat{.scale = {1, 1, 0.2f}};
        segment.Add(*M().Sides(4).Faceted().Lathe(color, side, {.turn = {0, turn, 0}}, 180).Build(), flat);
        tip.Add(*M().Sides(4).Faceted().Lathe(color, point, {.turn = {0, turn, 0}}, 180).Build(), flat);
    }
}

/// A round shape, pressed as flat as a blade.
void Turned(M& m, Color color, const Outline& profile, float y = 0) {
    // A radius of 1 comes out 0.72 thick, so a detail across the middle has to be deeper than that
    // to show.
    m.Sides(8).Lathe(color, profile, {{0, y, 0}, {}, {1, 1, 0.36f}});
}

/// An ornament that shows on both faces.
void Inlay(M& m, Color color, const Outline& outline, const Vec2& place, float turn = 0, float depth = 0.7f) {
    m.Extrude(color, outline, depth, {{place, 0}, {0, 0, turn}});
}

Outline Diamond(float halfWidth, float halfHeight) {
    return {{0, halfHeight}, {-halfWidth, 0}, {0, -halfHeight}, {halfWidth, 0}};
}

/// The right-hand edge given, from the bottom up, and its mirror image.
Outline BothSides(const Outline& right) {
    Outline outline = right;
    for (auto point = right.rbegin(); point != right.rend(); ++point) {
        // Points on the axis are not mirrored, or they would be doubled: (0, -2), (1, -1), (0.85,
        // 0) gains (-0.85, 0) and (-1, -1).
        if (point->x > 0) outline.emplace_back(-point->x, point->y);
    }
    return outline;
}

void Steel(M& tip, M& segment) {
    Edged(tip, segment, Rgb(0xf2f8ff), Rgb(0x9db4d6));
    Stripe(tip, segment, Rgb(0x4a6db0), -0.26f, 0.26f, 0.6f, 0.8f);
}

void Wooden(M& tip, M& segment) {
    Edged(tip, segment, Rgb(0xe6ab62), Rgb(0xc4843f));
    // The blade thins toward its edges, so grain at x = 0.6 shows with a depth of 0.4, while the
    // knot near the ridge gets 0.56 and its heart 0.62.
    Inlay(segment, kLeather, Diamond(0.09f, 1.4f), {-0.45f, 1.6f}, 0, 0.45f);
    Inlay(segment, kLeather, Diamond(0.09f, 1), {0.6f, 1.1f}, 0, 0.4f);
    Inlay(segment, kLeather, Oval({0.36f, 0.6f}), {0.2f, 3.7f}, 0, 0.56f);
    Inlay(segment, Rgb(0xe6ab62), Diamond(0.17f, 0.32f), {0.2f, 3.7f}, 0, 0.62f);
}

void Bamboo(M& tip, M& segment) {
    constexpr Color cane = Rgb(0x7fd13b);
    // The cane widens to 1.1 at both ends. The ring takes over from 4.5 to 5 and returns to 1.1,
    // the radius at which the next segment starts.
    Turned(segment, cane, {{1.1f, 0}, {0.92f, 0.8f}, {0.92f, 3.7f}, {1.1f, 4.5f}});
    Turned(segment, Rgb(0xe9e58a), {{1.1f, 4.5f}, {1.28f, 4.75f}, {1.1f, 5}, {0, 5}});
    for (const float lean : {-22.f, 158.f})
        Inlay(segment, Rgb(0x23933a), Petal(2, 0.7f), {0.7f - (lean > 0) * 0.1f, lean > 0 ? 4.5f : 0.3f},
              lean > 0 ? 200 : lean, 0.75f);
    tip.Extrude(cane, {{-1.1f, 0}, {-1.1f, -kTip}, {1.1f, -0.3f}, {1.1f, 0}}, 0.6f);
    // The cut rises 1.7 over a width of 2.2, which is close to 38 degrees; the pale oval has the
    // same tilt.
    Inlay(tip, kCream, Oval({1.05f, 0.22f}, 38), {-0.12f, -1}, 0);
}

void Pencil(M& tip, M& segment) {
    Slab(segment, Rgb(0xffdc4a), {-1.2f, 0}, {-0.45f, kLength}, 0.5f);
    Slab(segment, Rgb(0xffbc14), {-0.45f, 0}, {0.45f, kLength}, 0.7f);
    Slab(segment, Rgb(0xeb8f0c), {0.45f, 0}, {1.2f, kLength}, 0.5f);
    // Wood and lead narrow at one rate, 0.72 over 1.2 and 0.48 over 0.8, so they form a single
    // cone.
    Turned(tip, Rgb(0xf7d9ae), {{0.48f, -1.2f}, {1.2f, 0}, {0, 0}});
    Turned(tip, kInk, {{0, -kTip}, {0.48f, -1.2f}});
}

void Ruler(M& tip, M& segment) {
    constexpr Color plastic = Rgb(0x4fe0cb);
    Slab(segment, plastic, {-1.2f, 0}, {1.2f, kLength}, 0.5f);
    tip.Extrude(plastic, {{-1.2f, 0}, {-1.2f, -kTip}, {1.2f, 0}}, 0.5f);
    for (int mark = 0; mark < 8; ++mark) {
        // Marks are 0.625 apart. The last is at 4.575 and the next segment's first at 5.2, so the
        // scale runs on unbroken. Marks 0 and 4 are long, 2 and 6 middling, the odd ones short.
        const float y = 0.2f + mark * kLength / 8;
        Slab(segment, kMarine, {-1.22f, y}, {mark % 4 == 0 ? 0.5f : mark % 2 ? -0.6f : -0.2f, y + 0.18f});
    }
}

void CandyCane(M& tip, M& segment) {
    Stripe(tip, segment, kSnow, -1.15f, 1.15f, 0.55f);
    // Two bands at a pitch of 2.5 fill the length of 5, so the stripes keep their rhythm over a
    // joint.
    for (const float y : {0.f, 2.5f})
        Inlay(segment, kScarlet, {{-1.18f, 0}, {1.18f, 1.3f}, {1.18f, 2.5f}, {-1.18f, 1.2f}}, {0, y}, 0, 0.62f);
    Inlay(tip, kScarlet, {{0, -kTip}, {0.95f, -0.4f}, {-0.5f, -1.2f}}, {}, 0, 0.62f);
}

void Saw(M& tip, M& segment) {
    Slab(segment, kIron, {-0.65f, 0}, {0.7f, kLength}, 0.45f);
    Slab(segment, kAmber, {0.6f, 0}, {1.2f, kLength});
    // Four teeth of 1.25 make up the length of 5. At 0.3 they are thinner than the iron, so their
    // roots vanish in it.
    for (const float y : {0.f, 1.25f, 2.5f, 3.75f})
        Inlay(segment, kSilver, {{-0.6f, 0}, {-1.5f, 0.15f}, {-0.6f, 1.25f}}, {0, y}, 0, 0.3f);
    for (const float y : {1.25f, 3.75f}) Inlay(segment, kInk, StarOutline(3, 0.25f, 0.25f), {0, y}, 0, 0.5f);
    tip.Extrude(kIron, {{-0.65f, 0}, {-1.3f, -kTip}, {0.7f, -0.9f}, {0.7f, 0}}, 0.45f);
    tip.Extrude(kAmber, {{0.6f, 0}, {0.6f, -0.98f}, {1.2f, -0.6f}, {1.2f, 0}}, 0.6f);
}

void Bone(M& tip, M& segment) {
    constexpr Color ivory = Rgb(0xfff3d4);
    Slab(segment, Rgb(0x9c7f5c), {-0.3f, 0}, {0.3f, kLength}, 0.4f);
    // A bone reaches from 0.15 to 2.35 of its 2.5, so a gap of 0.3 shows the darker cord, across
    // the joints as well.
    for (const float y : {0.f, 2.5f}) {
        Inlay(segment, ivory,
              BothSides({{0.6f, 0.15f},
                         {0.42f, 0.9f},
                         {0.6f, 1.2f},
                         {1.45f, 0.6f},
                         {1.2f, 1.6f},
                         {0.55f, 1.95f},
                         {0.6f, 2.35f}}),
              {0, y}, 0, 0.6f);
    }
    tip.Extrude(ivory, BothSides({{0, -kTip}, {0.75f, -1}, {1, -0.1f}, {0.3f, 0}}), 0.6f, {}, 0.15f);
}

void Cactus(M& tip, M& segment) {
    constexpr Color flesh = Rgb(0x27a862);
    Turned(segment, flesh, {{1, 0}, {1, kLength}, {0, kLength}});
    Turned(tip, flesh, {{0, -kTip}, {0.6f, -1.55f}, {0.92f, -0.8f}, {1, 0}});
    // At x = 0.45 the round stem is about 0.64 thick, so a depth of 0.66 just brings the ribs out.
    for (const float x : {-0.45f, 0.45f})
        Slab(segment, flesh.Darker(0.3f), {x - 0.06f, 0}, {x + 0.06f, kLength}, 0.66f);
    for (int i = 0; i < 6; ++i)
        Inlay(segment, kCream, {{-0.14f, 0}, {0.14f, 0}, {0, 0.75f}}, {i % 2 ? 0.85f : -0.85f, 0.6f + i * 0.8f},
              i % 2 ? -105 : 105, 0.3f);
    Inlay(segment, kRose, StarOutline(5, 0.75f, 0.42f), {0.1f, 2.5f}, 0, 0.8f);
    Inlay(segment, kGilt, Diamond(0.22f, 0.22f), {0.1f, 2.5f}, 0, 0.9f);
}

void Flame(M& tip, M& segment) {
    const Outline tongues{{0.85f, 0},   {1.3f, 0.7f}, {1.5f, 2.2f}, {0.9f, 1.6f}, {0.85f, 2.5f},
                          {1.3f, 3.2f}, {1.5f, 4.7f}, {0.9f, 4.1f}, {0.85f, 5}};
    // Three nested layers: widths of 1, 0.64 and 0.28 go with depths of 0.4, 0.5 and 0.6, so the
    // narrow core lies on top. The core fails the test against 0.5 and takes the simpler outline.
    float width = 1, depth = 0.4f;
    for (const Color& color : {Rgb(0xf52f14), Rgb(0xff9410), Rgb(0xfff04a)}) {
        segment.Extrude(color * 1.15f,
                        width > 0.5f
                            ? BothSides(tongues)
                            : BothSides({{0.85f, 0}, {1.4f, 1.4f}, {0.85f, 2.5f}, {1.4f, 3.9f}, {0.85f, 5}}),
                        depth, {.scale = {width, 1, 1}});
        // Scaled in y too, so the points end at -2, -1.28 and -0.56 and the layers stay nested.
        tip.Extrude(color * 1.15f, BothSides({{0, -kTip}, {1, -1}, {1.3f, -0.1f}, {0.85f, -0.35f}, {0.85f, 0}}),
                    depth, {.scale = {width, width, 1}});
        width -= 0.36f;
        depth += 0.1f;
    }
}

void Ice(M& tip, M& segment) {
    Edged(tip, segment, Rgb(0xb8f1ff), Rgb(0x3fb4f5));
    for (const float side : {-1.f, 1.f}) {
        Inlay(segment, Rgb(0x7fdcff), Diamond(0.36f, 1.15f), {side * 1.05f, 2.5f + side * 1.25f}, side * 25, 0.4f);
    }
    Inlay(segment, kSnow * 1.15f, StarOutline(6, 0.85f, 0.25f), {0, 2.5f}, 0, 0.6f);
}

void Laser(M& tip, M& segment) {
    float half = 1.15f, depth = 0.4f;
    for (const Color& color : {Rgb(0xe316c8), Rgb(0xff7df0), kWhite}) {
        Slab(segment, color * 1.25f, {-half, 0}, {half, kLength}, depth);
        // With halves of 1.15, 0.77 and 0.39 the points lie at -2, -1.62 and -1.24, so the layers
        // step in by 0.38 at the tip just as they do at the sides.
        const float end = -0.85f - half;
        tip.Extrude(color * 1.25f, BothSides({{0, end}, {half * 0.6f, end * 0.86f}, {half, end * 0.5f}, {half, 0}}),
                    depth);
        half -= 0.38f;
        depth += 0.1f;
    }
}

void Rainbow(M& tip, M& segment) {
    const Color colors[] = {kScarlet, kAmber, Rgb(0xffe833), kLeaf, Rgb(0x2ba4ff), kViolet};
    const float width = kHalf / 3;
    // Six stripes of 0.433 cover -1.3 to 1.3. On the tip they become slivers that fan out from one
    // point.
    for (int i = 0; i < 6; ++i) Stripe(tip, segment, colors[i] * 1.1f, (i - 3) * width, (i - 2) * width);
}

void Royal(M& tip, M& segment) {
    Edged(tip, segment, Rgb(0xffe566), Rgb(0xf0a70f));
    Stripe(tip, segment, Rgb(0xb9700a), -0.12f, 0.12f, 0.55f, 0.8f);
    segment.Extrude(Rgb(0xf01848), Diamond(0.6f, 0.85f), 0.8f, {{0, 1.25f, 0}}, 0.25f);
    segment.Extrude(kCobalt, Diamond(0.45f, 0.62f), 0.8f, {{0, 3.75f, 0}}, 0.2f);
}

void Lightning(M& tip, M& segment) {
    // The blade is 2 x half wide at both ends, which lets segments join. The term 0.8 - half draws
    // the steps in as the bolt gets thinner: the right-hand shoulder is at (1.55, 2.9) for 0.8 and
    // at (1.27, 2.62) for 0.52, so the outer bolt shows as a rim round the inner one.
    const auto bolt = [&](Color color, float half, float depth) {
        segment.Extrude(color,
                        {{-half, 0},
                         {half, 0},
                         {0.75f + half, 2.9f - (0.8f - half)},
                         {half - 0.7f, 2.9f - (0.8f - half)},
                         {half, 5},
                         {-half, 5},
                         {-0.75f - half, 2.1f + (0.8f - half) - 0.5f},
                         {0.7f - half, 2.1f + (0.8f - half) - 0.5f}},
                        depth);
        tip.Extrude(color, {{-half, 0}, {-0.5f * half, -kTip * half / 0.8f}, {half, 0}}, depth);
    };
    bolt(Rgb(0xffa800) * 1.1f, 0.8f, 0.5f);
    bolt(Rgb(0xfff23c) * 1.2f, 0.52f, 0.6f);
}

void Katana(M& tip, M& segment) {
    Slab(segment, kSnow, {-1.05f, 0}, {0, kLength}, 0.3f);
    Outline temper{{1, 5}, {1, 0}};
    // Nine points zigzag between -0.1 and -0.5. The number of steps is even, so the edge is at
    // -0.1 at both ends, where the tip's dark part begins too.
    for (int i = 0; i <= 8; ++i) temper.emplace_back(i % 2 ? -0.5f : -0.1f, i * kLength / 8);
    segment.Extrude(kCoal, temper, 0.5f);
    Slab(segment, kScarlet, {0.45f, 0}, {0.7f, kLength});
    tip.Extrude(kSnow, {{-1.05f, 0}, {-0.5f, -1.15f}, {1, -kTip}, {1, 0}}, 0.3f);
    tip.Extrude(kCoal, {{-0.1f, 0}, {0.2f, -0.8f}, {1.01f, -1.5f}, {1.01f, 0}}, 0.5f);
}

void Pixel(M& tip, M& segment) {
    constexpr Color light = Rgb(0xffb3f0), mid = Rgb(0xb45cff), edge = Rgb(0x40208a);
    const float cell = kLength / 8;
    Slab(segment, edge, {-2 * cell, 0}, {2 * cell, kLength}, 0.5f);
    Slab(segment, mid, {-cell, 0}, {cell, kLength}, 0.56f);
    // Even rows fill the right-hand cell and odd rows the left-hand one. Eight rows, an even
    // number, let the checks carry on into the next segment.
    for (int i = 0; i < 8; ++i)
        Slab(segment, light, {-cell * (i % 2), i * cell}, {cell * (1 - i % 2), (i + 1) * cell}, 0.62f);
    Slab(tip, edge, {-2 * cell, -0.7f}, {2 * cell, 0}, 0.5f);
    Slab(tip, edge, {-cell * 1.3f, -1.35f}, {cell * 1.3f, -0.7f}, 0.5f);
    Slab(tip, edge, {-cell / 2, -kTip}, {cell / 2, -1.35f}, 0.5f);
    Slab(tip, mid, {-cell, -0.7f}, {cell, 0}, 0.56f);
}

void Watermelon(M& tip, M& segment) {
    Stripe(tip, segment, Rgb(0xff4d63), -kHalf, 0.6f, 0.5f);
    Stripe(tip, segment, Rgb(0xeaffc9), 0.6f, 0.85f, 0.55f);
    Stripe(tip, segment, Rgb(0x1f9e3e), 0.85f, kHalf);
    // Seeds are 1.25 apart, a quarter of the length, and alternate in x, so the pattern goes on
    // over a joint.
    for (int i = 0; i < 4; ++i)
        Inlay(segment, kInk, Petal(0.55f, 0.34f), {i % 2 ? 0.25f : -0.3f, 0.6f + i * 1.25f}, 90, 0.58f);
}

void Chocolate(M& tip, M& segment) {
    Stripe(tip, segment, Rgb(0x4f2512), -kHalf, kHalf, 0.35f);
    // Two columns of three: i % 2 picks the column and the whole-number i / 2 the row, so i = 5
    // lands at x = 0.62, y = 2.5 x 5 / 3 = 4.17.
    for (int i = 0; i < 6; ++i) {
        segment.Extrude(Rgb(0x9a5428), Oblong({0.55f, 0.72f}), 0.7f,
                        {{i % 2 ? 0.62f : -0.62f, (i / 2 + 0.5f) * kLength / 3, 0}}, 0.17f);
    }
    tip.Extrude(kCream, {{-1.32f, 0}, {0, -kTip}, {1.32f, 0}, {0.7f, -0.35f}, {0.3f, 0}, {-0.4f, -0.4f}}, 0.6f);
}

void Magma(M& tip, M& segment) {
    constexpr Color lava = Rgb(0xff6a10) * 1.3f;
    Stripe(tip, segment, lava, -1.15f, 1.15f, 0.45f);
    // The rocks leave 0.1 free at the bottom and at least 0.15 at the top, so glowing cracks run
    // across the joints as well as between the rocks.
    for (const Outline& rock : {Outline{{-1.3f, 0.1f}, {-0.1f, 0.1f}, {0.3f, 1.1f}, {-0.4f, 2}, {-1.45f, 1.6f}},
                                {{0.25f, 0.1f}, {1.3f, 0.1f}, {1.45f, 2.6f}, {0, 2.1f}, {0.65f, 1.15f}},
                                {{-1.3f, 2}, {-0.3f, 2.35f}, {-0.55f, 3.5f}, {-0.1f, 4.85f}, {-1.4f, 4.8f}},
                                {{0.05f, 2.5f}, {1.3f, 2.95f}, {1.4f, 4.8f}, {0.25f, 4.85f}, {-0.2f, 3.5f}}}) {
        segment.Extrude(Rgb(0x3a2a36), rock, 0.66f, {}, 0.12f);
    }
    tip.Extrude(Rgb(0xffe23c) * 1.2f, {{-0.5f, -0.1f}, {0, -1.3f}, {0.5f, -0.1f}}, 0.55f);
}

void Galaxy(M& tip, M& segment) {
    Edged(tip, segment, Rgb(0x8f6bff), Rgb(0x38c8ff));
    Stripe(tip, segment, Rgb(0x1d1660), -0.95f, 0.95f, 0.55f, 1.5f);
    Inlay(segment, kGilt * 1.2f, StarOutline(5, 0.62f, 0.27f), {0.15f, 1}, 15);
    Inlay(segment, kRose, Oval({0.44f, 0.44f}), {-0.05f, 3.6f});
    Inlay(segment, kCream, Diamond(0.85f, 0.1f), {-0.05f, 3.6f}, 25, 0.78f);
    for (const Vec2& star : {Vec2(-0.5f, 2.1f), Vec2(0.55f, 2.6f), Vec2(0.5f, 4.6f)})
        Inlay(segment, kWhite * 1.2f, Diamond(0.14f, 0.2f), star);
}

void Feather(M& tip, M& segment) {
    const Color vanes[] = {Rgb(0x14c9a8), Rgb(0x1f9df0), Rgb(0x4a5cf0), Rgb(0x1f9df0)};
    // A vane is 1.9 high but the pitch is 1.25, so neighbours overlap. Alternating depths of 0.48
    // and 0.4 keep their faces apart, also over a joint, where vane 3 meets the next segment's
    // vane 0.
    for (int i = 0; i < 4; ++i) {
        Inlay(segment, vanes[i], BothSides({{0, 0.3f}, {1.2f, -0.3f}, {1.4f, 0.3f}, {1.1f, 1.1f}, {0, 1.6f}}),
              {0, i * 1.25f}, 0, i % 2 ? 0.4f : 0.48f);
    }
    Stripe(tip, segment, kCream, -0.13f, 0.13f, 0.62f, 0.6f);
    tip.Extrude(vanes[3], BothSides({{0, -kTip}, {0.9f, -1.3f}, {1.25f, -0.4f}, {1.1f, 0}}), 0.4f);
    Inlay(tip, kGilt, Oval({0.55f, 0.6f}), {0, -0.85f}, 0, 0.66f);
    Inlay(tip, kMarine, Oval({0.3f, 0.34f}), {0, -0.85f}, 0, 0.74f);
}

void Chain(M& tip, M& segment) {
    segment.Mirrored([](M& half) {
        half.Extrude(kIron,
                     {{0, 0.7f},
                      {0.7f, 0.7f},
                      {1.2f, 1.3f},
                      {1.2f, 3.7f},
                      {0.7f, 4.3f},
                      {0, 4.3f},
                      {0, 3.7f},
                      {0.55f, 3.45f},
                      {0.55f, 1.55f},
                      {0, 1.3f}},
                     0.5f);
    });
    // Over a joint the two bars become one link 3.4 long, from 3.3 to 1.7 of the next segment,
    // whose ends lie inside the openings of the iron links.
    Slab(segment, kSilver, {-0.32f, 0}, {0.32f, 1.7f}, 0.8f);
    Slab(segment, kSilver, {-0.32f, 3.3f}, {0.32f, kLength}, 0.8f);
    tip.Extrude(kSilver, BothSides({{0, -kTip}, {1.35f, -0.1f}, {0.32f, -0.45f}, {0.32f, 0}}), 0.7f, {}, 0.12f);
}

void Drill(M& tip, M& segment) {
    constexpr Color copper = Rgb(0xf0904a);
    Slab(segment, Rgb(0x6b3320), {-0.8f, 0}, {0.8f, kLength}, 0.45f);
    for (int i = 0; i < 3; ++i) {
        segment.Extrude(
            copper, {{-1.35f, 0.2f}, {-0.8f, -0.1f}, {0.8f, 0.75f}, {1.35f, 1.45f}, {0.8f, 1.75f}, {-0.8f, 0.9f}},
            0.75f, {{0, i * kLength / 3, 0}}, 0.16f);
    }
    Turned(tip, kSilver, {{0, -kTip}, {1.1f, -0.3f}, {0.8f, 0}, {0, 0}});
}

void Piano(M& tip, M& segment) {
    Stripe(tip, segment, kInk, -1.25f, 1, 0.4f);
    Stripe(tip, segment, Rgb(0xc9163c), 1, kHalf, 0.7f);
    // A white key stops 0.06 short at both ends, which leaves a dark line of 0.12 between keys.
    for (int key = 0; key < 5; ++key) Slab(segment, kSnow, {-kHalf, key + 0.06f}, {1, key + 0.94f}, 0.5f);
    // The black keys are centred on the lines between white ones; the line at 3 and the one at the
    // joint stay free.
    for (const float y : {1.f, 2.f, 4.f}) Slab(segment, kInk, {-0.35f, y - 0.3f}, {1, y + 0.3f}, 0.7f);
}

void Rose(M& tip, M& segment) {
    constexpr Color stem = Rgb(0x1f7d45);
    // The stem's middle sways to x = 0.3 and then to -0.3, yet comes back to 0 at both ends, so
    // segments fit.
    segment.Extrude(stem,
                    {{-0.4f, 0},
                     {0.4f, 0},
                     {0.7f, 1.25f},
                     {0.1f, 3.75f},
                     {0.4f, 5},
                     {-0.4f, 5},
                     {-0.7f, 3.75f},
                     {-0.1f, 1.25f}},
                    0.5f);
    Inlay(segment, kLeaf, Petal(1.6f, 0.85f), {-0.2f, 4.4f}, -115, 0.56f);
    Inlay(segment, stem, {{0, 0.4f}, {-1.1f, -0.4f}, {0, -0.3f}}, {-0.4f, 3.7f}, 0, 0.4f);
    // Depths of 0.6, 0.7 and 0.8 put each smaller layer of the bloom in front of the larger one.
    Inlay(segment, Rgb(0xd0104a), StarOutline(5, 1.25f, 1.02f), {0, 1.6f}, 0, 0.6f);
    Inlay(segment, Rgb(0xff4f7e), StarOutline(4, 0.82f, 0.68f), {0, 1.6f}, 20, 0.7f);
    Inlay(segment, Rgb(0xa00838), {{-0.35f, -0.2f}, {0.35f, -0.2f}, {0, 0.38f}}, {0, 1.6f}, 0, 0.8f);
    tip.Extrude(kLeaf, Petal(kTip, 1.7f), 0.5f, {.turn = {0, 0, 180}});
    tip.Extrude(stem, {{-0.4f, 0}, {0, -1.6f}, {0.4f, 0}}, 0.6f);
}

void Skewer(M& tip, M& segment) {
    Stripe(tip, segment, Rgb(0xe0b070), -0.26f, 0.26f, 0.4f);
    const Color sweets[] = {Rgb(0xff8fc0), kCream, Rgb(0x8fdc6a)};
    // Sweets 1.6 high at a pitch of 1.67 nearly touch and show a sliver of the stick between them.
    for (int i = 0; i < 3; ++i) {
        Turned(segment, sweets[i], {{0, -0.8f}, {0.95f, -0.6f}, {1.25f, 0}, {0.95f, 0.6f}, {0, 0.8f}},
               (i + 0.5f) * kLength / 3);
    }
}

void Circuit(M& tip, M& segment) {
    constexpr Color trace = Rgb(0x7dff5a) * 1.2f;
    Stripe(tip, segment, trace, -kHalf, kHalf, 0.35f);
    // The board is narrower and thicker than the bright layer beneath and ends sooner, at 1.65,
    // which leaves a glowing border.
    Stripe(tip, segment, Rgb(0x0c4a3a), -1.08f, 1.08f, 0.5f, 1.65f);
    Slab(segment, trace, {-0.08f, 0}, {0.08f, kLength}, 0.56f);
    Slab(segment, kInk, {-0.5f, 0.6f}, {0.5f, 2.1f}, 0.75f);
    for (const float y : {0.75f, 1.25f, 1.75f}) Slab(segment, kGilt, {-0.85f, y}, {0.85f, y + 0.2f}, 0.62f);
    for (const float side : {-1.f, 1.f}) {
        Inlay(segment, trace, Oblong({0.07f, 0.45f}), {side * 0.3f, 3.4f + side * 0.4f}, side * -45, 0.56f);
        Inlay(segment, trace, Diamond(0.27f, 0.27f), {side * 0.62f, 3.72f + side * 0.4f}, 0, 0.6f);
    }
}

}  // namespace

std::span<const BladeDesign> BladeDesigns() {
    using enum Hilt::Guard;
    // A row joins a name, the function that draws the blade, and the hilt. The table is static, so
    // the span and references into it stay valid. No mesh is made here: the functions run when a
    // caller invokes model, as BladeSkinAt does.
    static constexpr BladeDesign kDesigns[] = {
        {"Steel", Steel, {Bar, kGilt, kLeather, kCobalt}},
        {"Wooden", Wooden, {Block, kCocoa, kCream, kCocoa}},
        {"Bamboo", Bamboo, {Disc, kLeather, Rgb(0xe9e58a), kLeaf}},
        {"Pencil", Pencil, {Block, kSilver, kRose, kRose}},
        {"Ruler", Ruler, {Crescent, kAmber, kMarine, kSnow}},
        {"CandyCane", CandyCane, {Wings, kLeaf, kScarlet, kGilt}},
        {"Saw", Saw, {Block, kScarlet, kCoal, kSilver}},
        {"Bone", Bone, {Crescent, kCream, kLeather, kScarlet}},
        {"Cactus", Cactus, {Disc, Rgb(0xe0743c), kLeather, kRose}},
        {"Flame", Flame, {Wings, kCoal, kScarlet, kGilt}},
        {"Ice", Ice, {Crescent, kSnow, kCobalt, kSky}},
        {"Laser", Laser, {Block, kCoal, kSilver, kRose}},
        {"Rainbow", Rainbow, {Wings, kSnow, kSky, kGilt}},
        {"Royal", Royal, {Wings, kGilt, kViolet, kScarlet}},
        {"Lightning", Lightning, {Crescent, kCobalt, kMarine, kGilt}},
        {"Katana", Katana, {Disc, kGilt, kScarlet, kCoal}},
        {"Pixel", Pixel, {Block, kGilt, kMarine, kTeal}},
        {"Watermelon", Watermelon, {Bar, kLeaf, Rgb(0x1f7d45), kScarlet}},
        {"Chocolate", Chocolate, {Disc, kSilver, kViolet, kGilt}},
        {"Magma", Magma, {Crescent, kScarlet, kCoal, kAmber}},
        {"Galaxy", Galaxy, {Crescent, kGilt, kViolet, kSky}},
        {"Feather", Feather, {Wings, kGilt, kMarine, kTeal}},
        {"Chain", Chain, {Bar, kCoal, kScarlet, kSilver}},
        {"Drill", Drill, {Block, kTeal, kCoal, kGilt}},
        {"Piano", Piano, {Bar, kGilt, kInk, kSnow}},
        {"Rose", Rose, {Wings, kRose, Rgb(0x1f7d45), kGilt}},
        {"Skewer", Skewer, {Disc, kScarlet, kCream, kRose}},
        {"Circuit", Circuit, {Bar, kSilver, kInk, kLeaf}},
    };
    return kDesigns;
}

}  // namespace bv
