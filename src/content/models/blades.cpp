/*
 * Joins the blade patterns with hilts and turns them into cached meshes. A set number counts
 * through the store's designs first and then the VIP ones; DesignOf finds the design, whose model
 * function fills the builders for tip and segment. ShortSword takes its pieces from BladeSkinAt,
 * so both share the polished meshes, and adds a hilt. The caches are sized once, which keeps the
 * returned references valid.
 */
#include "content/models/blades.h"

#include "content/models/wardrobe/blade_designs.h"
#include "content/models/wardrobe/figure.h"

namespace bv {
namespace {

using namespace figure;

void AddGuard(MeshBuilder& m, const Hilt& hilt) {
    m.Mirrored([&](MeshBuilder& half) {
        switch (hilt.guard) {
            case Hilt::Guard::Bar:
                half.Box(hilt.metal, {2.4f, 0.8f, 1.1f}, {{1.05f, 0.3f, 0}});
                Blob(half, hilt.metal, {2.3f, 0.3f, 0}, Vec3(0.62f));
                break;
            case Hilt::Guard::Disc:
                half.Sides(16).Lathe(hilt.metal, {{0, -0.1f}, {1.9f, -0.1f}, {2.1f, 0.3f}, {1.9f, 0.7f}, {0, 0.7f}},
                                     {{}, {0, 90, 0}, {0.55f, 1, 1}}, 180);
                break;
            case Hilt::Guard::Wings:
                // The feathers fan out in steps of 24 degrees, at -112, -88 and -64. The later
                // ones are shorter, darker and thinner, so overlapping faces do not share a plane.
                for (const float feather : {0.f, 1.f, 2.f}) {
                    const At at{{0, 0.4f, 0}, {0, 0, -112 + feather * 24}};
                    half.Extrude(hilt.metal.Darker(feather * 0.08f), Petal(3.1f - feather * 0.5f, 1.1f),
                                 1 - feather * 0.15f, at, 0.14f);
                }
                break;
            case Hilt::Guard::Crescent:
                Horn(half, hilt.metal, {{0, 0.4f, 0}, {1.4f, 0.3f, 0}, {2.25f, -0.3f, 0}, {2.45f, -1.5f, 0}},
                     0.66f);
                break;
            case Hilt::Guard::Block: half.Box(hilt.metal, {2.2f, 1.2f, 1.2f}, {{0.85f, 0.45f, 0}}, 0.2f); break;
        }
    });
}

// With n store blades, set n is the first VIP blade. The set must lie from 0 to BladeSkinCount() -
// 1.
const BladeDesign& DesignOf(std::size_t set) {
    return set < StoreBlades().size() ? StoreBlades()[set] : VipBlades()[set - StoreBlades().size()];
}

/// A blade's flat faces get little of the light from above, and would look dull in their true colours.
MeshRef Polished(const MeshBuilder& piece) {
    Mesh mesh = *piece.Build();
    // Alpha is put back to 1, whatever the gain makes of it.
    for (Vertex& vertex : mesh.vertices) vertex.color = (vertex.color * 1.08f).WithAlpha(1);
    return std::make_shared<const Mesh>(std::move(mesh));
}

/// From y = 0 upward.
MeshRef HiltMesh(const Hilt& hilt) {
    MeshBuilder m;
    AddGuard(m, hilt);
    m.Sides(10).Cylinder(hilt.grip, 0.52f, 2.6f, {{0, 1.9f, 0}});
    for (const float y : {1.45f, 2.05f, 2.65f}) m.Cylinder(hilt.grip.Darker(0.25f), 0.58f, 0.18f, {{0, y, 0}});
    Blob(m, hilt.metal, {0, 3.45f, 0}, Vec3(0.75f));
    // The disc's radius of 2.1 is squashed to 0.55 in depth, so it is about 2.3 thick, and the
    // stone must be 2.5 deep to show on both faces. The other guards are thinner.
    m.Extrude(hilt.jewel, StarOutline(3, 0.5f, 0.5f), hilt.guard == Hilt::Guard::Disc ? 2.5f : 1.6f,
              {{0, 0.35f, 0}}, 0.18f);
    return m.Build();
}

}  // namespace

int BladeSkinCount() {
    return static_cast<int>(StoreBlades().size() + VipBlades().size());
}

const char* BladeName(int set) {
    return DesignOf(set).name;
}

Color BladeJewel(int set) {
    return DesignOf(set).hilt.jewel;
}

const BladeSkin& BladeSkinAt(int set) {
    static std::vector<BladeSkin> skins(BladeSkinCount());
    BladeSkin& skin = skins.at(set);
    if (!skin.tip) {
        MeshBuilder tip, segment;
        DesignOf(set).model(tip, segment);
        skin = {Polished(tip), Polished(segment)};
    }
    return skin;
}

const MeshRef& ShortSword(int set) {
    static std::vector<MeshRef> swords(BladeSkinCount());
    MeshRef& sword = swords.at(set);
    if (!sword) {
        // Stouter than in play, so that its pattern reads in a small cell.
        const Vec3 stout{1.15f, 0.85f, 1};
        const BladeSkin& skin = BladeSkinAt(set);
        MeshBuilder m;
        m.Add(*skin.tip, {.scale = {stout.x, 1.1f, 1}});
        // Two segments of 5 x 0.85 = 4.25 fill y from 0 to 8.5, where the hilt starts at 10 x
        // 0.85. The tip shares their width factor of 1.15, so no step shows at the joint.
        for (const float y : {0.f, 5.f}) m.Add(*skin.segment, {{0, y * stout.y, 0}, {}, stout});
        sword = m.Add(*HiltMesh(DesignOf(set).hilt), {{0, 10 * stout.y, 0}}).Build();
    }
    return sword;
}

}  // namespace bv
