/*
 * Draws fifteen blade designs and returns them as one fixed table, each row pairing a name and a
 * drawing function with the guard and three colours of a hilt. A drawing function adds shapes to
 * two builders: the segment, laid out from y 0 up to kLength, and the tip, which runs from y 0
 * down to -kTip. Details are layered by depth, so a thicker shape stands out of a thinner one that
 * it overlaps. The functions share no state and don't call one another, so one design can change
 * without touching the rest.
 */
#include "content/models/wardrobe/blade_designs.h"
#include "content/models/wardrobe/blade_shapes.h"

namespace bv {
namespace {

using namespace figure;

void Royal(M& tip, M& segment) {
    Edged(tip, segment, Rgb(0xffe566), Rgb(0xf0a70f));
    Stripe(tip, segment, Rgb(0xb9700a), -0.12f, 0.12f, 0.55f, 0.8f);
    // Both gems are 0.8 deep against the 0.55 of the stripe they sit on, so they stand out of it
    // on the blade's faces.
    segment.Extrude(Rgb(0xf01848), Diamond(0.6f, 0.85f), 0.8f, {{0, 1.25f, 0}}, 0.25f);
    segment.Extrude(kCobalt, Diamond(0.45f, 0.62f), 0.8f, {{0, 3.75f, 0}}, 0.2f);
}

void Lightning(M& tip, M& segment) {
    // The corners depend on the half width, so a narrower bolt lies inside a wider one. At 0.8 the
    // correction 0.8 - half is nil and the right-hand corner is at (1.55, 2.9); at 0.52 it is
    // 0.28, which pulls that corner in to (1.27, 2.62).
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
        // The point shortens in proportion to the width: a half width of 0.8 reaches the full
        // kTip, one of 0.52 only 0.65 of it.
        tip.Extrude(color, {{-half, 0}, {-0.5f * half, -kTip * half / 0.8f}, {half, 0}}, depth);
    };
    // The narrow bolt is 0.1 deeper than the wide one. With equal depths their faces would lie in
    // one plane and the core would not stand out.
    bolt(Glowing(Rgb(0xffa800)), 0.8f, 0.5f);
    bolt(Glowing(Rgb(0xfff23c)), 0.52f, 0.6f);
}

void Katana(M& tip, M& segment) {
    Slab(segment, kSnow, {-1.05f, 0}, {0, kLength}, 0.3f);
    // These two points run down the right side, and the loop below climbs back up the left, so the
    // outline goes round once without crossing itself.
    Outline temper{{1, 5}, {1, 0}};
    // Nine points alternate between x -0.1 and -0.5 to make the wavy line. The first and last have
    // even numbers, so both ends are at -0.1, where the dark part of the tip also begins.
    for (int i = 0; i <= 8; ++i) temper.emplace_back(i % 2 ? -0.5f : -0.1f, i * kLength / 8);
    segment.Extrude(kCoal, temper, 0.5f);
    Slab(segment, kScarlet, {0.45f, 0}, {0.7f, kLength});
    tip.Extrude(kSnow, {{-1.05f, 0}, {-0.5f, -1.15f}, {1, -kTip}, {1, 0}}, 0.3f);
    // The dark edge goes to 1.01, just past the 1 of the light tip, so the two side faces don't
    // coincide.
    tip.Extrude(kCoal, {{-0.1f, 0}, {0.2f, -0.8f}, {1.01f, -1.5f}, {1.01f, 0}}, 0.5f);
}

void Pixel(M& tip, M& segment) {
    constexpr Color light = Rgb(0xffb3f0), mid = Rgb(0xb45cff), edge = Rgb(0x40208a);
    // Widths are whole cells too: the dark slab is four cells wide, the middle one two, and each
    // light square one.
    const float cell = kLength / 8;
    Slab(segment, edge, {-2 * cell, 0}, {2 * cell, kLength}, 0.5f);
    Slab(segment, mid, {-cell, 0}, {cell, kLength}, 0.56f);
    // Even rows fill the cell right of the centre line and odd rows the one left of it, which
    // gives a checkered column: row 0 spans x 0 to cell, row 1 spans -cell to 0.
    for (int i = 0; i < 8; ++i)
        Slab(segment, light, {-cell * (i % 2), i * cell}, {cell * (1 - i % 2), (i + 1) * cell}, 0.62f);
    // Three blocks narrow downward, each starting at the y where the one above ends (-0.7, then
    // -1.35), so the tip has steps but no gaps.
    Slab(tip, edge, {-2 * cell, -0.7f}, {2 * cell, 0}, 0.5f);
    Slab(tip, edge, {-cell * 1.3f, -1.35f}, {cell * 1.3f, -0.7f}, 0.5f);
    Slab(tip, edge, {-cell / 2, -kTip}, {cell / 2, -1.35f}, 0.5f);
    Slab(tip, mid, {-cell, -0.7f}, {cell, 0}, 0.56f);
}

void Watermelon(M& tip, M& segment) {
    // The three stripes meet at 0.6 and 0.85 and together fill the width from -kHalf to kHalf.
    // Moving one border means changing two calls.
    Stripe(tip, segment, Rgb(0xff4d63), -kHalf, 0.6f, 0.5f);
    Stripe(tip, segment, Rgb(0xeaffc9), 0.6f, 0.85f, 0.55f);
    Stripe(tip, segment, Rgb(0x1f9e3e), 0.85f, kHalf);
    // Seeds sit at y 0.6, 1.85, 3.1 and 4.35, swinging between x -0.3 and 0.25. Their depth of
    // 0.58 lifts them out of the red stripe's 0.5.
    for (int i = 0; i < 4; ++i)
        Inlay(segment, kInk, Petal(0.55f, 0.34f), {i % 2 ? 0.25f : -0.3f, 0.6f + i * 1.25f}, 90, 0.58f);
}

void Chocolate(M& tip, M& segment) {
    Stripe(tip, segment, Rgb(0x4f2512), -kHalf, kHalf, 0.35f);
    // The pieces lie in three rows of two. i / 2 is a whole-number division that gives the row,
    // and i % 2 the column; the 0.5f must be added after it. Pieces 2 and 3 both get 1.5 * kLength
    // / 3, the middle of the blade.
    for (int i = 0; i < 6; ++i) {
        segment.Extrude(Rgb(0x9a5428), Oblong({0.55f, 0.72f}), 0.7f,
                        {{i % 2 ? 0.62f : -0.62f, (i / 2 + 0.5f) * kLength / 3, 0}}, 0.17f);
    }
    // The upper edge of the cream dips to -0.35 and -0.4, so the thinner chocolate behind it shows
    // through the notches.
    tip.Extrude(kCream, {{-1.32f, 0}, {0, -kTip}, {1.32f, 0}, {0.7f, -0.35f}, {0.3f, 0}, {-0.4f, -0.4f}}, 0.6f);
}

void Magma(M& tip, M& segment) {
    constexpr Color lava = Glowing(Rgb(0xff6a10));
    Stripe(tip, segment, lava, -1.15f, 1.15f, 0.45f);
    // Only the first outline names its type. The list takes its element type from that one, and
    // the other brace lists are converted to it. The gaps left between the rocks are where the
    // lava stripe shows.
    for (const Outline& rock : {Outline{{-1.3f, 0.1f}, {-0.1f, 0.1f}, {0.3f, 1.1f}, {-0.4f, 2}, {-1.45f, 1.6f}},
                                {{0.25f, 0.1f}, {1.3f, 0.1f}, {1.45f, 2.6f}, {0, 2.1f}, {0.65f, 1.15f}},
                                {{-1.3f, 2}, {-0.3f, 2.35f}, {-0.55f, 3.5f}, {-0.1f, 4.85f}, {-1.4f, 4.8f}},
                                {{0.05f, 2.5f}, {1.3f, 2.95f}, {1.4f, 4.8f}, {0.25f, 4.85f}, {-0.2f, 3.5f}}}) {
        segment.Extrude(Rgb(0x3a2a36), rock, 0.66f, {}, 0.12f);
    }
    tip.Extrude(Glowing(Rgb(0xffe23c)), {{-0.5f, -0.1f}, {0, -1.3f}, {0.5f, -0.1f}}, 0.55f);
}

void Galaxy(M& tip, M& segment) {
    Edged(tip, segment, Rgb(0x8f6bff), Rgb(0x38c8ff));
    Stripe(tip, segment, Rgb(0x1d1660), -0.95f, 0.95f, 0.55f, 1.5f);
    Inlay(segment, Glowing(kGilt), StarOutline(5, 0.62f, 0.27f), {0.15f, 1}, 15);
    Inlay(segment, kRose, Oval({0.44f, 0.44f}), {-0.05f, 3.6f});
    // The band shares its centre with the rose oval, so the two must be moved together.
    Inlay(segment, kCream, Diamond(0.85f, 0.1f), {-0.05f, 3.6f}, 25, 0.78f);
    for (const Vec2& star : {Vec2(-0.5f, 2.1f), Vec2(0.55f, 2.6f), Vec2(0.5f, 4.6f)})
        Inlay(segment, Glowing(kWhite), Diamond(0.14f, 0.2f), star);
}

void Feather(M& tip, M& segment) {
    // The last colour repeats the second, so the run goes up and comes back. The tip takes
    // vanes[3], the colour that would come before vanes[0] if the pattern went on downward.
    const Color vanes[] = {Rgb(0x14c9a8), Rgb(0x1f9df0), Rgb(0x4a5cf0), Rgb(0x1f9df0)};
    // Each vane reaches from -0.3 to 1.6 around its own base, while the bases are 1.25 apart, so
    // neighbours overlap. The alternating depths keep the overlapping faces out of one plane.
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
    // Only the right half of the link is drawn. Its outline starts and ends on x 0, so the
    // mirrored half meets it there, and the inner points leave a hole from y 1.3 to 3.7.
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
    // These are the two halves of a link seen edge-on, cut at the segment's ends. Each passes over
    // a bar of the open link (0.7 to 1.3 and 3.7 to 4.3) and ends inside its hole.
    Slab(segment, kSilver, {-0.32f, 0}, {0.32f, 1.7f}, 0.8f);
    Slab(segment, kSilver, {-0.32f, 3.3f}, {0.32f, kLength}, 0.8f);
    tip.Extrude(kSilver, BothSides({{0, -kTip}, {1.35f, -0.1f}, {0.32f, -0.45f}, {0.32f, 0}}), 0.7f, {}, 0.12f);
}

void Drill(M& tip, M& segment) {
    constexpr Color copper = Rgb(0xf0904a);
    Slab(segment, Rgb(0x6b3320), {-0.8f, 0}, {0.8f, kLength}, 0.45f);
    // Each band climbs 0.85 from left to right and stands out of the thinner core, which reads as
    // a thread. The bands are a third of the length apart, and the lowest corner of the first dips
    // to -0.1.
    for (int i = 0; i < 3; ++i) {
        segment.Extrude(
            copper, {{-1.35f, 0.2f}, {-0.8f, -0.1f}, {0.8f, 0.75f}, {1.35f, 1.45f}, {0.8f, 1.75f}, {-0.8f, 0.9f}},
            0.75f, {{0, i * kLength / 3, 0}}, 0.16f);
    }
    // The profile starts and ends at x 0, which closes the turned solid at both ends.
    Turned(tip, kSilver, {{0, -kTip}, {1.1f, -0.3f}, {0.8f, 0}, {0, 0}});
}

void Piano(M& tip, M& segment) {
    Stripe(tip, segment, kInk, -1.25f, 1, 0.4f);
    Stripe(tip, segment, Rgb(0xc9163c), 1, kHalf, 0.7f);
    // Each white key stops 0.06 short of its unit at both ends, so a 0.12 gap shows the dark
    // stripe between neighbours.
    for (int key = 0; key < 5; ++key) Slab(segment, kSnow, {-kHalf, key + 0.06f}, {1, key + 0.94f}, 0.5f);
    // Black keys straddle the borders between white ones. The border at 3 is left without one,
    // which gives the uneven grouping of a keyboard.
    for (const float y : {1.f, 2.f, 4.f}) Slab(segment, kInk, {-0.35f, y - 0.3f}, {1, y + 0.3f}, 0.7f);
}

void Rose(M& tip, M& segment) {
    constexpr Color stem = Rgb(0x1f7d45);
    // The stem is 0.8 wide at each pair of corners. It sways right at 1.25 and left at 3.75, and
    // is back in the middle at both ends, so its ends line up.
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
    // The flower is three shapes on one centre, with depths of 0.6, 0.7 and 0.8, so each smaller
    // one stands out of the one around it.
    Inlay(segment, Rgb(0xd0104a), StarOutline(5, 1.25f, 1.02f), {0, 1.6f}, 0, 0.6f);
    Inlay(segment, Rgb(0xff4f7e), StarOutline(4, 0.82f, 0.68f), {0, 1.6f}, 20, 0.7f);
    Inlay(segment, Rgb(0xa00838), {{-0.35f, -0.2f}, {0.35f, -0.2f}, {0, 0.38f}}, {0, 1.6f}, 0, 0.8f);
    tip.Extrude(kLeaf, BothSides({{0, -kTip}, {0.8f, -0.7f}, {0.7f, -0.25f}, {0.3f, 0}}), 0.5f);
    tip.Extrude(stem, {{-0.4f, 0}, {0, -1.6f}, {0.4f, 0}}, 0.6f);
}

void Skewer(M& tip, M& segment) {
    Stripe(tip, segment, Rgb(0xe0b070), -0.26f, 0.26f, 0.4f);
    const Color sweets[] = {Rgb(0xff8fc0), kCream, Rgb(0x8fdc6a)};
    for (int i = 0; i < 3; ++i) {
        // Each sweet is 1.6 tall and centred in its own third of the segment, at kLength / 6 for
        // the first.
        Turned(segment, sweets[i], {{0, -0.8f}, {0.95f, -0.6f}, {1.25f, 0}, {0.95f, 0.6f}, {0, 0.8f}},
               (i + 0.5f) * kLength / 3);
    }
}

void Circuit(M& tip, M& segment) {
    constexpr Color trace = Glowing(Rgb(0x7dff5a));
    Stripe(tip, segment, trace, -kHalf, kHalf, 0.35f);
    // The board is narrower than the glowing stripe but deeper, so the glow is left showing as a
    // rim along both sides.
    Stripe(tip, segment, Rgb(0x0c4a3a), -1.08f, 1.08f, 0.5f, 1.65f);
    Slab(segment, trace, {-0.08f, 0}, {0.08f, kLength}, 0.56f);
    Slab(segment, kInk, {-0.5f, 0.6f}, {0.5f, 2.1f}, 0.75f);
    // The pins are less deep than the chip but wider, so 0.35 of each shows on either side of it.
    for (const float y : {0.75f, 1.25f, 1.75f}) Slab(segment, kGilt, {-0.85f, y}, {0.85f, y + 0.2f}, 0.62f);
    // The two branches are mirrored and also shifted in height: the left pad is at y 3.32 and the
    // right at 4.12.
    for (const float side : {-1.f, 1.f}) {
        Inlay(segment, trace, Oblong({0.07f, 0.45f}), {side * 0.3f, 3.4f + side * 0.4f}, side * -45, 0.56f);
        Inlay(segment, trace, Diamond(0.27f, 0.27f), {side * 0.62f, 3.72f + side * 0.4f}, 0, 0.6f);
    }
}

}  // namespace

std::span<const BladeDesign> VipBlades() {
    using enum Hilt::Guard;
    // The table is static, so the returned span stays valid after the call. It is also constexpr,
    // so every value in a row must be a compile-time constant.
    static constexpr BladeDesign kDesigns[] = {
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
