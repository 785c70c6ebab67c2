/*
 * Builds the bonus level's screen as a set of variants, one for each row of kVariants, all hidden
 * at first. A row gives the colours and a function that puts the showpiece on the stage; the
 * prize, the buttons and the animations are the same for all. Each variant has its own Animator,
 * whose triggered states open it, react to the hide trigger and fade it out. VipScreenOptionState
 * sits on the screen above them.
 */
#include "content/ui/screens/vip_level_screen.h"

#include "content/ui/chest_show.h"
#include "progression/vip/vip_screen.h"
#include "screens/framework/ui_base_class.h"

namespace bv {
namespace {

using namespace ui;

constexpr Color kCrystal = Rgb(0xc42cec), kCrownGold = Rgb(0xffc62e);

const MaterialRef& Gleaming() {
    static const MaterialRef material = MakeMaterial({.gloss = 0.7f});
    return material;
}

const MeshRef& GemMesh() {
    static const MeshRef mesh =
        MeshBuilder().Sides(8).Gem(kCrystal, 0.5f, 0.8f).Fade(Rgb(0xf98bff), -0.1f, 0.5f).Build();
    return mesh;
}

// The turn follows from x, so heaps of the same mesh look different: -1.05 gives -42 degrees and
// 0.85 gives 34. Heaps in the middle are not turned.
void Heap(Object& stage, const Vec3& position, float size) {
    AddModel(stage, "Heap", CrystalHeapMesh(), {position, {0, position.x * 40, 0}, Vec3(size)}, Gleaming());
}

/// Turns on the spot, bobbing.
void Hover(Object& model) {
    // One full turn at an even pace takes as long as two bobs, so the loop closes without a jump.
    model.Add<Animator>()
        .AddState("Hover")
        .Rotation(model, {{0, {}}, {6, {0, 360, 0}, Ease::Linear}})
        .Offset(model, {{0, {}}, {1.5f, {0, 0.12f, 0}}, {3, {}}, {4.5f, {0, 0.12f, 0}}, {6, {}}})
        .Loop();
}

void OverflowingChest(Object& stage) {
    const ChestModel chest = StandChest(stage, ChestLook::Royal);
    chest.lid.SetLocalRotation(Euler(ChestModel::kOpenAngle, 0, 0));
    chest.treasure.SetActive(true).SetLocalScale({1, 1.5f, 1});
    Heap(stage, {-1.05f, -0.05f, -0.6f}, 0.55f);
    Heap(stage, {0.85f, -0.05f, -0.95f}, 0.5f);
}

void GiantGem(Object& stage) {
    Heap(stage, {}, 1.4f);
    Hover(AddModel(stage, "Gem", GemMesh(), {{0, 1.85f, 0}, {}, Vec3(2.2f)}, Gleaming()));
}

void Crown(Object& stage) {
    // Built once, at the first call. The function given to Around describes a single point of the
    // crown, at the side of negative z.
    static const MeshRef mesh =
        MeshBuilder()
            .Sides(24)
            .Dome(Rgb(0xe8385a), 0.8f, {{0, 0.3f, 0}})
            .Cone(kCrownGold, 0.84f, 0.42f, {{0, 0.21f, 0}}, 0.92f)
            .Torus(kWhite, 0.86f, 0.13f)
            .Around(8,
                    [](MeshBuilder& point) {
                        // Eight bases of 0.72 just close the ring, since an octagon around a
                        // radius of 0.85 has sides of about 0.70.
                        point.Extrude(kCrownGold, {{-0.36f, 0}, {0.36f, 0}, {0, 0.75f}}, 0.1f,
                                      {{0, 0.36f, -0.85f}, {-14, 0, 0}}, 0.03f);
                        // Sits on the tip: 0.75 long and leaning out by 14 degrees, the point ends
                        // near height 1.09 and depth -1.03. Change the length or the lean and this
                        // must move too.
                        point.Sides(8).Sphere(kSunlight, 0.11f, {{0, 1.1f, -1.03f}});
                        point.Sides(6).Gem(Rgb(0x35d6ff), 0.13f, 0.18f, {{0, 0.36f, -0.92f}, {-90, 0, 0}});
                    })
            .Build();
    Heap(stage, {}, 1.5f);
    Hover(AddModel(stage, "Crown", mesh, {{0, 1.25f, 0}, {}, Vec3(1.1f)}, Gleaming()));
}

void CrystalRain(Object& stage) {
    for (const float side : {-1.f, 1.f}) {
        AddChest(stage, "Chest", ChestLook::Crystal, {{side * 0.8f, 0, -0.65f}, {0, side * -24, 0}, Vec3(0.48f)});
    }
    Heap(stage, {0, 0, 0.2f}, 1.6f);
    Heap(stage, {0, 0.55f, 0.3f}, 1.1f);
    // Without drag a gem falls about 2.3 to 3.2 units in its life, from a height of 3 down to the
    // heaps. It shrinks away in the last 15% of that time, so none vanishes at full size.
    const ParticleStyle rain{.mesh = GemMesh(),
                             .material = *Gleaming(),
                             .burst = 0,
                             .rate = 14,
                             .loop = true,
                             .life = {1.2f, 1.3f},
                             .speed = {0.4f, 0.8f},
                             .size = {0.3f, 0.55f},
                             .direction = -kUp,
                             .spread = 10,
                             .area = {1.4f, 0.1f, 0.3f},
                             .gravity = 2.6f,
                             .spin = 200,
                             .sizeOverLife = {{0, 0}, {0.15f, 1}, {0.85f, 1}, {1, 0}}};
    stage.AddChild("Rain", {0, 3, 0}).Add<ParticleSystem>(rain).playOnEnable = true;
}

struct Variant {
    Color top, bottom, ribbon, light, cloth;
    void (*showpiece)(Object& stage);
};

// The order of the rows decides the number in each variant's name.
constexpr Variant kVariants[]{
    {Rgb(0x7a3cf0), Rgb(0x1c1660), kRed, kSunlight, Rgb(0x4a3fd0), OverflowingChest},
    {Rgb(0x1fb0f0), Rgb(0x14287a), kViolet, kWhite, Rgb(0x2b5fe0), GiantGem},
    {Rgb(0x3a1c5c), Rgb(0x0f0c2c), Rgb(0xf08a14), kSunlight, Rgb(0xc22848), Crown},
    {Rgb(0xff9a4a), Rgb(0xa01c78), Rgb(0x6a3df0), kWhite, Rgb(0x6a3df0), CrystalRain},
};

void AddPrize(Object& variant) {
    Image& plate = Shape(variant, "Prize", Centre(0, -195, 500, 124), kInk, kRound);
    plate.outline = 6;
    plate.outlineColor = kSunlight;
    Icon(plate.Owner(), "Crystal", "crystal", Left(78, 0, 92, 92));
    Text(plate.Owner(), "Text_Prize", "", Fill(130, 10, 30, 10), Outlined(80, kSunlight))
        .Owner()
        .Add<VipScreenTextPrize>();
    Pulse(plate.Owner(), 0.04f);
    Text(variant, "Text_Promise", "WIN 100,000 CRYSTALS", Centre(0, -325, 740, 100), Outlined(48));
}

// The buttons share one node, so a single alpha track can fade them all in together.
Object& AddButtons(Object& variant) {
    Object& buttons = Node(variant, "Buttons");
    Object& claim = RewardedButton(buttons, "Button_Claim", Centre(0, -480, 520, 150), "CLAIM").Owner();
    claim.Add<VipScreenClaimButton>().adsOffImage =
        Icon(claim, "AdsOff", "no_signal", TopRight(14, 14, 80, 80)).Owner();
    TextButton(buttons, "Button_NoThanks", Centre(0, -625, 460, 100), "NO THANKS")
        .Owner()
        .Add<VipScreenNoThanksButton>();

    Button& settings = IconButton(buttons, "Button_Settings", TopLeft(80, 84, 104, 108), "settings");
    settings.onClick.Add(settings.Owner().Add<ButtonSettingsHandler>(),
                         &ButtonSettingsHandler::SettingsButtonClicked);
    return buttons;
}

void AddVariant(Object& screen, const Variant& look) {
    // The number is taken before the node is added, so an empty screen starts with "Variant_1".
    // Any other child added earlier would shift the names.
    Object& variant = Node(screen, "Variant_" + std::to_string(screen.ChildCount() + 1)).SetActive(false);
    Backdrop(variant, "Backdrop", look.top, look.bottom);
    Object& show = Node(variant, "Show");
    Sunburst(show, Centre(0, 210, 1050, 1050), look.light.WithAlpha(0.7f));
    Object& stage = Stage(show, {0, -10}, 185);
    Dais(stage, look.cloth);
    look.showpiece(stage);
    Twinkles(show, {380, 480}, 9);
    Object& title = Ribbon(variant, "BONUS LEVEL", Centre(0, 615, 590, 130), look.ribbon, 68);
    AddPrize(variant);
    Object& buttons = AddButtons(variant);

    Animator& animator = variant.Add<Animator>();
    // The first key makes the variant opaque again, because closing leaves its alpha at 0. The
    // showpiece, the title and the buttons then start at 0, 0.15 and 0.2.
    animator.AddTriggeredState(VipScreenOptionState::VipScreenOpen)
        .Alpha(variant, {{0, 1}})
        .Scale(show, {{0, 0.3f}, {0.45f, 1, Ease::Overshoot}})
        .Scale(title, {{0.15f, 0}, {0.5f, 1, Ease::Overshoot}})
        .Alpha(buttons, {{0.2f, 0}, {0.5f, 1}});
    // This state moves nothing itself; it calls the claim button at once. The variant is inactive
    // here, hence the search among all children, and AddButtons must have run before it.
    animator.AddTriggeredState(UIBaseClass::HideAnimatorTrigger)
        .Call(0, *buttons.GetInChildren<VipScreenClaimButton>(Among::All),
              &VipScreenClaimButton::EnableScreenAnimation);
    // The fade lasts exactly the hide time of UIBaseClass, so the two stay in step if that
    // constant changes.
    animator.AddTriggeredState(VipScreenClaimButton::VipScreenClose)
        .Alpha(variant, {{0, 1}, {UIBaseClass::kHideSeconds, 0}});
    variant.Add<UIBaseClass>();
}

}  // namespace

void BuildVipLevelScreen(Object& screen) {
    screen.Add<VipScreenOptionState>();
    for (const Variant& look : kVariants) AddVariant(screen, look);
}

}  // namespace bv
