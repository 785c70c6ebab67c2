/*
 * Models the scenery of the meadow, canyon, snow and volcano worlds. In each namespace, small
 * helpers shape one thing, such as a tree or a mesa, and recipes set several of them on a common
 * base. A kit function hands its five recipes to Sculpt, from the marks on the floor to the
 * skyline, and Sculpt runs each with several seeds. What stands on a base has to be given the
 * height of that base's top, as nothing looks it up.
 */
#include "content/worlds/scenery.h"

namespace bv {
namespace {

/// Short strokes that lie across the view.
void Ripples(Sculpture& floor, Color color, int count, float length) {
    for (const Vec3& spot : floor.Ring(count, 30)) {
        // This direction is level and square to the line of sight. `half` is half a stroke, so a
        // length of 11 gives strokes of about 8 to 14.
        const Vec3 half = Vec3(0.55f, 0, -0.83f) * length * floor.Between(0.35f, 0.65f), behind{2.6f, 0, -0.6f};
        const Vec3 middle = spot * floor.Between(0.5f, 1.2f);
        floor.Streak(color, middle - half, middle + half, 1.1f);
        floor.Streak(color, middle + behind - half * 0.5f, middle + behind + half * 0.7f, 0.8f);
    }
}

namespace meadow {

constexpr Color kShade = Rgb(0xa8cedc), kShallows = Rgb(0xb4f1ea), kSand = Rgb(0xfdf0c8), kGrass = Rgb(0xb4e78c),
                kHill = Rgb(0x9fdd8c), kLeaves = Rgb(0x7fd08a), kBlossom = Rgb(0xffd0de), kBark = Rgb(0xc9a283);

// The mound is not scaled, so its tiers are in world units and the grass lies level at 5. Islet
// and Grove put what they add at that height. The pool reaches past the foot, 1.36 radii against
// 1.12, and shows as shallows all round.
void Island(Sculpture& land, float radius, int sides) {
    land.Pool(kShallows, {}, radius * 1.36f, 11);
    land.Mound({}, sides, 0.1f,
               {{radius * 1.12f, 0}, {radius * 0.95f, 2, kSand}, {radius * 0.88f, 5, kHill}, {0, 5, kGrass}});
}

void Hill(Sculpture& land, const Vec3& foot, float radius, float height, Color color) {
    // The tiers are shares of the radius and the height, which the scale turns into units.
    // AddFacet sees the corners after scaling, so the shading fits the stretched shape.
    land.Mound({foot, {}, {radius, height, radius}}, 7, 0.12f,
               {{1, 0}, {0.74f, 0.55f, color}, {0.38f, 0.9f, color}, {0, 1, color.Lighter(0.12f)}});
}

void Tree(Sculpture& land, const Vec3& foot, float height) {
    const Color leaves = land.Chance(0.3f) ? kBlossom : kLeaves;
    const At at{foot, {}, Vec3(height)};
    // The trunk ends inside the crown. On a tree 20 high it reaches 14, while the crown begins at
    // 4.4 and is widest at 9.2.
    land.Mound(at, 3, 0, {{0.11f, 0}, {0, 0.7f, kBark}});
    land.Mound(at, 6, 0.1f,
               {{0, 0.22f}, {0.36f, 0.46f, leaves}, {0.29f, 0.82f, leaves}, {0, 1, leaves.Lighter(0.15f)}});
}

void Poplar(Sculpture& land, const Vec3& foot, float height) {
    // Begins as a point a tenth of the height below the foot, so that it already has some
    // thickness where it leaves the ground.
    land.Mound({foot, {}, Vec3(height)}, 5, 0.05f, {{0, -0.1f}, {0.23f, 0.3f, kLeaves}, {0, 1, kLeaves}});
}

void Cottage(Sculpture& land, const Vec3& foot) {
    constexpr Color kWall = Rgb(0xfffaf0), kRoof = Rgb(0xf7b59a);
    // The walls' corners are 6.36 from the middle. The seven-sided eaves are 6.67 away even at the
    // middle of a side, so the roof covers the corners however it is turned.
    land.Block(kWall, foot, {9, 6, 9}).Mound({foot}, 7, 0, {{7.4f, 6}, {0, 13, kRoof}});
    // The door stands 0.2 in front of the wall, which is at -4.5, so that the two do not share a
    // plane.
    land.Panel(kBark, {foot + Vec3(-1, 0, -4.7f), foot + Vec3(-1, 4, -4.7f), foot + Vec3(1, 4, -4.7f),
                       foot + Vec3(1, 0, -4.7f)});
}

void Islet(Sculpture& land) {
    Island(land, land.Between(18, 23), 8);
    const std::vector<Vec3> spots = land.Ring(3, 9, kUp * 5.f);
    Tree(land, spots[0], land.Between(17, 21));
    Tree(land, spots[1], land.Between(12, 15));
    land.Chance(0.5f) ? Cottage(land, spots[2]) : Poplar(land, spots[2], 17);
}

void Grove(Sculpture& land) {
    Island(land, 44, 9);
    Hill(land, {9, 5, 8}, 26, land.Between(18, 28), kHill);
    Tree(land, {-24, 5, 4}, 21);
    Tree(land, {2, 5, -25}, 18);
    Poplar(land, {-17, 5, -17}, 22);
    Poplar(land, {-16, 5, 22}, 18);
}

void Downs(Sculpture& land) {
    // The sand lies 0.8 above the shallows, as two pools at one height would flicker through each
    // other.
    land.Pool(kShallows, {}, 112).Pool(kSand, kUp * 0.8f, 96);
    for (const Vec3& foot : land.Ring(2, 32)) Hill(land, foot, land.Between(52, 62), land.Between(36, 68), kHill);
    for (const Vec3& foot : {Vec3(-70, 0, -22), Vec3(-56, 0, -50), Vec3(-20, 0, -72)})
        Poplar(land, foot, land.Between(24, 34));
}

void Highlands(Sculpture& land) {
    for (const Vec3& foot : land.Ring(2, 80))
        Hill(land, foot, land.Between(110, 140), land.Between(95, 170), Rgb(0x86cfa8));
}

}  // namespace meadow

namespace canyon {

constexpr Color kShade = Rgb(0xdcb0bc), kRock = Rgb(0xfcb488), kBand = Rgb(0xfde0bc), kScree = Rgb(0xf8cb9e),
                kTop = Rgb(0xfbd3a4), kCactus = Rgb(0x9fd3a0), kDune = Rgb(0xfdecc8);

// `radius` is that of the cliff; the scree spreads to 1.45 times as much. A tier's colour paints
// the band below it, so a mesa 50 high has scree up to 15, rock to 29, a pale stripe to 35 and
// rock to the rim. The last two tiers share a height, which makes the top flat.
void Mesa(Sculpture& land, const Vec3& foot, float radius, float height) {
    land.Mound({foot, {}, {radius, height, radius}}, 7, 0.17f,
               {{1.45f, 0},
                {1, 0.3f, kScree},
                {0.95f, 0.58f, kRock},
                {0.93f, 0.7f, kBand},
                {0.86f, 1, kRock},
                {0, 1, kTop}});
}

void Butte(Sculpture& land, const Vec3& foot, float radius, float height) {
    land.Mound({foot, {}, {radius, height, radius}}, 5, 0.15f,
               {{1.9f, 0}, {1, 0.33f, kScree}, {0.78f, 1, kRock}, {0, 1, kTop}});
}

void Cactus(Sculpture& land, const Vec3& foot, float height) {
    // `from`, `length` and `thickness` are shares of the cactus's height. The length must exceed
    // the thickness, as the pointed cap takes up that much of the end.
    const auto limb = [&](const Vec3& from, float length, float thickness, float tilt) {
        land.Mound({foot + from * height, {tilt, -33, 0}, Vec3(height)}, 4, 0,
                   {{thickness, 0}, {thickness, length - thickness, kCactus}, {0, length, kCactus.Lighter(0.2f)}});
    };
    limb({}, 1, 0.12f, 0);
    for (const float side : {-1.f, 1.f}) {
        const Vec3 shoulder = kUp * (0.42f + side * 0.08f);
        // A tilt of 90 degrees lays this part level, to the one side or the other.
        limb(shoulder, 0.36f, 0.075f, side * 90);
        // The upright part stands 0.27 out along the level one, which is 0.36 long, so it covers
        // the joint. On a cactus 20 high the shoulders are at 6.8 and 10 and the arms end at 14
        // and 17.2.
        limb(shoulder + Vec3(-0.55f, 0, 0.83f) * side * 0.27f, 0.36f, 0.08f, 0);
    }
}

void Outcrop(Sculpture& land) {
    land.Pool(kDune, {}, 30);
    const std::vector<Vec3> spots = land.Ring(3, 14);
    Butte(land, spots[0], 7, land.Between(20, 36));
    Cactus(land, spots[1], land.Between(17, 23));
    land.Mound({spots[2]}, 5, 0.2f, {{5, 0}, {3.6f, 3.4f, kRock}, {0, 4.5f, kTop}});
}

void Table(Sculpture& land) {
    if (land.Chance(0.6f)) land.Pool(kDune, {-48, 0, -30}, 34).Pool(Rgb(0xa9e6e0), {-48, 0.6f, -30}, 26);
    Mesa(land, {8, 0, 8}, land.Between(24, 32), land.Between(42, 62));
    Butte(land, {-26, 0, 36}, 9, land.Between(32, 50));
}

void Plateau(Sculpture& land) {
    const std::vector<Vec3> spots = land.Ring(2, 55);
    Mesa(land, spots[0], land.Between(45, 62), land.Between(70, 105));
    Butte(land, spots[1], 17, land.Between(75, 120));
}

void Rim(Sculpture& land) {
    const std::vector<Vec3> spots = land.Ring(2, 95);
    Butte(land, spots[0], land.Between(70, 95), land.Between(120, 165));
    Butte(land, spots[1], 32, land.Between(140, 200));
}

}  // namespace canyon

namespace snow {

constexpr Color kShade = Rgb(0xb0c2e8), kSnow = Rgb(0xfdfeff), kIce = Rgb(0xd3eefb), kRock = Rgb(0xb9c4e2),
                kFir = Rgb(0x7cc4b8);

void Floe(Sculpture& land, const Vec3& foot, float radius, float height, int sides) {
    // Side and lid meet at the same height, which keeps the rim level. Copse and Crag plant their
    // firs and peaks at the height they pass here.
    land.Mound({foot}, sides, 0.2f, {{radius, 0}, {radius * 0.96f, height, kIce}, {0, height, kSnow}});
}

void Fir(Sculpture& land, const Vec3& foot, float height) {
    const At at{foot, {}, Vec3(height)};
    // Three cones, each starting below the tip of the one before, so that no gap shows. On a fir
    // 20 high they span 0.8 to 13.2, 6.8 to 17.2 and 12.4 to 20.
    land.Mound(at, 6, 0.05f, {{0.32f, 0.04f}, {0, 0.66f, kFir}});
    land.Mound(at, 6, 0.05f, {{0.24f, 0.34f}, {0, 0.86f, kFir.Lighter(0.2f)}});
    land.Mound(at, 5, 0.05f, {{0.16f, 0.62f}, {0, 1, kSnow}});
}

void Peak(Sculpture& land, const Vec3& foot, float radius, float height) {
    // The high roughness makes the snow line ragged: the ring at 0.56 may move by 0.144 at each
    // edge, so on a peak 100 high it wanders between about 42 and 70.
    land.Mound({foot, {}, {radius, height, radius}}, 7, 0.24f,
               {{1, 0}, {0.72f, 0.16f, kSnow}, {0.36f, 0.56f, kRock}, {0, 1, kSnow}});
}

void Drift(Sculpture& land) {
    for (const Vec3& spot : land.Ring(4, 28))
        land.Pool(kIce.Lighter(land.Between(0, 0.6f)), spot, land.Between(2.5f, 7), 5);
}

void Copse(Sculpture& land) {
    Floe(land, {}, land.Between(20, 26), 3.5f, 7);
    for (const Vec3& foot : land.Ring(3, 10, kUp * 3.5f)) Fir(land, foot, land.Between(15, 27));
    // A ring of one is a single spot in a random direction.
    Floe(land, land.Ring(1, 36).front(), 6, 2, 5);
}

void Crag(Sculpture& land) {
    Floe(land, {}, 54, 4, 8);
    Peak(land, {8, 4, 8}, 36, land.Between(42, 62));
    for (const Vec3& foot : {Vec3(-33, 4, 6), Vec3(-24, 4, -20), Vec3(6, 4, -34)})
        Fir(land, foot, land.Between(19, 27));
}

void Massif(Sculpture& land) {
    land.Pool(kSnow, {}, 118);
    for (const Vec3& foot : land.Ring(2, 36)) Peak(land, foot, land.Between(58, 72), land.Between(75, 130));
}

void Range(Sculpture& land) {
    for (const Vec3& foot : land.Ring(2, 80)) Peak(land, foot, land.Between(120, 150), land.Between(150, 245));
}

}  // namespace snow

namespace volcano {

constexpr Color kShade = Rgb(0xb4a4d0), kRock = Rgb(0xb088a8), kAsh = Rgb(0xc49cb4), kCrust = Rgb(0x9f8099),
                kLava = Rgb(0xffc060), kGlow = Rgb(0xffe6a0), kSmoke = Rgb(0xfff0e6);

void Cone(Sculpture& land, const Vec3& foot, float radius, float height) {
    land.Mound({foot, {}, {radius, height, radius}}, 8, 0.1f,
               {{1, 0}, {0.52f, 0.42f, kRock}, {0.24f, 1, kAsh}, {0, 1, kLava}});
    // Tier 2 is the rim of the crater, counting the foot as 0; adding or removing a tier has to
    // change this number. With eight sides, four streams run down.
    land.Streams(kLava, 2);
}

void Plume(Sculpture& land, const Vec3& vent, float size) {
    for (int puff = 1; puff <= 3; ++puff) {
        // Puffs grow and spread as they rise: at size 6 their centres are 4.3, 11.3 and 20.9 above
        // the vent and their radii 3.1, 4.9 and 6.7.
        const float rise = size * (0.5f + 0.22f * puff) * puff, radius = size * (0.22f + 0.3f * puff);
        const Vec3 centre = vent + Vec3(0.06f * puff, 1, -0.09f * puff) * rise;
        std::vector<Vec3> outline;
        // With equal inner and outer radii the star has no notches, so the outline is convex, as
        // Panel needs. It stands upright, across the line of sight.
        for (const Vec2& point : StarOutline(5, radius, radius)) {
            outline.push_back(centre + Vec3(0.55f, 0, -0.83f) * point.x * 1.15f + kUp * point.y);
        }
        land.Panel(Lerp(kGlow, kSmoke, puff / 3.f), outline);
    }
}

void Cracks(Sculpture& floor) {
    for (const Vec3& start : floor.Ring(2, 22)) {
        for (const Vec3& end : floor.Ring(3, 13, start)) {
            // Streaks are pointed at both ends, so each begins a little behind the start. The
            // three then overlap there instead of meeting in thin tips.
            floor.Streak(kGlow, start - (end - start) * 0.1f, end, 1.5f);
            // A twig that leaves at 85% of the crack, where that still has some width, and ends at
            // a random spot beyond its tip.
            floor.Streak(kGlow, Lerp(start, end, 0.85f), floor.Ring(1, 4, end + (end - start) * 0.6f).front(), 1);
        }
    }
}

void Columns(Sculpture& land) {
    land.Pool(kGlow, {}, 27).Mound({}, 7, 0.12f, {{21, 0}, {19, 2.5f, kCrust}, {0, 2.5f, kRock}});
    // The columns start on the floor, inside the slab of 2.5. The lowest, at 7, still shows 4.5
    // above it.
    for (const Vec3& foot : land.Ring(5, 8.5f)) {
        const float height = land.Between(7, 27);
        land.Mound({foot}, 6, 0, {{5.2f, 0}, {5, height, kRock}, {0, height, kAsh}});
    }
}

void Vent(Sculpture& land) {
    const float height = land.Between(34, 48);
    land.Pool(kGlow, {}, 56);
    Cone(land, {}, 44, height);
    // Uses the same height as the cone, whose foot is at the origin, so the smoke starts at the
    // crater.
    Plume(land, kUp * height, 6);
}

void Volcano(Sculpture& land) {
    const float height = land.Between(80, 115);
    land.Pool(kGlow, {}, 112);
    Cone(land, {}, 92, height);
    Plume(land, kUp * height, 14);
}

void Ridge(Sculpture& land) {
    const std::vector<Vec3> spots = land.Ring(2, 80);
    Cone(land, spots[0], 150, land.Between(150, 205));
    land.Mound({spots[1]}, 6, 0.2f, {{115, 0}, {0, land.Between(100, 140), kRock}});
}

}  // namespace volcano
}  // namespace

SceneryKit MeadowKit() {
    using namespace meadow;
    return {Sculpt(kShade, [](Sculpture& sea) { Ripples(sea, Rgb(0xc9f5f4), 4, 11); }), Sculpt(kShade, Islet),
            Sculpt(kShade, Grove), Sculpt(kShade, Downs), Sculpt(kShade, Highlands)};
}

SceneryKit CanyonKit() {
    using namespace canyon;
    return {Sculpt(kShade, [](Sculpture& sand) { Ripples(sand, kDune, 4, 20); }), Sculpt(kShade, Outcrop),
            Sculpt(kShade, Table), Sculpt(kShade, Plateau), Sculpt(kShade, Rim)};
}

SceneryKit SnowKit() {
    using namespace snow;
    // Drift is made of pools, which take no shade, so the shade has no effect on the marks.
    return {Sculpt(kShade, Drift), Sculpt(kShade, Copse), Sculpt(kShade, Crag), Sculpt(kShade, Massif),
            Sculpt(kShade, Range)};
}

SceneryKit VolcanoKit() {
    using namespace volcano;
    return {Sculpt(kShade, Cracks), Sculpt(kShade, Columns), Sculpt(kShade, Vent), Sculpt(kShade, Volcano),
            Sculpt(kShade, Ridge)};
}

}  // namespace bv
