/*
 * Models a treasure chest, its key and its heap of crystals from simple solids. BodyOf and LidOf
 * run at three levels of Detail, PartsOf chains the results into meshes that change with their
 * size on the screen and keeps them per look, and AddChest hangs lid and treasure on the body, so
 * that moving or scaling the body takes them along. Body and lid are built apart and agree through
 * shared measures: the lid sits at kRim, and its hinge is at z = kHalfDepth.
 */
#include "content/models/chest.h"

#include <array>

#include "engine/core/random.h"

namespace bv {
namespace {

constexpr float kHalfWidth = 0.95f, kHalfDepth = 0.66f, kRim = 1.02f;  // the rim is the top of the body
constexpr float kVault = 0.6f, kLidBand = 0.16f;                       // the lid's arch stands on its band
constexpr Color kGold = Rgb(0xffc62e), kPaleGold = Rgb(0xffe88a), kDeepGold = Rgb(0xe8961a);
constexpr Vec3 kFacing{90, 0, 0}, kSideways{0, 90, 0};
constexpr float kCoarseBelow = 100;  // pixels of radius on the screen, at which a bevel is two across
constexpr float kFarBelow = 40;      // at which the arches' bevels and steps are lost in a pixel or two

struct Paint {
    Color plank, lining, jewel;
};

/// How finely a chest is made. The coarse one, for when it is small on the screen, has square bars and plates,
/// coarser rings and no rivets; its lock, clasp and arches stay as they are, since they make its face. The far one
/// keeps their shapes but not their bevels, and its curves have a third of the steps.
struct Detail {
    enum Level { kFine, kCoarse, kFar } level;
    bool Fine() const { return level == kFine; }
    float Bevel(float wanted) const { return Fine() ? wanted : 0; }
    float FaceBevel(float wanted) const { return level == kFar ? 0 : wanted; }
    // Ten steps stay ten on the fine chest and become 5 on the coarse and 3 on the far one. The
    // floor of 2 keeps a small count from collapsing.
    int Steps(int wanted) const { return std::max(wanted / (level == kFar ? 3 : level == kCoarse ? 2 : 1), 2); }
    // The coarse chest keeps its arches whole. On the far one 12 steps become 4, and 2 would
    // become 0 but for the floor of 1, which ArchPiece needs because it divides by the count.
    int ArchSteps(int wanted) const { return level == kFar ? std::max(wanted / 3, 1) : wanted; }
};

// Indexed by ChestLook, so the rows follow the order Wooden, Royal, Crystal, and a new look needs
// a row here.
constexpr std::array<Paint, 3> kPaints{{
    {Rgb(0xc96f32), Rgb(0x6e2418), Rgb(0x35d6ff)},
    {Rgb(0xe8385a), Rgb(0x701038), Rgb(0x35d6ff)},
    {Rgb(0x3f8cff), Rgb(0x22267a), Rgb(0xff5fb4)},
}};

/// A point of the lid's arch as seen from the side, from 0 degrees at one foot to 180 at the other.
Vec2 OnArch(float degrees, float proud) {
    // The extra height lengthens both radii alike: 0 degrees gives (0.66 + proud, 0) and 90 gives
    // (0, 0.6 + proud). A negative value goes beneath the surface.
    return {Cos(degrees) * (kHalfDepth + proud), Sin(degrees) * (kVault + proud)};
}

/// The outline of a piece of the arch, between two distances from its surface.
std::vector<Vec2> ArchPiece(float from, float to, int steps, float inner, float outer) {
    std::vector<Vec2> outline;
    // Out along the outer curve and back along the inner one, which closes the loop with 2 x
    // (steps + 1) points.
    for (int i = 0; i <= steps; ++i) outline.push_back(OnArch(from + (to - from) * i / steps, outer));
    for (int i = steps; i >= 0; --i) outline.push_back(OnArch(from + (to - from) * i / steps, inner));
    return outline;
}

/// Four bars round the chest's edge.
void Frame(MeshBuilder& mesh, Detail detail, Color color, float y, float height, float thickness, float proud) {
    // These are the outer faces. The bars are set in by half their thickness, and both pairs run
    // the full length, so they overlap at the corners and leave no notch.
    const float x = kHalfWidth + proud, z = kHalfDepth + proud, bevel = detail.Bevel(0.03f);
    for (const float side : {-1.f, 1.f}) {
        mesh.Box(color, {2 * x, height, thickness}, {{0, y, side * (z - thickness / 2)}}, bevel);
        mesh.Box(color, {thickness, height, 2 * z}, {{side * (x - thickness / 2), y, 0}}, bevel);
    }
}

void Rivet(MeshBuilder& mesh, Detail detail, const Vec3& position) {
    if (detail.Fine()) mesh.Sides(6).Sphere(kPaleGold, 0.05f, {position});
}

void Lock(MeshBuilder& mesh, Detail detail) {
    const std::vector<Vec2> shield{{-0.27f, 0.24f}, {-0.27f, -0.1f}, {-0.17f, -0.25f}, {0, -0.34f},
                                   {0.17f, -0.25f}, {0.27f, -0.1f},  {0.27f, 0.24f}};
    const Vec3 at{0, 0.7f, -kHalfDepth - 0.08f};
    const Color hole = Rgb(0x40200f);
    // Backing, shield and keyhole are 0.12, 0.2 and 0.22 deep about nearly the same centre, so the
    // hole stands 0.01 out of the shield, and the backing, 1.18 times as large, shows as a rim.
    mesh.Extrude(kDeepGold, shield, 0.12f, {at, {}, {1.18f, 1.18f, 1}}, detail.FaceBevel(0.03f));
    mesh.Extrude(kPaleGold, shield, 0.2f, {at}, detail.FaceBevel(0.04f));
    mesh.Sides(detail.Steps(10)).Cylinder(hole, 0.08f, 0.22f, {at + Vec3(0, 0.02f, 0), kFacing});
    mesh.Extrude(hole, {{-0.025f, 0}, {-0.06f, -0.18f}, {0.06f, -0.18f}, {0.025f, 0}}, 0.22f, {at});
}

MeshBuilder BodyOf(const Paint& paint, Detail detail) {
    MeshBuilder mesh;
    // The lining's top, at 0.46 + 0.36 = 0.82, is the floor of the open chest; AddChest puts the
    // treasure at 0.8, so it sinks in a little. The lining's sides end within the thickness of the
    // planks.
    mesh.Box(paint.lining, {2 * kHalfWidth - 0.1f, 0.72f, 2 * kHalfDepth - 0.1f}, {{0, 0.46f, 0}}, 0);
    for (int row = 0; row < 3; ++row) {
        // Rows are 0.23 apart but 0.225 high, which leaves a hairline between planks, and the
        // darkening falls from 0.2 at the bottom to 0.04 at the top.
        Frame(mesh, detail, paint.plank.Darker(0.2f - 0.08f * row), 0.32f + 0.23f * row, 0.225f, 0.12f, 0);
    }
    Frame(mesh, detail, kDeepGold, 0.15f, 0.17f, 0.18f, 0.05f);
    Frame(mesh, detail, kGold, kRim - 0.07f, 0.15f, 0.19f, 0.06f);
    mesh.Mirrored([detail](MeshBuilder& half) {
        for (const float z : {-kHalfDepth + 0.06f, kHalfDepth - 0.06f}) {
            half.Box(kGold, {0.26f, 0.8f, 0.22f}, {{kHalfWidth - 0.09f, 0.52f, z}}, detail.Bevel(0.04f));
            half.Box(kGold, {0.38f, 0.28f, 0.34f}, {{kHalfWidth - 0.09f, 0.14f, z}}, detail.Bevel(0.07f));
        }
        for (const float y : {0.44f, 0.72f}) Rivet(half, detail, {kHalfWidth - 0.09f, y, -kHalfDepth - 0.05f});
        half.Box(kDeepGold, {0.1f, 0.16f, 0.26f}, {{kHalfWidth + 0.02f, 0.68f, 0}}, detail.Bevel(-1));
        half.Sides(detail.Steps(10)).Torus(kGold, 0.17f, 0.04f, {{kHalfWidth + 0.07f, 0.53f, 0}, {0, 0, 96}});
    });
    Lock(mesh, detail);
    return mesh;
}

/// Built about the middle of its underside, then moved so that its hinge is the origin.
MeshBuilder LidOf(const Paint& paint, Detail detail) {
    constexpr int kStaves = 6;
    MeshBuilder mesh;
    const At arch{{0, kLidBand, 0}, kSideways};
    for (int i = 0; i < kStaves; ++i) {
        // Six staves take 30 degrees each. Trimming 0.9 from both ends leaves grooves of 1.8, in
        // which the lining beneath shows: stave 1 runs from 30.9 to 59.1.
        const float from = 180.f * i / kStaves, to = 180.f * (i + 1) / kStaves;
        mesh.Extrude(paint.plank.Darker(i % 2 * 0.09f),
                     ArchPiece(from + 0.9f, to - 0.9f, detail.ArchSteps(2), -0.06f, 0), 2 * kHalfWidth - 0.1f,
                     arch);
    }
    mesh.Extrude(paint.lining, ArchPiece(0, 180, detail.ArchSteps(8), -0.12f, -0.03f), 2 * kHalfWidth - 0.14f,
                 arch);
    Frame(mesh, detail, kGold, kLidBand / 2 + 0.01f, kLidBand, 0.19f, 0.06f);
    mesh.Mirrored([&](MeshBuilder& half) {
        std::vector<Vec2> gable;
        const int steps = detail.ArchSteps(8);
        for (int i = 0; i <= steps; ++i) gable.push_back(OnArch(180.f * i / steps, -0.03f));
        half.Extrude(paint.plank.Darker(0.12f), gable, 0.08f, {{kHalfWidth - 0.05f, kLidBand, 0}, kSideways});
        half.Extrude(kGold, ArchPiece(0, 180, detail.ArchSteps(12), -0.11f, 0.06f), 0.28f,
                     {{kHalfWidth - 0.09f, kLidBand, 0}, kSideways}, detail.FaceBevel(0.035f));
        // The quarter turn of kSideways sends the arch's x to -z, so the rivets, placed without
        // it, negate spot.x by hand. Zero degrees is thus the front foot, and the rivets stop at
        // 124, short of the back.
        for (const float degrees : {22.f, 56.f, 90.f, 124.f}) {
            const Vec2 spot = OnArch(degrees, 0.055f);
            Rivet(half, detail, {kHalfWidth - 0.09f, kLidBand + spot.y, -spot.x});
        }
    });
    mesh.Extrude(kGold, ArchPiece(0, 180, detail.ArchSteps(12), -0.02f, 0.04f), 0.26f, arch,
                 detail.FaceBevel(0.02f));
    const Vec3 clasp{0, 0.25f, -kHalfDepth - 0.09f};
    mesh.Extrude(kPaleGold, StarOutline(6, 0.29f, 0.26f), 0.16f, {clasp}, detail.FaceBevel(0.04f));
    mesh.Extrude(paint.jewel, StarOutline(3, 0.2f, 0.2f), 0.3f, {clasp}, detail.FaceBevel(0.08f));
    MeshBuilder lid;
    // The lower back edge, at z = kHalfDepth, moves to the origin, so a turn about x swings the
    // lid on its hinge; AddChest adds kHalfDepth again to seat it on the body.
    lid.Add(*mesh.Build(), {{0, 0, -kHalfDepth}});
    return lid;
}

struct Parts {
    MeshRef body, lid;
};

const Parts& PartsOf(ChestLook look) {
    static std::array<Parts, kPaints.size()> built;
    const auto index = static_cast<std::size_t>(look);
    const Paint& paint = kPaints[index];
    // The body doubles as the mark of a finished look. A mesh is built with the next coarser one
    // and the size below which that takes over, so the chain starts at the far end: fine down to
    // 100 pixels, coarse down to 40, far below that.
    if (!built[index].body) {
        const auto build = [](const MeshBuilder& fine, const MeshBuilder& coarse, const MeshBuilder& far) {
            return fine.Build(coarse.Build(far.Build(), kFarBelow), kCoarseBelow);
        };
        using enum Detail::Level;
        built[index] = {build(BodyOf(paint, {kFine}), BodyOf(paint, {kCoarse}), BodyOf(paint, {kFar})),
                        build(LidOf(paint, {kFine}), LidOf(paint, {kCoarse}), LidOf(paint, {kFar}))};
    }
    return built[index];
}

}  // namespace

ChestModel AddChest(Object& parent, std::string name, ChestLook look, const At& at) {
    static const MaterialRef polished = MakeMaterial({.emission = {0.05f, 0.03f, 0}, .gloss = 0.4f});
    static const MaterialRef glowing = MakeMaterial({.gloss = 0.8f});
    Object& body = AddModel(parent, std::move(name), PartsOf(look).body, at, polished);
    Object& lid = AddModel(body, "Lid", PartsOf(look).lid, {{0, kRim, kHalfDepth}}, polished);
    return {body, lid, AddModel(body, "Treasure", CrystalHeapMesh(), {{0, 0.8f, 0}}, glowing).SetActive(false)};
}

const MeshRef& ChestKeyMesh() {
    static const MeshRef mesh = MeshBuilder()
                                    .Torus(kGold, 0.19f, 0.065f, {{0, 0, -0.3f}, {0, 0, 90}})
                                    .Sphere(Rgb(0x35d6ff), 0.11f, {{0, 0, -0.3f}})
                                    .Rod(kGold, {0, 0, -0.1f}, {0, 0, 0.5f}, 0.055f)
                                    .Sphere(kPaleGold, 0.09f, {{0, 0, -0.04f}})
                                    .Box(kGold, {0.07f, 0.2f, 0.08f}, {{0, -0.11f, 0.43f}})
                                    .Box(kGold, {0.07f, 0.15f, 0.08f}, {{0, -0.09f, 0.29f}})
                                    .Build();
    return mesh;
}

const MeshRef& CrystalHeapMesh() {
    static const MeshRef mesh = [] {
        const std::array colors{Rgb(0xd93cf0), Rgb(0xf06bff), Rgb(0xa52ae6), Rgb(0xe455f7)};
        // A fixed seed, so that the tilts do not depend on when the heap is built.
        RandomSource scatter(7);
        MeshBuilder heap;
        heap.Dome(Rgb(0x5c16a8), 1, {{}, {}, {0.8f, 0.3f, 0.52f}});
        for (int i = 0; i < 22; ++i) {
            // The square root evens out the crowding: reach goes from 0.15 for the first gem to
            // 0.99 for the last, while the height falls from 0.47 to 0.15, so the gems follow the
            // dome.
            const float reach = std::sqrt((i + 0.5f) / 22), angle = i * 137.5f;  // a sunflower's even spread
            const MeshRef gem = MeshBuilder()
                                    .Sides(6)
                                    .Gem(colors[i % colors.size()], 0.19f, 0.3f)
                                    .Fade(Rgb(0xffc9ff), 0.04f, 0.26f)
                                    .Build();
            heap.Add(*gem, {{Cos(angle) * reach * 0.66f, 0.48f - reach * reach * 0.34f, Sin(angle) * reach * 0.38f},
                            scatter.InBox({35, 50, 45})});
        }
        return heap.Build();
    }();
    return mesh;
}

}  // namespace bv
