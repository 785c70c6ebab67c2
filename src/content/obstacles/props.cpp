/*
 * Holds the helpers that the set pieces are assembled from: glossy props, trigger boxes, the stage
 * beside the road, fuses, refuges, delayed starts and particle styles. They mostly create child
 * objects, attach components and link those to each other; the play itself happens later in the
 * components. Objects that later callbacks need are held through Ref.
 */
#include "content/obstacles/props.h"

#include "content/worlds/worlds.h"
#include "engine/audio/audio.h"
#include "gameplay/obstacles/hazards.h"
#include "gameplay/obstacles/obstacle_parts.h"
#include "gameplay/player/control.h"

namespace bv {

using namespace palette;

Object& AddProp(Object& parent, std::string name, const MeshRef& mesh, const At& at) {
    // One material serves all props. To change the look of a single one, set its renderer's tint
    // or give it another material, as the ram's post and the shrine's stone do.
    static const MaterialRef glossy = MakeMaterial({.gloss = 0.45f});
    Object& prop = AddModel(parent, std::move(name), mesh, at, glossy);
    prop.Get<MeshRenderer>()->castsShadow = true;
    return prop;
}

BoxCollider& AddCatchment(Object& object, const Vec2& centre, const Vec2& size) {
    constexpr float kDepth = 5;
    // This replaces the object's tag, so give it an object of its own if the tag matters. The box
    // spans z = 0.05 to 5.05 and so stays clear of the plane z = 0.
    BoxCollider& box = object.SetTag("Obstacle").Add<BoxCollider>(Vec3(size, kDepth));
    box.SetCentre({centre, kDepth / 2 + 0.05f}).SetTrigger();
    return box;
}

Object& AddStage(Block& block, float x, float length, float depth) {
    static const MeshRef pier = MeshBuilder()
                                    .Sides(4)
                                    .Faceted()
                                    .Cone(kWhite, 0.25f, 9, {{0, -6, 0}, {0, 45, 0}}, 0.66f)
                                    .Box(kWhite, {0.35f, 130, 0.35f}, {{0, -75, 0}}, 0)
                                    .Build();
    Object& stage = block.Root().AddChild("Stage", block.On(x));
    // Half the road, half the stage and a gap of 0.2. Only the floor and pier move out by this
    // much; the returned object stays on the road's axis, so props on the stage need their own z.
    const float z = (kRoadWidth + depth) / 2 + 0.2f;
    Object& floor = stage.AddChild("Floor", {0, -2, z}).SetTag("Ground");
    // The collider's top is at -2 + 2 = 0 and the visible slab's at -2 + 1.2 + 0.8 = 0, both level
    // with the road.
    floor.Add<BoxCollider>(Vec3(length, 4, depth));
    AddModel(floor, "Top", Meshes::SharpCube(), {{0, 1.2f, 0}, {}, {length, 1.6f, depth}}, LevelLook().road);
    AddModel(stage, "Pier", pier, {{0, 0, z}, {}, {length, 1, depth}}, LevelLook().cliff);
    return stage;
}

void AddFuse(Block& block, float x, const Figure& figure, Object& setPiece, const std::string& trigger,
             const Vec3& cordEnd) {
    static const MeshRef rope = MeshBuilder().Sides(6).Rod(kBrown, {}, kForward, 0.35f).Build();
    Object& cubes = block.Cubes(figure, {.x = x});
    cubes.Add<ObstacleCubeCounter>().allCubesCutObject = setPiece;

    // The cord's end is worked out once, here, so the set piece must already be in its place. The
    // rope is one unit long toward +z: its z scale becomes the distance, and LookAt turns it to
    // the target.
    const Vec3 from = cubes.Position() + Vec3(0, 0.5f, 1), to = setPiece.ToWorld(cordEnd);
    Object& cord = AddProp(block.Root(), "Cord", rope, {.scale = {1, 1, Distance(from, to)}});
    cord.SetPosition(from).LookAt(to);
    // The counter on the cubes points at the set piece, and this component there holds the trigger
    // to set and hides the cord as well.
    auto& cut = setPiece.Add<FullCutedObstacle>();
    cut._animTrigger = trigger;
    cut._rewardEvent.Add(cord, &Object::SetActive, false);
}

const Figure& PowderKeg() {
    static const Figure figure{".y.", "ooo", "kyk", "ooo"};
    return figure;
}

Object& KeepRevivesOff(Block& block, float fromX, float toX, float refugeX) {
    // The stretch begins at its own object and is stored as a length, so toX must be greater than
    // fromX. The refuge is 2 above the ground.
    auto& stretch = block.Root().AddChild("UnsafeStretch", {fromX, 0, 0}).Add<UnsafeStretch>();
    stretch.length = toX - fromX;
    stretch.refuge = block.Root().AddChild("Refuge", block.On(refugeX, 2));
    return *stretch.refuge;
}

void StartLate(Animator& animator, float seconds, float speed) {
    auto& timer = animator.Owner().Add<ObstacleActiveTimer>();
    timer._animator = animator;
    timer._timer = seconds;
    timer._speed = speed;
}

Action HeardNearby(Object& object, const AudioClip& sound) {
    constexpr float kEarshot = 90;
    // Only the distance along x counts, and the volume falls evenly with it: 0.4 beside the
    // object, 0.2 at 45, nothing from 90 on. Control::Instance is read when the sound is due, so
    // the hero need not exist when the block is built.
    return [source = Ref(object.GetOrAdd<AudioSource>()), sound] {
        const float away = std::abs(source->Owner().Position().x - Control::Instance->Owner().Position().x);
        if (away < kEarshot && !Control::Instance->_finished)
            source->PlayOneShot(sound, 0.4f * (1 - away / kEarshot));
    };
}

ParticleStyle effects::Blast() {
    // Starts from Dust, so whatever isn't set here follows that style.
    ParticleStyle style = Dust();
    style.colors = {kYellow, kOrange, kWhite, kYellow.Lighter(0.5f)};
    style.material.emission = kOrange * 0.35f;
    style.burst = 26;
    style.speed = {20, 50};
    style.size = {3.5f, 7};
    style.spread = 180;
    return style;
}

ParticleStyle effects::Fizz(float seconds) {
    ParticleStyle style = Sparkles(kOrange);
    style.burst = 4;
    style.rate = 60;
    style.duration = seconds;
    style.speed = {6, 16};
    return style;
}

}  // namespace bv
