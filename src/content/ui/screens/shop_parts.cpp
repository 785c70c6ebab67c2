/*
 * Builds the pieces that the shops and the blade storage are assembled from: panel, header,
 * counter, scrolling window, stage, particles and crystal buttons. AddStage returns references to
 * its parts, AddHeroPreview turns those into a place for the hero, and HeroMotion is handed on to
 * animate him. Later children cover earlier ones, so the order of the calls is also the drawing
 * order. Callbacks made here hold Ref handles and read their objects when they run.
 */
#include "content/ui/screens/shop_parts.h"

#include "content/models/hero.h"
#include "content/sounds/shop_sounds.h"
#include "engine/scene/find.h"
#include "localisation/tables/language_choice.h"
#include "progression/character_shop/hero_skin.h"
#include "screens/framework/screen_layout.h"

namespace bv::ui::shop {
namespace {

constexpr float kTilt = -13;      // of the stage toward the viewer
constexpr float kHeroSize = 330;  // across
constexpr float kPodiumRadius = 190;

const MeshRef& StarMesh() {
    static const MeshRef mesh = MeshBuilder().Extrude(kWhite, StarOutline(5, 0.5f, 0.26f), 0.12f).Build();
    return mesh;
}

const MeshRef& CrystalMesh() {
    static const MeshRef mesh = MeshBuilder().Sides(6).Gem(kWhite, 0.5f, 0.9f).Build();
    return mesh;
}

/// He looks from side to side; a new item makes him jump and spin.
void HeroMotion(Object& hero) {
    // Angles count from the pose held at setup, not from the last frame, so both states can drive
    // the same turn without drift.
    const auto turn = [hero = Ref(hero), rest = hero.LocalRotation()](float degrees) {
        hero->SetLocalRotation(rest * Euler(0, degrees, 0));
    };
    // Read from the scale at the time of the call, so the hero must already have his final size.
    // The squat keeps the volume near 1.14 * 0.84 * 1.14 = 1.09 of it.
    const Vec3 size = hero.LocalScale(), squat = size * Vec3(1.14f, 0.84f, 1.14f);
    const Vec3 tall = size * Vec3(0.94f, 1.08f, 0.94f), sunk{0, -kHeroSize * 0.08f, 0};
    Animator& animator = hero.Add<Animator>();
    animator.AddState("Sway").Drive({{0, 0}, {1.6f, 32}, {4.8f, -32}, {6.4f, 0}}, turn).Loop();
    // The spin ends at -360, the same pose as the 0 where Sway begins. He starts 330 * 0.08 = 26.4
    // below rest, is back at rest height at 0.5, sinks again at 0.58 and stands level at 0.75.
    animator.AddTriggeredState(StoreCharacterPreView::BounceTrigger)
        .Drive({{0.06f, 0}, {0.56f, -360}}, turn)
        .Position(hero,
                  {{0, sunk}, {0.28f, kUp * 64.f, Ease::Out}, {0.5f, {}, Ease::In}, {0.58f, sunk}, {0.75f, {}}})
        .Stretch(hero, {{0, squat}, {0.16f, tall}, {0.48f, size}, {0.58f, squat}, {0.75f, size}});
    animator.Then(StoreCharacterPreView::BounceTrigger, "Sway");
}

ParticleStyle Fountain(MeshRef mesh, std::vector<Color> colors, int count) {
    return {.mesh = std::move(mesh),
            .material = {.emission = {0.15f, 0.15f, 0.15f}},
            .colors = std::move(colors),
            .burst = count,
            .life = {0.8f, 1.3f},
            .speed = {600, 1500},
            .size = {28, 58},
            .spread = 80,
            .gravity = 1700,
            .drag = 1.6f,
            .spin = 540};
}

}  // namespace

Place Band(float bottom, float height) {
    return {{0, 0}, {1, 0}, {0, bottom + height / 2}, {0, height}};
}

ProductsContainer& Catalogue() {
    return *FindOn<ProductsContainer>(ProductsContainer::kObjectName);
}

Object& ShopPanel(Object& screen) {
    Object& panel = Part(Node(screen, "Panel"), Entrance::Fade);
    MainPreset(screen);
    return panel;
}

Button& Header(Object& panel, std::string title) {
    RichText(panel, "Title", std::move(title), TopLeft(340, 84, 340, 96), Outlined(64).Aligned(Align::Start));
    return IconButton(panel, "Button_Close", TopLeft(88, 84, 112, 112), "back", kRed);
}

// The slab reaches one corner radius below the parent, so its lower corners stay out of view. At a
// height of 500 its middle is at 222 and its size is 556, which spans -56 to 500. The extra width
// of 16 hides the outline of 7 at both sides.
Object& Counter(Object& panel, float height) {
    constexpr float kRadius = 56;
    Image& slab = Shape(panel, "Counter", {{0, 0}, {1, 0}, {0, (height - kRadius) / 2}, {16, height + kRadius}},
                        kCounter.Lighter(0.05f), kRadius);
    slab.bottomColor = kCounter.Darker(0.25f);
    slab.outline = 7;
    slab.outlineColor = Rgb(0x5870d6);
    return slab.Owner();
}

ScrollView& Window(Object& parent, std::string name, const Place& place) {
    Image& area = Shape(parent, std::move(name), place, kClear);
    area.raycastTarget = true;
    area.Owner().Add<Mask>();
    ScrollView& view = area.Owner().Add<ScrollView>();
    view.horizontal = true;
    view.vertical = false;
    return view;
}

// Profiles are pairs of radius and height. The trim starts at -22, 2 below the top of the base, so
// no gap shows. The inner disc is thicker than the outer one, which keeps their faces out of the
// same plane.
MeshRef PodiumMesh(Color color, Color trim) {
    constexpr float r = kPodiumRadius;
    return MeshBuilder()
        .Sides(40)
        .Lathe(color,
               {{0, -76}, {r + 30, -76}, {r + 30, -56}, {r + 20, -48}, {r - 10, -48}, {r - 10, -20}, {0, -20}})
        .Lathe(trim, {{0, -22}, {r + 4, -22}, {r + 4, -8}, {r - 4, -1}, {0, -1}})
        .Cylinder(color.Lighter(0.78f), r - 24, 2)
        .Cylinder(Lerp(color, kInk, 0.25f).Lighter(0.5f), r * 0.52f, 4)
        .Build();
}

Stage AddStage(Object& panel, std::string name, float counterHeight, float scale) {
    static const MeshRef podiumMesh = PodiumMesh(Rgb(0x5a62f0), Rgb(0xffffff));
    Image& touch = Shape(panel, std::move(name), Fill(0, counterHeight, 0, kHeaderHeight), kClear);
    touch.raycastTarget = true;
    // The scale sits on this child, so a larger podium leaves the area that takes the finger
    // unchanged.
    Object& centre = Node(touch.Owner(), "Centre", Centre(0, 0, 0, 0)).SetLocalScale(scale);
    Image& halo = Icon(centre, "Halo", "halo_blue", Centre(0, 40, 760, 760));
    Spin(halo.Owner(), 40);
    AddSparkles(centre, "Sparkles", {340, 220}, 3).playOnEnable = true;

    Object& tilted = centre.AddChild("Tilted", {0, -150, 0}).SetLocalRotation(Euler(kTilt, 0, 0));
    Object& podium = tilted.AddChild("Stand");
    AddModel(podium, "Podium", podiumMesh);
    return {touch.Owner(), halo, podium, tilted.AddChild("Turntable")};
}

StoreCharacterPreView& AddHeroPreview(const Stage& stage) {
    StoreCharacterPreView& preview = stage.area.Add<StoreCharacterPreView>();
    // Lifts the turntable by half the hero, 165, because his model is placed by its middle. From
    // here on its origin is above the podium's top.
    preview.pointSpawn = stage.turntable.SetLocalPosition({0, kHeroSize / 2, 0});
    preview.characterRotation = Euler(kTilt, 0, 0);
    preview.characterScale = Vec3(kHeroSize / (2 * kHeroRadius));
    preview.characterModelTag = ScriptableObjectReceiver::SkinControllerName;
    preview.characterLayer = UIScreensLayer::kLayer;
    preview.characterBounceMotion = HeroMotion;
    stage.area.Add<CharacterShopRotate>().speedRotate = 7;
    return preview;
}

Image& CellPicture(Object& cell, std::string sprite) {
    Image& picture = cell.Add<Image>();
    picture.sprite = std::move(sprite);
    picture.raycastTarget = true;
    return picture;
}

ParticleSystem& AddConfetti(Object& panel) {
    return panel.AddChild("Confetti")
        .Add<ParticleSystem>(Fountain(StarMesh(), {kGold, kGreen, kRed, kViolet, kWhite, Rgb(0x5fe3ff)}, 46));
}

Action ConfettiAt(ParticleSystem& confetti, Object& where) {
    // The target's position is read when the action runs, so it may have moved since.
    return [confetti = Ref(confetti), where = Ref(where)] {
        confetti->Owner().SetPosition({Vec2(where->Position()), -400});
        confetti->Play();
    };
}

// Without a burst the sparkles loop at the given rate; with one they play a single time. They grow
// from nothing and shrink back to it, so none pops in or out.
ParticleSystem& AddSparkles(Object& parent, std::string name, const Vec2& extent, float rate, int burst) {
    return parent.AddChild(std::move(name), {0, 0, -300})
        .Add<ParticleSystem>(
            ParticleStyle{.material = {.blend = Blend::Alpha, .unlit = true, .texture = "icons/sparkle"},
                          .burst = burst,
                          .rate = rate,
                          .loop = burst == 0,
                          .life = {0.7f, 1.2f},
                          .speed = {0, 24},
                          .size = {26, 54},
                          .area = {extent, 0},
                          .spin = 0,
                          .sizeOverLife = {{0, 0}, {0.4f, 1}, {1, 0}}});
}

Action Playing(AudioSource& source, const AudioClip& clip) {
    return [source = Ref(source), clip] { source->PlayOneShot(clip); };
}

Button& PriceButton(Object& parent, std::string name, const Place& place, std::string priceName) {
    Button& button = ChunkyButton(parent, std::move(name), place, kGreen);
    // Gathers every child after the first under the first. Each pass removes child 1 and the next
    // slides into its place. The price must be the next thing added, or it is not the second
    // child.
    Object& object = button.Owner();
    while (object.ChildCount() > 1) object.Child(1).SetParent(object.Child(0));
    const Color edge = Rgb(0x1c5a2a);
    Text(object, std::move(priceName), "0", Centre(76, -15, 200, 64),
         Outlined(54, kWhite, edge).Aligned(Align::Start));
    Text(object, "Text", MorvenexL10NFactory::Create()->UnlockRandom(), Top(0, 40, 344, 44),
         Outlined(32, kWhite, edge));
    Icon(object, "Crystal", "crystal", Centre(-62, -15, 60, 60));
    return button;
}

Object& VideoMarks(Object& button, const Place& place) {
    Icon(button, DiamondsForVideoButton::AdsOnImageName, "video", place);
    Object& off = Shape(button, DiamondsForVideoButton::AdsOffImageName, place, kSoftInk, 14).Owner();
    Icon(off, "Icon", "no_signal", Fill(6));
    return off.SetActive(false);
}

void DressCrystalsForVideo(DiamondsForVideoButton& offer, AudioSource& source) {
    Object& button = offer.Owner();
    // The button must have its size by now. At a height of 150 a mark is 69 wide and ends 89 from
    // the edge; the text starts at 93.
    const float height = RectOf(button).Size().y, mark = height * 0.46f;
    VideoMarks(button, Left(20 + mark / 2, 6, mark, mark));
    Text(button, DiamondsForVideoButton::TextNumberName, "+0", Fill(mark + 24, 22, mark + 24, 10),
         Outlined(height * 0.38f, kWhite, Rgb(0x7a4310)));
    Icon(button, "Crystal", "crystal", Right(20 + mark / 2, 6, mark, mark));

    button.Add<PrizeDiamondsController>().costs = {100, 150, 200, 250};
    offer._diamondsToGetController = button;
    offer.textNumberNotActive = kWell;
    // Each call adds two listeners, so a button dressed twice would play everything double.
    offer.onRewarded.Add(Playing(source, sounds::ShopReveal()));
    offer.onRewarded.Add(button.AddChild("Shower", {0, 0, -400})
                             .Add<ParticleSystem>(Fountain(CrystalMesh(), {Rgb(0xec5cff), Rgb(0xc04bff)}, 20)),
                         &ParticleSystem::Play);
}

}  // namespace bv::ui::shop
