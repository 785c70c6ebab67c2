/*
 * Builds the title picture, a sky with drifting clouds, the logo and a floating island, and
 * separately the loading bar that can go over it. The island is one mesh, built at first use and
 * shared by later calls. Clouds and island loop, while the logo's entrance plays once and stays in
 * its last pose.
 */
#include "content/ui/chest_show.h"
#include "content/ui/screens/frame_screens.h"
#include "engine/render/renderer.h"
#include "localisation/tables/language_choice.h"
#include "screens/screens/loading_screen.h"

namespace bv {
namespace {

using namespace ui;

constexpr float kLogoHeight = 250;

/// A floating strip of meadow with two towers of cubes; the taller has just been cut through.
MeshRef IslandMesh() {
    MeshBuilder island;
    // The grass has its top at height 0, so everything above stands on that level. Each layer
    // below is smaller and overlaps the one above, by 0.1 and then 0.2, so no gap shows.
    island.Box(Rgb(0x6fdc4e), {15, 1, 6}, {{0, -0.5f, 0}})
        .Box(Rgb(0xd9975a), {14.4f, 1.4f, 5.4f}, {{0, -1.6f, 0}})
        .Box(Rgb(0xb9744a), {11, 1, 4}, {{0.4f, -2.6f, 0}});
    const auto cube = [&](float shade, const At& at, Color from, Color to) {
        island.Box(Lerp(from, to, shade), Vec3(1.16f), at);
    };
    // Cubes of 1.16 stand 1.2 apart, which leaves a seam of 0.04. The blue tower has 3, 2 and 1
    // cubes, each row shifted by half a step: the top one is at x = -5.4 + 1.2 = -4.2.
    for (int row = 0; row < 3; ++row) {
        const float y = 0.6f + 1.2f * row, shade = row / 4.f;
        for (int column = 0; column < 3 - row; ++column) {
            cube(shade * 2, {{-5.4f + 1.2f * column + 0.6f * row, y, 0}}, kBlue, Rgb(0x5ff0e0));
        }
        for (const float x : {3.8f, 5.f}) cube(shade, {{x, y, 0}}, kRed, kGold);
    }
    // The loose pieces continue the tower's shades of 0, 0.25 and 0.5 with 0.75 and 1.
    cube(0.75f, {{4, 4.7f, 0}, {0, 15, 24}}, kRed, kGold);
    cube(0.75f, {{5.7f, 4.5f, 0}, {20, 0, -28}}, kRed, kGold);
    cube(1, {{5.1f, 6.2f, 0}, {-15, 25, 40}}, kRed, kGold);
    island.Sides(6).Faceted();
    // The square of i makes an arch: heights 1.6, 2.3 and 1.6.
    for (int i = -1; i <= 1; ++i)
        island.Gem(Rgb(0xee6bff), 0.55f, 1.1f, {{0.4f + 1.5f * i, 2.3f - 0.7f * i * i, 0}});
    return island.Build();
}

void AddCloud(Object& parent, const Place& place, float drift) {
    Object& cloud = Node(parent, "Cloud", place);
    // All parts are fractions of the size, so a cloud keeps its shape at any size.
    const Vec2 size = place.size;
    const Color white = Rgb(0xeaf7ff);
    Shape(cloud, "Base", Bottom(0, size.y / 4, size.x, size.y / 2), white, kRound);
    Shape(cloud, "Puff", Centre(-size.x * 0.1f, 0, size.y, size.y), white, kRound);
    Shape(cloud, "Puff", Centre(size.x * 0.18f, -size.y * 0.12f, size.y * 0.72f, size.y * 0.72f), white, kRound);
    cloud.Add<Animator>().AddState("Drift").Offset(cloud, {{0, {}}, {4, {drift, 0, 0}}, {8, {}}}).Loop();
}

void AddLogo(Object& parent) {
    Object& logo = Node(parent, "Logo", Centre(0, kLogoHeight, 0, 0));
    Sunburst(logo, Centre(0, 170, 900, 900), kWhite.WithAlpha(0.55f));
    Object& emblem = Icon(logo, "Emblem", "logo", Centre(0, 220, 420, 420)).Owner();
    Object& name = Node(logo, "Name", Centre(0, -80, 0, 0)).SetLocalRotation(Euler(0, 0, 4));
    RichText(name, "Text", "BLADE<color=#FFD23F>VAULT</color>", Centre(0, 0, 790, 180), Outlined(116));
    // The emblem only turns and the name only scales, so the name's tilt of 4 degrees survives the
    // animation.
    logo.Add<Animator>()
        .AddState("Show")
        .Rotation(emblem, {{0, {0, 0, 30}}, {0.55f, {}, Ease::Bounce}})
        .Scale(name, {{0, 0.8f}, {0.4f, 1, Ease::Overshoot}});
}

}  // namespace

void BuildTitle(Object& title) {
    Backdrop(title, "Sky", Rgb(0x2273f0), Rgb(0x9fe8ff));
    AddCloud(title, TopLeft(110, 170, 300, 130), 40);
    AddCloud(title, Right(50, -60, 260, 110), -30);
    AddCloud(title, Left(40, -170, 220, 96), 30);
    AddLogo(title);
    static const MeshRef mesh = IslandMesh();
    Object& island = AddModel(Stage(title, {0, -330}, 42), "Island", mesh);
    island.Add<Animator>()
        .AddState("Float")
        .Rotation(island, {{0, {0, 20, 0}}, {2.5f, {0, 8, 0}}, {5, {0, 20, 0}}})
        .Offset(island, {{0, {}}, {2.5f, {0, 0.4f, 0}}, {5, {}}})
        .Loop();
}

FakeLoading& AddLoadingBar(Object& screen) {
    auto& loading = screen.Add<FakeLoading>();
    loading._progressText =
        Text(screen, "Caption", MorvenexL10NFactory::Create()->Loading(), Bottom(0, 220, 600, 70), Outlined(40));
    loading._progressBar = SliderBar(screen, "Bar", Bottom(0, 150, 600, 54), kGold);
    return loading;
}

}  // namespace bv
