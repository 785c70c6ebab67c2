/*
 * Supplies the models, animation steps and effects that chest screens put together. Stage gives a
 * tilted, scaled node on which StandChest and Dais place their models, while Rattle and Unlock add
 * keys to a Clip that the caller owns and plays. Twinkles, Fireworks, Sunburst and Ribbon are
 * placed straight on a canvas parent. Meshes that do not vary are built once and shared, and the
 * colour comes from a tint or from the particle style.
 */
#include "content/ui/chest_show.h"

#include "progression/chests/chest_room.h"
#include "progression/chests/chest_sounds.h"

namespace bv::ui {
namespace {

constexpr float kYaw = 20;

// The body's rotation keys carry the full pose, so the yaw has to be in each of them. Keys without
// it would turn the chest to face the front.
Vec3 Tilted(float degrees) {
    return {0, kYaw, degrees};
}

Material Starlight() {
    return {.blend = Blend::Alpha, .unlit = true, .fog = false, .texture = "icons/sparkle"};
}

/// The tail of a ribbon, notched at its outer end, which is toward -x.
const MeshRef& RibbonTail() {
    // The inner edge is at x = 0, so the tail turns about the end that is tucked behind the band.
    // The notch reaches in to -0.62.
    static const MeshRef mesh =
        MeshBuilder()
            .Extrude(kWhite, {{-0.9f, 0.4f}, {-0.62f, 0}, {-0.9f, -0.4f}, {0, -0.4f}, {0, 0.4f}}, 0.1f)
            .Build();
    return mesh;
}

}  // namespace

Object& Stage(Object& parent, const Vec2& position, float unit) {
    // The node has no size of its own: it is a point for models, and its scale turns model units
    // into canvas units.
    return Node(parent, "Stage", Centre(position.x, position.y, 0, 0))
        .SetLocalRotation(Euler(-17, 0, 0))
        .SetLocalScale(unit);
}

ChestModel StandChest(Object& stage, ChestLook look) {
    // The same pose as the first and last keys of Rattle and of the trembling in Unlock, so the
    // chest does not jump when they begin or end.
    return AddChest(stage, "Chest", look, {.turn = Tilted(0)});
}

void Dais(Object& stage, Color cloth) {
    static const MeshRef steps =
        MeshBuilder()
            .Sides(32)
            .Lathe(Rgb(0xd9d2ff), {{1.72f, -0.48f}, {1.72f, -0.3f}, {1.66f, -0.25f}, {0, -0.25f}})
            .Torus(Rgb(0xffc62e), 1.46f, 0.06f, {{0, -0.04f, 0}})
            .Build();
    // White, so that the tint alone gives the cloth its colour and one mesh serves for each dais.
    // A height of 0.26 centred at -0.13 puts the upper face at 0, where the chest stands.
    static const MeshRef top = MeshBuilder().Sides(32).Cylinder(kWhite, 1.46f, 0.26f, {{0, -0.13f, 0}}).Build();
    AddModel(AddModel(stage, "Dais", steps), "Cloth", top).Get<MeshRenderer>()->tint = cloth;
}

// Takes 0.46 s from the given time. A tilt of 8 leans the body to 8, -8 and 4 degrees and back to
// 0, while it hops 0.16 and the lid lifts 9 degrees and falls shut.
void Rattle(Clip& clip, const ChestModel& chest, float at, float tilt) {
    clip.Rotation(chest.body, {{at, Tilted(0)},
                               {at + 0.1f, Tilted(tilt)},
                               {at + 0.22f, Tilted(-tilt)},
                               {at + 0.34f, Tilted(tilt / 2)},
                               {at + 0.46f, Tilted(0)}})
        .Position(chest.body, {{at, {}}, {at + 0.16f, {0, 0.16f, 0}, Ease::Out}, {at + 0.46f, {}, Ease::Bounce}})
        .Rotation(chest.lid, {{at + 0.08f, {}}, {at + 0.2f, {9, 0, 0}}, {at + 0.46f, {}, Ease::Bounce}});
}

// The keys start at time 0 of the clip, and the other moments follow from lidTime. With 2 s, the
// key is in place at 0.495, has turned by 0.9, and the chest trembles from then until the lid
// opens at 2.
void Unlock(Clip& clip, const ChestModel& chest, ChestBoxSoundEvents& sounds, float lidTime) {
    const float t = lidTime, turned = t * 0.45f;
    // A child of the body, so it moves along with the trembling. It stays hidden until the clip
    // activates it.
    Object& key = AddModel(chest.body, "Key", ChestKeyMesh()).SetActive(false);
    clip.Active(key, 0, true)
        .Position(key, {{0, {0.5f, 0.2f, -2.6f}}, {turned * 0.55f, {0, 0.7f, -1.15f}, Ease::Out}})
        .Rotation(key, {{0, {0, 70, 0}}, {turned * 0.55f, {}}, {turned, {0, 0, -90}}})
        .Scale(key, {{0, 0}, {turned * 0.4f, 1.15f}, {t, 1.15f}, {t + 0.1f, 0}})
        .Call(turned * 0.5f, sounds, &ChestBoxSoundEvents::PlayKey);

    Keys<Vec3> tremble{{turned, Tilted(0)}};
    // Six leans of growing size, to alternate sides: 3, -4, 5, -6, 7 and -8 degrees. They divide
    // the time between the key's turn and the lid into sevenths, and the key after the loop sets
    // the chest upright as the lid opens.
    for (int i = 1; i < 7; ++i) tremble.Add({Lerp(turned, t, i / 7.f), Tilted(i % 2 ? 2.f + i : -2.f - i)});
    tremble.Add({t, Tilted(0)});
    clip.Rotation(chest.body, tremble)
        .Stretch(chest.body, {{turned, Vec3(1)},
                              {t, {1.14f, 0.8f, 1.14f}},
                              {t + 0.1f, {0.93f, 1.14f, 0.93f}, Ease::Out},
                              {t + 0.45f, Vec3(1), Ease::Overshoot}})
        .Position(chest.body, {{t, {}}, {t + 0.14f, {0, 0.25f, 0}, Ease::Out}, {t + 0.5f, {}, Ease::Bounce}})
        .Rotation(chest.lid, {{t, {}}, {t + 0.28f, {ChestModel::kOpenAngle, 0, 0}, Ease::Overshoot}})
        .Call(t - 0.1f, sounds, &ChestBoxSoundEvents::PlayChestOpen)
        .Call(t + 0.1f, sounds, &ChestBoxSoundEvents::PlayFlash);
}

void Twinkles(Object& parent, const Vec2& reach, float perSecond) {
    const ParticleStyle style{.material = Starlight(),
                              .colors = {kWhite, kSunlight},
                              .burst = 0,
                              .rate = perSecond,
                              .loop = true,
                              .life = {0.9f, 1.7f},
                              .speed = {8, 30},
                              .size = {26, 66},
                              .spread = 20,
                              .area = {reach, 0},
                              .spin = 0,
                              .sizeOverLife = {{0, 0}, {0.4f, 1}, {1, 0}}};
    Node(parent, "Twinkles").Add<ParticleSystem>(style).playOnEnable = true;
}

ParticleSystem& Fireworks(Object& parent, const Vec2& position, float size) {
    static const MeshRef scrap = MeshBuilder().Box(kWhite, {1, 0.6f, 0.08f}, {}, 0).Build();
    Object& stars = Node(parent, "Fireworks", Centre(position.x, position.y, 0, 0)).SetLocalScale(size);
    stars.AddChild("Confetti")
        .Add<ParticleSystem>(ParticleStyle{.mesh = scrap,
                                           .material = {.emission = {0.15f, 0.15f, 0.15f}},
                                           .colors = {kGold, kRed, kGreen, kBlue, kWhite, Rgb(0xf57dff)},
                                           .burst = static_cast<int>(90 * size),
                                           .life = {1.2f, 2.2f},
                                           .speed = {900, 2300},
                                           .size = {22, 36},
                                           .spread = 38,
                                           .gravity = 1300,
                                           .drag = 2,
                                           .spin = 700});
    return stars.Add<ParticleSystem>(ParticleStyle{.material = Starlight(),
                                                   .colors = {kWhite, kSunlight},
                                                   .burst = 22,
                                                   .life = {0.5f, 1},
                                                   .speed = {700, 1700},
                                                   .size = {60, 130},
                                                   .spread = 85,
                                                   .drag = 3,
                                                   .spin = 120});
}

Object& Sunburst(Object& parent, const Place& place, Color color) {
    Object& burst = Node(parent, "Sunburst", place);
    Icon(burst, "Rays", "rays", Fill(), color).Owner().Add<RotateChestLight>();
    // The margin is a fifth of the width on each side, so in a burst 500 wide the glow is 300.
    // Only the rays get the turning component.
    Icon(burst, "Glow", "glow", Fill(place.size.x * 0.2f), color);
    return burst;
}

Object& Ribbon(Object& parent, std::string text, const Place& place, Color color, float textSize) {
    static const MaterialRef flat = MakeMaterial({.unlit = true});
    Object& ribbon = Node(parent, "Title", place);
    const Vec2 size = place.size;
    const float tail = std::min(size.y, 130.f);
    for (const float side : {-1.f, 1.f}) {
        // The left tail keeps its outer end toward -x, and the right one is turned by 180 degrees.
        // On a ribbon of 600 by 100 they sit at x = -260 and 260, 40 inside the ends, and at y =
        // -26, so they show below the band.
        const At at{{side * (size.x / 2 - 40), tail * 0.24f - size.y / 2, 0}, {0, 90 + 90 * side, 0}, Vec3(tail)};
        AddModel(ribbon, "Tail", RibbonTail(), at, flat).Get<MeshRenderer>()->tint = color.Darker(0.3f);
    }
    // Added after the tails, so that it covers their inner ends.
    Image& band = Shape(ribbon, "Band", Fill(), color.Lighter(0.18f), 26);
    band.bottomColor = color.Darker(0.1f);
    band.outline = 6;
    band.outlineColor = kSunlight;
    Text(ribbon, "Text", std::move(text), Fill(28, 12, 28, 12), Outlined(textSize, kWhite, color.Darker(0.62f)));
    return ribbon;
}

}  // namespace bv::ui
