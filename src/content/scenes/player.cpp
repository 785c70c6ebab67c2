/*
 * Builds the hero, his blade, the marker that shows he is ready, and the camera, and links them to
 * each other. AddPlayer fixes the order: the blade writes its parts into the hero's Control as
 * well as its own Stick, and the camera follows a point on the finished blade. The length of the
 * blade is the y scale of its middle object. The BladeBuilder reads that object and covers the
 * length with pieces of a skin, so looks and collider share one source.
 */
#include "content/scenes/player.h"

#include "content/blocks/pieces.h"
#include "content/models/blades.h"
#include "content/models/hero.h"
#include "engine/animation/animator.h"
#include "engine/scene/scenes.h"
#include "gameplay/player/blade_builder.h"
#include "gameplay/player/cam_move.h"
#include "gameplay/player/control.h"
#include "gameplay/player/hero_parts.h"
#include "gameplay/player/product_scin.h"
#include "gameplay/player/stick.h"

namespace bv {
namespace {

using namespace palette;

constexpr float kLongestBlade = 70;
constexpr float kPointLength = 2;

void AddBobble(Object& hero, Object& model) {
    static const MeshRef mesh =
        MeshBuilder().Rod(kDark, {}, {0, 1.6f, 0}, 0.1f).Sphere(kYellow, 0.5f, {{0, 1.9f, 0}}).Build();
    Object& bobble = AddModel(model, "WobblingHead", mesh, {{0, 1.9f, 0}});
    // The first and last keys are both 22 degrees, so the loop of 0.6 s has no jump. The spring is
    // modelled upwards from its origin and therefore swings about its foot.
    bobble.Add<Animator>()
        .AddState("Wobble")
        .Rotation(bobble, {{0, {0, 0, 22}}, {0.3f, {0, 0, -22}}, {0.6f, {0, 0, 22}}})
        .Loop();
    hero.Add<WobblingHead>()._wobblingHeadObj = bobble;
}

Control& AddHero(Scene& scene) {
    // Raised by his own radius, so the sphere rests on y 0.
    Object& hero = scene.AddRoot("Hero", {0, kHeroRadius, 0}).SetTag("Player").SetLayer(Layers::kHero);
    RigidBody& body = hero.Add<RigidBody>();
    body.useGravity = false;  // until there is ground under him
    body.fast = true;
    body.constraints = Freeze::kOutOfPlane | Freeze::kRotationZ;
    body.angularDrag = 60;  // a revive frees his rotation, and he must not roll even then
    // Two spheres: the solid one carries him, and a trigger 0.25 larger reaches whatever he is
    // about to touch.
    hero.Add<SphereCollider>(kHeroRadius).SetSurface(1.4f);
    hero.Add<SphereCollider>(kHeroRadius + 0.25f).SetTrigger();
    hero.Add<ReturningPlayerToGameMono>();

    Object& model = hero.AddChild("Model");
    model.Add<HeroPose>().upright = Euler(0, 22, 0);
    // The size and lift belong to the look alone. HeroPose works on the parent, whose own scale
    // stays at 1.
    AddHeroLook(model.AddChild("Look").SetLocalScale(1.15f).SetLocalPosition({0, 0.3f, 0}));
    AddBobble(hero, model);
    // Hidden inside him, whatever he wears.
    AddModel(hero, "Shadow", Meshes::Sphere(), {.scale = Vec3(3.6f)}, MakeMaterial({.color = kClear}))
        .Get<MeshRenderer>()
        ->castsShadow = true;
    AddParticles(hero, "ReturnParticle", effects::Sparkles(kGreen))
        .Owner()
        .SetLocalScale(1.6f)
        .Add<ReturnParticle>();
    Trail& trail = hero.AddChild("Trail", {0, 0, 0.6f}).Add<Trail>();
    trail.width = 3.6f;
    trail.seconds = 0.25f;
    trail.tint = kWhite.WithAlpha(0.55f);
    return hero.Add<Control>();
}

/// The builder scales every piece oddly, so the mesh is on a child that undoes it.
Prefab BladePiece(int skin, MeshRef BladeSkin::*part) {
    // The maker captures the skin's number and the chosen member by value, as it runs long after
    // this function has returned. Scaling x by 1 / BladeXScale here and by BladeXScale in the
    // builder gives 1 again, and likewise z; y is left alone.
    return {"Piece", [=](Object& piece) {
                const Vec3 scale(1 / BladeBuilder::BladeXScale, 1, 1 / BladeBuilder::BladeZScale);
                AddModel(piece, "Mesh", BladeSkinAt(skin).*part, {.scale = scale}, MakeMaterial({.gloss = 0.7f}));
            }};
}

void AddGuard(Object& end) {
    static const MeshRef mesh = MeshBuilder()
                                    .Box(kGold, {5.4f, 1.1f, 1.7f}, {{0, -2.6f, 0}})
                                    .Box(kGold.Darker(0.15f), {3.3f, 1.6f, 1.3f}, {{0, -3.6f, 0}})
                                    .Mirrored([](MeshBuilder& side) {
                                        side.Sides(8).Sphere(kGold, 0.9f, {{2.9f, -2.6f, 0}});
                                    })
                                    .Build();
    AddModel(end, "Guard", mesh, {}, MakeMaterial({.gloss = 0.8f}));
}

/// The guard is the same for every blade, but its stone goes with the skin.
void AddBladeSkins(Scene& scene, Object& end, BladeBuilder& builder) {
    // White, so that the tint of each jewel below decides its colour.
    static const MeshRef stone = MeshBuilder().Gem(kWhite, 0.6f, 2.3f, {{0, -2.9f, 0}, {-90, 0, 0}}).Build();
    ProductScin& skins = scene.AddRoot("BladeSkins").Add<ProductScin>();
    skins._bladeBuilder = builder;
    // One jewel per skin, in the order of the skin numbers, and the first one showing.
    // AddBladeBuilder fills its lists in the same order, so one index picks both the blade and its
    // jewel.
    for (int skin = 0; skin < BladeSkinCount(); ++skin) {
        Object& jewel = AddModel(end, "Jewel", stone).SetActive(skin == 0);
        jewel.Get<MeshRenderer>()->tint = BladeJewel(skin);
        skins._scins.emplace_back(jewel);
    }
}

Stick& AddBlade(Scene& scene, Control& hero) {
    // Kinematic to begin with. The colliders of the children belong to this one body, so the whole
    // blade moves and falls as one.
    Object& root = scene.AddRoot("Stick").SetTag("Player").SetLayer(Layers::kBlade);
    RigidBody& body = root.Add<RigidBody>().SetKinematic(true);
    body.mass = 150;
    body.angularDrag = 0.5f;
    body.constraints = Freeze::kOutOfPlane;
    body.fast = true;
    root.Add<BoxCollider>(Vec3(2, 2, 0.8f)).SetCentre({0, 0.3f, 0}).SetTrigger();

    // On the axis, the body would meet the floor beside the hinge before the far end lands, and be thrown back.
    Object& middle = root.AddChild("MidleStick").SetTag("Player").SetLocalScale({0.8f, 0, 0.2f});
    // The centre is in the scaled space of the middle object: -0.5 / 0.8 is -0.625, and the x
    // scale of 0.8 brings that back to 0.5 beside the axis. A different x scale needs the same
    // change in the divisor.
    middle.Add<CapsuleCollider>().SetFootClearance(0.5f).SetCentre({-0.5f / 0.8f, 0, 0});
    // As large as the hero, so that he is never set free inside the ground. Its weight carries a long blade
    // through a thick wall in good time.
    Object& end = root.AddChild("GrowingStick").SetTag("Player");
    end.Add<SphereCollider>(kHeroRadius).SetDensity(2.5f);
    AddGuard(end);

    Stick& stick = root.Add<Stick>();
    // Stick and Control each keep their own reference to these parts. Assigning both in one
    // statement keeps them from pointing at different objects.
    stick.mid = hero.MidleStick = middle;
    stick.end = hero._growingStick = end;
    stick.localTouch = root.AddChild("LocalTouch");
    stick.Hero = hero;
    stick._DriveInParticle = scene.AddRoot("DriveInParticle").Add<ParticleSystem>(effects::Dust());
    // The visual hangs under the root and not under the middle object, whose y scale would
    // otherwise stretch the pieces.
    stick._bladeBuilder = hero._bladeBuilder =
        AddBladeBuilder(root.AddChild("ScinObject").SetTag("BladeBuilder"), middle);
    // Dereferences the builder, so it has to come after the assignment above.
    AddBladeSkins(scene, end, *stick._bladeBuilder);
    hero.StickParent = root;
    // A kinematic root of its own, outside the blade, so it does not move when the blade does.
    hero.Anchor = scene.AddRoot("Anchor").Add<RigidBody>().SetKinematic(true).Owner();
    hero.maxLong = kLongestBlade;
    return stick;
}

Object& AddReadyMarker(Scene& scene) {
    static const MeshRef ring = MeshBuilder().Sides(24).Torus(kWhite, 3.4f, 0.28f, {.scale = {1, 0.3f, 1}}).Build();
    Object& marker = scene.AddRoot("ReadyMarker").SetActive(false);
    // Lies 0.15 above the ground when the marker is at the hero's centre, which is kHeroRadius up.
    // The small gap keeps the ring from flickering against the floor.
    Object& ripple = AddModel(marker, "Ripple", ring, {{0, 0.15f - kHeroRadius, 0}},
                              MakeMaterial({.blend = Blend::Alpha, .unlit = true}));
    // The ring grows from 0.5 to 1.5 and then jumps back. The tint is fully transparent at 0 and
    // at 1.1 s, so the jump is not seen.
    marker.Add<Animator>()
        .AddState("Ripple")
        .Scale(ripple, {{0, 0.5f}, {1.1f, 1.5f, Ease::Out}})
        .Tint(ripple, {{0, kWhite.WithAlpha(0)}, {0.2f, kWhite}, {1.1f, kWhite.WithAlpha(0)}})
        .Loop();
    return marker;
}

void AddCamera(Scene& scene, Object& blade) {
    constexpr Vec3 kBehind{-48, 47, -56}, kShopCloseUp{0, 0, 6};
    // The turn that the finish view adds to the head's is level at this pitch only.
    const Quat along = Euler(20.6f, 53, 0);

    // Three levels share the work: the holder carries CamMove, the head has the view's offset and
    // turn, and the eye is moved by clips. A clip can thus shift or shake the eye without
    // disturbing the levels above it.
    Object& focus = scene.AddRoot("CameraFocus").Add<CameraFocus>().Owner();
    Object& holder = scene.AddRoot("CameraHolder", {0, 1, 0});
    Object& head = holder.AddChild("CameraHead", kBehind).SetLocalRotation(along);
    Object& eye = head.AddChild("Main Camera").SetTag("MainCamera");
    Animator& moves = eye.Add<Animator>();
    // Ends at the close-up, where ShopExit begins, so leaving the shop starts without a jump.
    moves.AddTriggeredState("ShopEnter").Position(eye, {{0, {}}, {2, kShopCloseUp}});
    moves.AddTriggeredState("ShopExit").Position(eye, {{0, kShopCloseUp}, {0.8f, {14, 2, -10}}});
    // A short shake that dies away: down 1.1, up 0.7, down 0.35 and back to zero at 0.26 s.
    moves.AddTriggeredState("Drag").Position(
        eye,
        {{0, {}}, {0.04f, {0.3f, -1.1f, 0}}, {0.1f, {-0.3f, 0.7f, 0}}, {0.17f, {0.1f, -0.35f, 0}}, {0.26f, {}}});

    CamMove& follow = holder.Add<CamMove>();
    follow._target = focus;
    follow._sward = blade;
    follow._camera = eye.Add<Camera>();
    // Starts at the upper limit of 20; the lower one is 18.
    follow._camera->focalLength = follow._maxCamView = 20;
    follow._minCamView = 18;
    follow._camHead = head;
    follow._lookTargetObject = head.AddChild("LookTarget");
    // Turns an offset given in the finish view's own axes into the holder's. A rotation keeps
    // lengths, so the point stays about 92.6 from the holder, the root of 9 + 100 + 8464.
    follow._finishCameraPoint =
        holder.AddChild("FinishCameraPoint", along * Euler(31, 48, -21) * Vec3(-3, 10, -92));
    follow._abyssFinishPoint = holder.AddChild("AbyssFinishPoint", {-62, 60, -68});
    follow._abyssFinishPoint2 = holder.AddChild("AbyssFinishPoint2", {-52, 58, -48});
    follow._drumFinishPoint = holder.AddChild("DrumFinishPoint", {-74, 58, -92});
}

}  // namespace

BladeBuilder& AddBladeBuilder(Object& visual, Object& length) {
    BladeBuilder& builder = visual.Add<BladeBuilder>();
    builder._bladeTransform = length;
    // The three lists run in parallel: entry i of each belongs to skin i, so a skin needs an entry
    // in all of them.
    for (int skin = 0; skin < BladeSkinCount(); ++skin) {
        builder._bladePicks.push_back(BladePiece(skin, &BladeSkin::tip));
        builder._bladeBase.push_back(BladePiece(skin, &BladeSkin::segment));
        builder._picksHeight.push_back(kPointLength);
    }
    return builder;
}

void AddPlayer(Scene& scene) {
    Control& hero = AddHero(scene);
    Stick& blade = AddBlade(scene, hero);
    hero.ParticleCube2 = AddReadyMarker(scene);
    // A thrown blade turns about this point of its body, and the camera would reel if it followed any other.
    AddCamera(scene, blade.mid->AddChild("Balance", {0, 0.3f, 0}));
}

}  // namespace bv
