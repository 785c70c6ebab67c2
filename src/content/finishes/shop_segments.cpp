#include "content/finishes/shop_segments.h"

#include "content/finishes/aimed_finishes.h"
#include "content/models/blades.h"
#include "content/models/chest.h"
#include "engine/animation/animator.h"
#include "engine/scene/find.h"
#include "gameplay/finishes/takeover.h"
#include "gameplay/player/blade_builder.h"
#include "gameplay/shop_segment/shop_segment.h"
#include "platform/storage/preferences.h"

namespace bv {
namespace {

using namespace palette;

constexpr float kApproach = 34, kMiddle = 30, kStoreLength = 60;  // the last two from the finish line
constexpr float kWallZ = 11, kShelves[] = {3, 15};
constexpr Vec3 kPedestal{0, 1.4f, 0};
constexpr float kRideOut = 0.7f, kLevelEnd = 1.1f;  // seconds from the start of the ride out

/// A stall on the far side of the road, with two alcoves each side of an arch, under a striped awning.
MeshRef StallMesh(Color wall, Color stripe) {
    MeshBuilder stall;
    stall.Box(wall.Darker(0.3f), {46, 5, 8}, {{0, -2.4f, kWallZ + 0.5f}})
        .Box(wall, {42, 31, 2}, {{0, 15.5f, kWallZ + 2}})
        .Sides(24)
        .Capsule(wall.Darker(0.35f), 7.5f, 30, {{0, 11, kWallZ + 1}, {}, {1, 1, 0.04f}})
        .Cylinder(stripe, 6.5f, 0.7f, {{0, 0.35f, 0}})
        .Cylinder(kWhite, 5, 0.7f, {{0, 1.05f, 0}})
        .Sides(12)
        .Mirrored([&](MeshBuilder& side) {
            side.Cylinder(kWhite, 1.1f, 29, {{20.5f, 14.5f, kWallZ - 1}})
                .Sphere(kGold, 1.6f, {{20.5f, 34.5f, kWallZ + 2}});
            for (const float y : kShelves) side.Box(kGold, {11, 0.8f, 4}, {{13.8f, y - 0.4f, kWallZ - 0.5f}});
        });
    for (int i = -5; i <= 5; ++i) {
        const Color color = i % 2 ? kWhite : stripe;
        stall.Box(color, {4, 0.7f, 10}, {{i * 4, 30.6f, kWallZ - 1.5f}, {-28, 0, 0}}, 0)
            .Cylinder(color, 2, 0.7f, {{i * 4, 28.2f, kWallZ - 5.9f}, {90, 0, 0}});
    }
    return stall.Build();
}

/// A little flying robot.
NativeShopCharacterAnimation& AddShopkeeper(Object& store, Color color) {
    static const MeshRef body =
        MeshBuilder()
            .Sphere(kWhite, 2)
            .Sphere(kDark, 1.5f, {{0, 0.1f, -0.85f}, {}, {1, 0.7f, 0.85f}})
            .Rod(kSteel, {}, {0, 3, 0}, 0.2f)
            .Mirrored([](MeshBuilder& side) {
                side.Sphere(kTeal.Lighter(0.5f), 0.32f, {{0.55f, 0.25f, -1.95f}, {}, {1, 1.4f, 0.6f}})
                    .Sphere(kGold, 0.6f, {{2.3f, -0.7f, -0.4f}});
            })
            .Build();
    static const MeshRef blades =
        MeshBuilder()
            .Around(3,
                    [](MeshBuilder& blade) {
                        blade.Sphere(kWhite, 1, {{1.5f, 0, 0}, {18, 0, 0}, {1.5f, 0.12f, 0.55f}});
                    })
            .Build();
    Object& keeper = AddModel(store, "Shopkeeper", body, {{9, 15, -5}, {0, 25, 0}});
    AddModel(keeper, "Fan", blades, {{0, 3, 0}}, MakeMaterial({.color = color})).Add<NativeShopFanCycle>();
    auto& floating = keeper.Add<NativeShopCharacterAnimation>();
    floating._moveAnimationCurve = {{0, 0}, {1, 1}};
    return floating;
}

/// A ring of light sweeps up the blade, and leaves it in the skin that has just been won.
Object& AddPortal(Object& store) {
    static const MeshRef hoop = MeshBuilder().Sides(20).Torus(kYellow, 4.6f, 0.45f).Build();
    Object& middle = store.AddChild("MidPointDefaultStore", kPedestal);
    Object& ring = AddModel(middle, "Ring", hoop, {}, MakeMaterial({.unlit = true}));
    ParticleSystem& confetti = AddParticles(middle, "Confetti", effects::Confetti());
    confetti.Owner().SetLocalScale(0.7f);
    const Ref<NativeShopReceiver> receiver = middle.Add<NativeShopReceiver>();
    middle.Add<Animator>()
        .AddTriggeredState("StartPortalEffect")
        .Position(ring, {{0, {}}, {0.3f, kUp * 22.f, Ease::Out}, {0.7f, {}, Ease::In}})
        .Call(0, confetti, &ParticleSystem::Play)
        .Call(0.15f, [receiver] { receiver->UpdateBladeSkin(Prefs().GetInt(BladeBuilder::kSkinKey)); });
    return middle;
}

Object& AddTransport(Object& store) {
    Object& rig = store.AddChild("TransportPoint", kPedestal);
    Animator& animator = rig.Add<Animator>();
    animator.AddTriggeredState("BeginRotateTransport").Rotation(rig, {{0, {}}, {1.9f, {0, 360, 0}}});
    animator.AddTriggeredState("BeginMoveTransport")
        .Position(rig, {{0, kPedestal}, {1.2f, kPedestal + kUp}, {2.4f, kPedestal}})
        .Loop();
    // Only from the middle of the store: a player who leaves at once is carried there first.
    animator.OnTrigger("Leave", "Leave", "BeginMoveTransport")
        .AddState("Leave")
        .Position(rig, {{0, kPedestal}, {kRideOut, {kStoreLength - kMiddle + 8, 5, 0}, Ease::In}})
        .Rotation(rig, {{0, {}}, {kRideOut, {0, 0, -18}}});
    return rig;
}

Routine WhenOut(Ref<Animator> rig, Action out) {
    while (rig->State() != "Leave") co_await NextFrame();
    co_await Seconds(kLevelEnd);
    out();
}

/// Gives the store's own object, which stands on the road in its middle.
Object& AddStore(Block& block, int shopType, const MeshRef& stall, Color color) {
    AddFinishLine(block.Ground(kApproach));
    Object& store = AddModel(block.Root(), "Store", stall, {block.End() + kRight * kMiddle});
    // Off the plane of the hero's rays, and too tall to vault.
    Object& gate = AddTrigger(block.Root(), "Gate", "Finish", block.End() + Vec3(kStoreLength / 2, 60, 4),
                              {kStoreLength, 200, 7.9f});
    block.Ground(kStoreLength + 60);

    auto& trigger = gate.Add<NativeShopTrigger>();
    trigger.shopTypeIndex = shopType;
    trigger.midStorePoint = AddPortal(store);
    trigger.transportPoint = AddTransport(store);
    trigger.moveCubeCurve = {{0, 0}, {0.7f, 1}};
    trigger.entered.Add(AddShopkeeper(store, color), &NativeShopCharacterAnimation::Begin);
    // The shop's counter covers the lower half of the screen, so the whole stall, his stand's foot included, is
    // framed in the upper half. A 1:2 screen is the tightest fit: a narrower one sees more above and below, and a
    // wider one more to the sides.
    trigger.entered.Add(aimed::AddView(store, {-10, 13.5f, -99}, {17.5f, 5.5f, 0}), &FinishView::Take);
    return store;
}

/// The middle of each of the four shelves.
std::vector<Vec3> ShelfPlaces() {
    std::vector<Vec3> places;
    for (const float y : kShelves)
        places.insert(places.end(), {{-13.8f, y, kWallZ - 0.5f}, {13.8f, y, kWallZ - 0.5f}});
    return places;
}

}  // namespace

void BladeStoreSegment(Block& block) {
    static const MeshRef stall = StallMesh(Rgb(0x5cc8ff), kRed);
    Object& store = AddStore(block, 0, stall, kRed);
    int skin = 0;
    for (const Vec3& shelf : ShelfPlaces()) {
        for (const float x : {-3.4f, 0.f, 3.4f}) {
            const MeshRef& sword = ShortSword(++skin);
            const float scale = 4.8f / sword->bounds.extent.y;
            AddModel(store, "Sword", sword, {shelf + Vec3(x, -sword->bounds.Min().y * scale, 0), {}, Vec3(scale)});
        }
    }
}

void TreasureRoomSegment(Block& block) {
    static const MeshRef stall = StallMesh(Rgb(0xa678ff), kGold);
    Object& store = AddStore(block, 1, stall, kGold);
    const std::vector<Vec3> shelves = ShelfPlaces();
    AddChest(store, "Chest", ChestLook::Royal, {shelves[0], {}, Vec3(3.4f)});
    AddChest(store, "Chest", ChestLook::Crystal, {shelves[3], {}, Vec3(3.4f)});
    for (const int shelf : {1, 2})
        AddModel(store, "Crystals", CrystalHeapMesh(), {shelves[shelf], {}, {5.5f, 5.5f, 2.4f}});
}

void RideOutOfShop(Action out) {
    const Ref<Animator> rig = FindOn<Animator>("TransportPoint");
    rig->SetTrigger("Leave");
    rig->Run(WhenOut(rig, std::move(out)));
}

}  // namespace bv
