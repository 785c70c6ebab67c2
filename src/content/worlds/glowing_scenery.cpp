/*
 * Models the scenery of the night city and of the crystal world. Each recipe adds shapes to the
 * Sculpture it is given, and Sculpt runs it once per seed to get the variants of one size of
 * piece. The recipes take their random numbers from that same Sculpture, so a draw added anywhere
 * changes whatever is drawn after it. The two kit functions list their results by position, in the
 * order of SceneryKit's fields.
 */
#include <array>

#include "content/worlds/scenery.h"

namespace bv {
namespace {
namespace city {

constexpr Color kShade = Rgb(0xa8a6d2), kHaze = Rgb(0x6676c4), kLamp = Rgb(0xffe9ae), kNeon = Rgb(0xb5ecff);
constexpr std::array kWalls{Rgb(0x8094e0), Rgb(0x9294e0), Rgb(0x74a0e0)};

/// Lit windows on the wall that runs along `across` from that corner.
void Windows(Sculpture& land, const Vec3& corner, const Vec3& across, float height, float storey, int columns) {
    // The spare 0.3 of a bay leaves a margin at both ends. With three columns the wall is 3.3 bays
    // long, the first pane starts at 0.34 and the last one ends at 2.89.
    const Vec3 bay = across / (columns + 0.3f), pane = bay * 0.55f, up = kUp * storey * 0.42f;
    // Rows stop above the lowest 28%: a tower 30 high with storeys of 6 gets rows at 24, 18 and
    // 12.
    for (float y = height - storey; y > height * 0.28f; y -= storey) {
        for (int column = 0; column < columns; ++column) {
            if (land.Chance(0.42f)) continue;
            const Vec3 low = corner + bay * (column + 0.34f) + kUp * y;
            land.Panel(Lerp(kHaze, land.Chance(0.85f) ? kLamp : kNeon, land.Between(0.45f, 0.95f)),
                       {low, low + up, low + up + pane, low + pane});
        }
    }
}

void Tower(Sculpture& land, const Vec3& foot, float width, float height, float storey, int columns) {
    // The upper bound stays below 3, so that the cast gives 0, 1 or 2 and `at` does not throw.
    const Color wall = kWalls.at(static_cast<int>(land.Between(0, 2.99f)));
    land.Block(wall, foot, {width, height, width});
    if (land.Chance(0.5f)) {
        land.Block(wall, foot + kUp * height, Vec3(0.6f, 0.25f, 0.6f) * width);
        // Starts where the smaller block ends: on a tower 24 wide that block is 6 high, and the
        // spire goes on from there to 24 above the roof.
        land.Mound({foot + kUp * height, {}, Vec3(width)}, 3, 0, {{0.06f, 0.25f}, {0, 1, kNeon}});
    }
    // The corner nearest the viewer. At 0.515 of the width instead of 0.5, the panes stand just
    // clear of the wall: 0.225 on a tower 15 wide.
    const Vec3 corner = foot - Vec3(1, 0, 1) * width * 0.515f;
    for (const Vec3& along : {kRight, kForward}) Windows(land, corner, along * width, height, storey, columns);
}

/// The lights of traffic, far down in the haze.
void Streets(Sculpture& floor) {
    for (const Vec3& spot : floor.Ring(4, 27)) {
        const Vec3 along = floor.Chance(0.6f) ? kRight : kForward, beside{along.z * 2, 0, along.x * 2};
        floor.Streak(Lerp(kHaze, kLamp, 0.6f), spot, spot + along * floor.Between(9, 18), 0.8f);
        floor.Streak(Lerp(kHaze, kNeon, 0.5f), spot + beside + along * 5.f,
                     spot + beside + along * floor.Between(14, 26), 0.8f);
    }
}

void Houses(Sculpture& land) {
    for (const Vec3& foot : land.Ring(3, 19)) Tower(land, foot, 15, land.Between(22, 46), 6, 3);
    // Has to come last, as it recolours only the vertices that are already there.
    land.Mist(kHaze, 14);
}

void Offices(Sculpture& land) {
    for (const Vec3& foot : land.Ring(3, 42)) Tower(land, foot, 24, land.Between(40, 74), 10, 3);
    land.Mist(kHaze.Lighter(0.08f), 22);
}

void Downtown(Sculpture& land) {
    for (const Vec3& foot : land.Ring(3, 75)) Tower(land, foot, 38, land.Between(70, 130), 14, 3);
}

void Skyline(Sculpture& land) {
    for (const Vec3& foot : land.Ring(3, 115)) Tower(land, foot, 60, land.Between(110, 200), 30, 2);
}

}  // namespace city

/// Crystals that lean away from a tall one in their middle, on a bed of rock.
void Cluster(Sculpture& land, Color crystal, Color accent, Color floor, float height, int count) {
    const auto shard = [&](const Vec3& foot, float length, Color color) {
        // Tilting about x tips a shard along z, and tilting about z tips it along x, so the
        // outward direction goes into the turn with its parts swapped and one sign flipped.
        const Vec3 lean = Normalized(foot) * land.Between(16, 30);
        land.Mound({foot, {lean.z, 0, -lean.x}, Vec3(length)}, 5, 0.08f,
                   {{0.11f, 0}, {0.18f, 0.74f, color}, {0, 1, color.Lighter(0.5f)}});
    };
    land.Pool(floor.Lighter(0.4f), {}, height * 0.62f);
    land.Mound({.scale = Vec3(height)}, 7, 0.12f, {{0.46f, 0}, {0, 0.15f, floor.Lighter(0.7f)}});
    shard({}, height * land.Between(0.85f, 1.1f), crystal);
    for (const Vec3& foot : land.Ring(count, height * 0.2f)) {
        const float length = height * land.Between(0.4f, 0.7f);
        shard(foot, length, land.Chance(0.4f) ? accent : crystal);
    }
}

void Glints(Sculpture& floor, Color color) {
    for (const Vec3& spot : floor.Ring(4, 28)) {
        const float size = floor.Between(2.5f, 5.5f);
        // The two arms are at right angles on the floor and the first is 1.4 times as long, which
        // makes a four-pointed sparkle.
        for (const Vec3& arm : {Vec3(0.83f, 0, 0.55f) * size * 1.4f, Vec3(0.55f, 0, -0.83f) * size}) {
            floor.Streak(color, spot - arm, spot + arm, size * 0.4f);
        }
    }
}

}  // namespace

SceneryKit NightCityKit() {
    using namespace city;
    return {Sculpt(kShade, Streets), Sculpt(kShade, Houses), Sculpt(kShade, Offices), Sculpt(kShade, Downtown),
            Sculpt(kShade, Skyline)};
}

SceneryKit CrystalKit(Color crystal, Color accent, Color floor) {
    // The crystal world's fog starts far off, so the distance is painted on.
    const auto clusters = [&](float height, int count, float paleness) {
        // Sculpt runs the recipe before it returns, so the references it captures need not outlive
        // this call.
        return Sculpt(Lerp(floor * floor, Rgb(0xdcd4f4), 0.6f).Lighter(paleness), [&](Sculpture& land) {
            Cluster(land, crystal.Lighter(paleness), accent.Lighter(paleness), floor.Lighter(paleness), height,
                    count);
        });
    };
    return {Sculpt(kWhite, [&](Sculpture& land) { Glints(land, floor.Lighter(0.6f)); }), clusters(38, 5, 0.08f),
            clusters(72, 4, 0.16f), clusters(135, 3, 0.28f), clusters(235, 2, 0.35f)};
}

}  // namespace bv
