/*
 * Models the blades and pairs each with a hilt in the table that StoreBlades() returns. Each
 * function fills two builders: the segment, which runs up from y = 0, and the tip, which runs down
 * from y = 0. Patterns along the segment are spaced to fill its height, and borders are repeated
 * in the tip where a colour runs on into it. Where colours lie over one another, the inner one is
 * given the greater depth, so that it comes out through the outer.
 */
#include "content/models/wardrobe/blade_designs.h"
#include "content/models/wardrobe/blade_shapes.h"

namespace bv {
namespace {

using namespace figure;

void Steel(M& tip, M& segment) {
    Edged(tip, segment, Rgb(0xf2f8ff), Rgb(0x86a3d4));
    Stripe(tip, segment, Rgb(0x3560b8), -0.26f, 0.26f, 0.6f, 0.8f);
}

void Wooden(M& tip, M& segment) {
    Edged(tip, segment, Rgb(0xe6ab62), Rgb(0xc4843f));
    Inlay(segment, kLeather, Diamond(0.09f, 1.4f), {-0.45f, 1.6f}, 0, 0.45f);
    Inlay(segment, kLeather, Diamond(0.09f, 1), {0.6f, 1.1f}, 0, 0.4f);
    Inlay(segment, kLeather, Oval({0.36f, 0.6f}), {0.2f, 3.7f}, 0, 0.56f);
    // The light core sits in the middle of the dark knot and needs the larger last number, 0.62
    // against 0.56, to show on it.
    Inlay(segment, Rgb(0xe6ab62), Diamond(0.17f, 0.32f), {0.2f, 3.7f}, 0, 0.62f);
}

void Bamboo(M& tip, M& segment) {
    constexpr Color cane = Rgb(0x7fd13b);
    // The cane narrows to 0.92 and widens again to 1.1, where the joint takes over. The joint is
    // back at 1.1 at y = 5, the width with which the cane begins at 0.
    Turned(segment, cane, {{1.1f, 0}, {0.92f, 0.8f}, {0.92f, 3.7f}, {1.1f, 4.5f}});
    Turned(segment, Rgb(0xe9e58a), {{1.1f, 4.5f}, {1.28f, 4.75f}, {1.1f, 5}, {0, 5}});
    Inlay(segment, Rgb(0x23933a), Petal(2, 0.7f), {0.7f, 0.3f}, -22, 0.75f);
    Inlay(segment, Rgb(0x23933a), Petal(2, 0.7f), {-0.6f, 2.4f}, 24, 0.75f);
    // A slanted cut: one side goes down to -kTip, the other only to -0.3.
    tip.Extrude(cane, {{-1.1f, 0}, {-1.1f, -kTip}, {1.1f, -0.3f}, {1.1f, 0}}, 0.6f);
    Inlay(tip, kCream, Oval({1.05f, 0.22f}, 38), {-0.12f, -1}, 0);
}

void Pencil(M& tip, M& segment) {
    Slab(segment, Rgb(0xffdc4a), {-1.2f, 0}, {-0.45f, kLength}, 0.5f);
    // Shares its borders at 0.45 with the outer faces but is deeper, 0.7 against 0.5, so the
    // pencil looks faceted.
    Slab(segment, Rgb(0xffbc14), {-0.45f, 0}, {0.45f, kLength}, 0.7f);
    Slab(segment, Rgb(0xeb8f0c), {0.45f, 0}, {1.2f, kLength}, 0.5f);
    // Wood and lead meet in one ring, 0.48 at y = -1.2, so the two profiles have to change
    // together.
    Turned(tip, Rgb(0xf7d9ae), {{0.48f, -1.2f}, {1.2f, 0}, {0, 0}});
    Turned(tip, kInk, {{0, -kTip}, {0.48f, -1.2f}});
}

void Ruler(M& tip, M& segment) {
    constexpr Color plastic = Rgb(0x4fe0cb);
    Slab(segment, plastic, {-1.2f, 0}, {1.2f, kLength}, 0.5f);
    tip.Extrude(plastic, {{-1.2f, 0}, {-1.2f, -kTip}, {1.2f, 0}}, 0.5f);
    for (int mark = 0; mark < 8; ++mark) {
        const float y = 0.2f + mark * kLength / 8;
        // Marks 0 and 4 are the longest, 2 and 6 are shorter and the odd ones shortest. They start
        // 0.02 outside the edge of the ruler.
        Slab(segment, kMarine, {-1.22f, y}, {mark % 4 == 0 ? 0.5f : mark % 2 ? -0.6f : -0.2f, y + 0.18f});
    }
}

void CandyCane(M& tip, M& segment) {
    Stripe(tip, segment, kSnow, -1.15f, 1.15f, 0.55f);
    // A band is 1.2 high and climbs 1.3 across the blade, so it takes up exactly one step of 2.5
    // and leaves white gaps of 1.3. It reaches 0.03 beyond the white on either side.
    for (const float y : {0.f, 2.5f})
        Inlay(segment, kScarlet, {{-1.18f, 0}, {1.18f, 1.3f}, {1.18f, 2.5f}, {-1.18f, 1.2f}}, {0, y}, 0, 0.62f);
    Inlay(tip, kScarlet, {{0, -kTip}, {0.95f, -0.4f}, {-0.5f, -1.2f}}, {}, 0, 0.62f);
}

void Saw(M& tip, M& segment) {
    Slab(segment, kIron.Lighter(0.25f), {-0.65f, 0}, {0.7f, kLength}, 0.45f);
    Slab(segment, kAmber, {0.6f, 0}, {1.2f, kLength});
    // A tooth is as high as the step, so four of 1.25 follow each other without a gap up to 5.
    // Their roots at -0.6 overlap the plate, whose edge is at -0.65.
    for (const float y : {0.f, 1.25f, 2.5f, 3.75f})
        Inlay(segment, kCoal.Lighter(0.12f), {{-0.6f, 0}, {-1.5f, 0.15f}, {-0.6f, 1.25f}}, {0, y}, 0, 0.3f);
    for (const float y : {1.25f, 3.75f}) Inlay(segment, kInk, StarOutline(3, 0.25f, 0.25f), {0, y}, 0, 0.5f);
    // The tip repeats the borders of the segment, -0.65 and 0.7 for the steel and 0.6 and 1.2 for
    // the back, so they have to change together.
    tip.Extrude(kIron.Lighter(0.25f), {{-0.65f, 0}, {-1.3f, -kTip}, {0.7f, -0.9f}, {0.7f, 0}}, 0.45f);
    tip.Extrude(kAmber, {{0.6f, 0}, {0.6f, -0.98f}, {1.2f, -0.6f}, {1.2f, 0}}, 0.6f);
}

void Bone(M& tip, M& segment) {
    constexpr Color ivory = Rgb(0xfff3d4);
    Slab(segment, Rgb(0x9c7f5c), {-0.3f, 0}, {0.3f, kLength}, 0.4f);
    // Each bone runs from 0.15 to 2.35 in a step of 2.5, so 0.3 of the darker core shows between
    // the two.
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
    for (const float x : {-0.45f, 0.45f})
        Slab(segment, flesh.Darker(0.3f), {x - 0.06f, 0}, {x + 0.06f, kLength}, 0.66f);
    // Thorns stand on the left for even i and on the right for odd, from y = 0.6 to 4.6. They are
    // drawn upright, and 105 degrees turns them a little past level.
    for (int i = 0; i < 6; ++i)
        Inlay(segment, kCream, {{-0.14f, 0}, {0.14f, 0}, {0, 0.75f}}, {i % 2 ? 0.85f : -0.85f, 0.6f + i * 0.8f},
              i % 2 ? -105 : 105, 0.3f);
    Inlay(segment, kRose, StarOutline(5, 0.75f, 0.42f), {0.1f, 2.5f}, 0, 0.8f);
    Inlay(segment, kGilt, Diamond(0.22f, 0.22f), {0.1f, 2.5f}, 0, 0.9f);
}

void Flame(M& tip, M& segment) {
    // The half width is 0.85 at 0, 2.5 and 5, so the tongues repeat evenly and both ends of the
    // segment match.
    const Outline tongues{{0.85f, 0},   {1.3f, 0.7f}, {1.5f, 2.2f}, {0.9f, 1.6f}, {0.85f, 2.5f},
                          {1.3f, 3.2f}, {1.5f, 4.7f}, {0.9f, 4.1f}, {0.85f, 5}};
    float width = 1, depth = 0.4f;
    // Each colour is narrower and deeper than the last: widths 1, 0.64 and 0.28 with depths 0.4,
    // 0.5 and 0.6. Only the innermost is under 0.5 and takes the simpler outline.
    for (const Color& color : {Rgb(0xf52f14), Rgb(0xff9410), Rgb(0xfff04a)}) {
        segment.Extrude(Glowing(color),
                        width > 0.5f
                            ? BothSides(tongues)
                            : BothSides({{0.85f, 0}, {1.4f, 1.4f}, {0.85f, 2.5f}, {1.4f, 3.9f}, {0.85f, 5}}),
                        depth, {.scale = {width, 1, 1}});
        // Here the height shrinks with the width, so the inner flames end short of the outer
        // point. The segment is scaled in x alone, as each colour has to fill its whole height.
        tip.Extrude(Glowing(color), BothSides({{0, -kTip}, {1, -1}, {1.3f, -0.1f}, {0.85f, -0.35f}, {0.85f, 0}}),
                    depth, {.scale = {width, width, 1}});
        width -= 0.36f;
        depth += 0.1f;
    }
}

void Ice(M& tip, M& segment) {
    Edged(tip, segment, Rgb(0x8fe0ff), Rgb(0x2a96ea));
    for (const float side : {-1.f, 1.f}) {
        // side sets the height as well as the lean: the left shard is at y = 1.25 and the right
        // one at 3.75.
        Inlay(segment, Rgb(0x7fdcff), Diamond(0.36f, 1.15f), {side * 1.05f, 2.5f + side * 1.25f}, side * 25, 0.4f);
    }
    Inlay(segment, Glowing(kSnow), StarOutline(6, 0.85f, 0.25f), {0, 2.5f}, 0, 0.6f);
}

void Laser(M& tip, M& segment) {
    float half = 1.15f, depth = 0.4f;
    for (const Color& color : {Rgb(0xe316c8), Rgb(0xff7df0), kWhite}) {
        Slab(segment, Glowing(color), {-half, 0}, {half, kLength}, depth);
        // The point moves in by the same 0.38 as the sides, to -2, -1.62 and -1.24, so each colour
        // leaves an even rim of the one outside it.
        const float end = -0.85f - half;
        tip.Extrude(Glowing(color),
                    BothSides({{0, end}, {half * 0.6f, end * 0.86f}, {half, end * 0.5f}, {half, 0}}), depth);
        half -= 0.38f;
        depth += 0.1f;
    }
}

void Rainbow(M& tip, M& segment) {
    const Color colors[] = {kScarlet, kAmber, Rgb(0xffe833), kLeaf, Rgb(0x2ba4ff), kViolet};
    const float width = kHalf / 3;
    // Stripe 0 starts at -3 widths, which is -kHalf, and stripe 5 ends at 3 widths, which is
    // kHalf, so the six cover the blade without gaps.
    for (int i = 0; i < 6; ++i) Stripe(tip, segment, Glowing(colors[i]), (i - 3) * width, (i - 2) * width);
}

}  // namespace

std::span<const BladeDesign> StoreBlades() {
    using enum Hilt::Guard;
    // Each row gives a name, the function that models the blade, and the hilt as a guard and three
    // colours. The table is static, so the returned span stays valid.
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
    };
    return kDesigns;
}

}  // namespace bv
