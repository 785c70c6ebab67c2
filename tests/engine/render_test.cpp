/*
 * Checks what is drawn, from the meshes up to finished pictures. The mesh, material, bitmap and
 * camera tests inspect results directly, while the picture tests build a small scene, draw it into
 * an offscreen window and read single pixels back. Those pixels are known only after a draw, so a
 * test changes the scene, draws, and then compares colours or the number of draw calls. World and
 * canvas share the same picture, with ten pixels to a world unit at a depth of 0 and one to a
 * canvas unit.
 */
#include <gmock/gmock.h>

#include "engine/core/locator.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/graphics.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "platform/desktop/window.h"
#include "support/near.h"
#include "support/test_engine.h"

namespace bv {
namespace {

// A hole, or a triangle that faces inward, shows in the volume that the triangles enclose.
TEST(Mesh, EveryPieceIsClosedAndFacesOutward) {
    struct Case {
        const char* name;
        void (*add)(MeshBuilder&);
        float volume;
    };
    using M = MeshBuilder&;
    // A square of 2 by 2 without one quarter, so an area of 3. Its inner corner makes a plain fan
    // of triangles unreliable, and its clockwise order must still give faces that point outward.
    static const std::vector<Vec2> clockwiseL{{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
    for (const auto& [name, add, volume] : {
             Case{"sharp box",
                  [](M m) {
                      m.Box(kWhite, {1, 2, 3}, {}, 0);
                  },
                  6},
             {"bevelled box",
              [](M m) {
                  m.Box(kWhite, {1, 2, 3});
              },
              5.8f},
             {"sphere", [](M m) { m.Sphere(kWhite, 1); }, kPi * 4 / 3},
             {"dome", [](M m) { m.Dome(kWhite, 1); }, kPi * 2 / 3},
             {"cylinder", [](M m) { m.Cylinder(kWhite, 1, 2); }, kPi * 2},
             {"cone", [](M m) { m.Cone(kWhite, 1, 3); }, kPi},
             {"capsule", [](M m) { m.Capsule(kWhite, 1, 4); }, kPi * 10 / 3},
             {"torus", [](M m) { m.Torus(kWhite, 2, 0.5f); }, 8.6f},
             {"gem", [](M m) { m.Gem(kWhite, 1, 1); }, 1.12f},
             {"rod",
              [](M m) {
                  m.Rod(kWhite, {0, 0, 0}, {0, -2, 0}, 1);
              },
              kPi * 2},
             {"concave outline", [](M m) { m.Extrude(kWhite, clockwiseL, 1); }, 3},
             {"bevelled star", [](M m) { m.Extrude(kWhite, StarOutline(5, 2, 1), 1, {}, 0.1f); }, 5.75f},
             {"mirrored", [](M m) { m.Mirrored([](M h) {
                                        h.Box(kWhite, Vec3(1), {{2, 0, 0}}, 0);
                                    }); }, 2},
             {"around", [](M m) { m.Around(3, [](M h) {
                                      h.Box(kWhite, Vec3(1), {{2, 0, 0}}, 0);
                                  }); }, 3},
         }) {
        for (const bool faceted : {false, true}) {
            MeshBuilder builder;
            // With 48 sides the round pieces come close to their ideal volumes; the tolerance of
            // 7% takes up what flat faces cut off. Both shadings must enclose the same space.
            add(builder.Sides(48).Faceted(faceted));
            const MeshRef mesh = builder.Build();
            float enclosed = 0;
            Vec3 opening;
            for (std::size_t i = 0; i < mesh->indices.size(); i += 3) {
                const auto corner = [&](int n) { return mesh->vertices.at(mesh->indices[i + n]); };
                const Vec3 first = corner(0).position;
                const Vec3 face = glm::cross(corner(1).position - first, corner(2).position - first);
                // The winding must agree with the normal at each corner. The strict comparison
                // also refuses a triangle without area, whose cross product is zero.
                for (const int n : {0, 1, 2}) ASSERT_GT(glm::dot(face, corner(n).normal), 0) << name;
                // A sixth of this product is the signed volume of the tetrahedron between the
                // origin and the triangle. Faces turned away from the origin add and those turned
                // towards it subtract, so the sum is the volume wherever the piece lies.
                enclosed += glm::dot(first, face) / 6;
                // The area vectors of a closed surface cancel out; a missing triangle leaves its
                // own vector behind.
                opening += face;
            }
            EXPECT_NEAR(enclosed, volume, volume * 0.07f) << name;
            EXPECT_THAT(opening, IsNear({0, 0, 0})) << name;
        }
    }
}

TEST(Material, IsSharedUntilARendererAsksForItsOwn) {
    TestEngine engine;
    const MaterialRef shared = MakeMaterial({.gloss = 1});
    MeshRenderer& renderer = engine.AddRoot("Cube").Add<MeshRenderer>(Meshes::Cube(), shared);
    // The first request copies the shared material, and later ones return that same copy: the
    // black set here is still there afterwards, together with the gloss of 1 it was copied with.
    renderer.OwnMaterial()->color = kBlack;
    EXPECT_EQ(shared->color, kWhite);
    EXPECT_EQ(renderer.OwnMaterial()->color, kBlack);
    EXPECT_EQ(renderer.OwnMaterial()->gloss, 1);
}

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

/// A picture 120 by 240, of a blue sky, with a canvas whose units are pixels.
class PictureTest : public testing::Test {
protected:
    PictureTest() {
        Use<Screen>().SetWindow(kSize);
        camera.background = kBlue;
        canvas.Add<Canvas>().referenceSize = kSize;
    }

    void Cube(const Vec3& position, float size, const Color& color) {
        AddModel(world, "Cube", Meshes::SharpCube(), {position, {}, Vec3(size)}, _unlit).Get<Renderer>()->tint =
            color;
    }

    static Object& Area(Object& parent, const Vec2& position, const Vec2& size) {
        return parent.AddChild("Area", {position, 0}).Add<RectTransform>().SetSizeDelta(size).Owner();
    }

    void Draw() {
        // The frame is drawn from inside the tick, and the picture must be read back afterwards;
        // pixels asked for before the first draw would find an empty bitmap.
        Engine::Current().Tick([&] { graphics.DrawFrame(); });
        _picture = graphics.ReadPicture();
    }

    /// From the middle, with y up.
    Vec3 Pixel(const Vec2& point) const {
        // Rows run downwards from the top, so y is flipped: the point (30, 60) is column 90 of row
        // 60 in a picture of 120 by 240.
        const glm::ivec2 at = Vec2(kSize) / 2.f + Vec2(point.x, -point.y);
        const std::uint32_t pixel = _picture.pixels.at(at.y * kSize.x + at.x);
        // Pixels hold alpha, red, green and blue from the highest byte down; alpha is dropped
        // here.
        return Vec3(pixel >> 16 & 255, pixel >> 8 & 255, pixel & 255) / 255.f;
    }

    static auto Is(const Color& color) { return IsNear({color.r, color.g, color.b}, 0.02f); }

    static constexpr glm::ivec2 kSize{120, 240};
    // Members are built in this order and torn down in reverse, so the engine exists before the
    // objects made in it and outlives the graphics and the pictures. The window likewise comes
    // before the graphics.
    TestEngine engine;
    Window window{Window::Kind::Offscreen, kSize};
    Graphics graphics;
    Camera& camera = engine.AddRoot("Camera", {0, 0, -24}).Add<Camera>();  // ten pixels to a unit at a z of 0
    Object &world = engine.AddRoot("World"), &canvas = engine.AddRoot("Canvas");

private:
    MaterialRef _unlit = MakeMaterial({.unlit = true});
    Bitmap _picture;
};

TEST_F(PictureTest, TheWorldIsSeenTheRightWayRoundWithNearThingsInFront) {
    Cube({3, 6, 0}, 1, kRed);
    // The green cube is added later but stands farther away, so it would cover the red one if
    // order counted instead of depth. It shows at (15, 45), where the red one, from about 25 to 35
    // across, doesn't reach.
    Cube({3, 6, 3}, 4, kGreen);
    Cube({0, 0, -40}, 8, kWhite);  // behind the camera
    Draw();
    EXPECT_THAT(Pixel({30, 60}), Is(kRed));
    EXPECT_THAT(Pixel({15, 45}), Is(kGreen));
    // The first two points would show the cubes in a picture mirrored across or upside down, and
    // the middle would show the white cube if things behind the camera were projected.
    for (const Vec2& sky : {Vec2(-30, 60), Vec2(30, -60), Vec2(0, 0)}) EXPECT_THAT(Pixel(sky), Is(kBlue));

    const int calls = graphics.DrawCalls();
    // Fifty more cubes with the same mesh and material must join an existing call; their tint and
    // place don't split it.
    for (int i = 0; i < 50; ++i) Cube({0, -6, i}, 1, kRed);
    Draw();
    EXPECT_EQ(graphics.DrawCalls(), calls);
}

TEST_F(PictureTest, ACanvasIsBlendedInOrderAndMasksItsModels) {
    Object& frame = Area(canvas, {0, 60}, {40, 40});
    frame.Add<Mask>();
    // The model is 100 pixels wide and the mask 40, so red may show only up to 20 from the frame's
    // middle.
    AddModel(frame, "Model", Meshes::SharpCube(), {.scale = Vec3(100)},
             MakeMaterial({.color = kRed, .unlit = true}));
    // The veil spans x from 0 to 60 and so covers just the right half of the frame. At (10, 60)
    // half green over red gives (0.5, 0.5, 0), while (-10, 60) stays pure red.
    Object& veil = Area(canvas, {30, 60}, {60, 20});
    veil.Add<Image>().color = kGreen;
    veil.Add<CanvasGroup>().alpha = 0.5f;
    Image& dial = Area(canvas, {0, -20}, {40, 40}).Add<Image>();
    dial.fill = Image::Fill::Radial;
    // A quarter of the dial shows its upper right part alone, which the three points around its
    // middle at (0, -20) tell apart from the others.
    dial.fillAmount = 0.25f;
    Label& label = Area(canvas, {0, -80}, {100, 80}).Add<Label>();
    label.text = "I";
    label.style.size = 70;
    Draw();

    EXPECT_THAT(Pixel({-10, 60}), Is(kRed));
    EXPECT_THAT(Pixel({-30, 60}), Is(kBlue));
    EXPECT_THAT(Pixel({10, 60}), Is({0.5f, 0.5f, 0}));
    EXPECT_THAT(Pixel({10, -10}), Is(kWhite));
    EXPECT_THAT(Pixel({10, -30}), Is(kBlue));
    EXPECT_THAT(Pixel({-10, -10}), Is(kBlue));
    EXPECT_THAT(Pixel({0, -80}), Is(kWhite));
    EXPECT_THAT(Pixel({20, -80}), Is(kBlue));
}

TEST_F(PictureTest, TextsAndShapesOnTheCanvasShareOneCallAsTheTextsChange) {
    std::vector<Label*> labels;
    for (int row = 0; row < 4; ++row) {
        Area(canvas, {-35, 90 - 60 * row}, {30, 30}).Add<Image>().color = kGreen;
        Label& label = Area(canvas, {25, 90 - 60 * row}, {70, 50}).Add<Label>();
        label.style.size = 40;
        labels.push_back(&label);
    }
    // Each frame brings new pictures and lets old ones go, so that the atlas fills up and starts afresh.
    for (int frame = 0; frame < 300; ++frame) {
        // The numbers run from 0 to 1199 without a repeat, so no frame can reuse a whole text of
        // an earlier one.
        for (std::size_t i = 0; i < labels.size(); ++i) labels[i]->text = fmt::format("{}", frame * 4 + i);
        Draw();
    }
    // A single narrow letter has a known place: white in the label's middle and sky 20 pixels to
    // the right. A wrong or stale picture from the atlas would show there.
    for (Label* label : labels) label->text = "I";
    Draw();
    EXPECT_EQ(graphics.DrawCalls(), 2);  // the sky, then the whole canvas
    for (int row = 0; row < 4; ++row) {
        EXPECT_THAT(Pixel({-35, 90 - 60 * row}), Is(kGreen)) << row;
        EXPECT_THAT(Pixel({25, 90 - 60 * row}), Is(kWhite)) << row;
        EXPECT_THAT(Pixel({45, 90 - 60 * row}), Is(kBlue)) << row;
    }

    labels[1]->style.size = 230;  // too tall to share, so drawn on its own, between the calls before and after it
    Draw();
    // The sky, the canvas before the tall label, the label itself and the canvas after it. The
    // green image of the next row checks that the last part is still drawn.
    EXPECT_EQ(graphics.DrawCalls(), 4);
    EXPECT_THAT(Pixel({25, 30}), Is(kWhite));
    EXPECT_THAT(Pixel({-35, -30}), Is(kGreen));
}

TEST_F(PictureTest, AMeshIsDrawnInItsSimplerFormOnceItIsSmallInTheWorldOrOnACanvas) {
    // Red in full, green in its simpler form below a radius of 30 pixels, and white in the simplest below 10.
    const MeshRef simplest = MeshBuilder().Box(kWhite, Vec3(1), {}, 0).Build();
    // Forms are built from the simplest up, as each finer one takes the next simpler as its
    // fallback, with the radius in pixels below which that one is used.
    const MeshRef simpler = MeshBuilder().Box(kGreen, Vec3(1), {}, 0).Build(simplest, 10);
    const MeshRef mesh = MeshBuilder().Box(kRed, Vec3(1), {}, 0).Build(simpler, 30);
    const MaterialRef unlit = MakeMaterial({.unlit = true});
    struct Case {
        Object& parent;
        Vec3 position;
        float size;  // in its parent's units: a tenth of a pixel in the world, a pixel on the canvas
        Color seen;
    };
    // A unit cube has a radius of about 0.87, so 30 pixels across give 26 and choose green, 10
    // give 8.7 and choose white, and 50 give 43 and keep red.
    for (const Case& c : {Case{world, {0, 6, 0}, 3, kGreen},
                          {world, {3, 0, 0}, 1, kWhite},
                          {world, {0, -6, 0}, 5, kRed},
                          Case{canvas, {0, 60, 0}, 30, kGreen},
                          {canvas, {0, -60, 0}, 50, kRed}}) {
        Object& model = AddModel(c.parent, "Model", mesh, {c.position, {}, Vec3(c.size)}, unlit);
        Draw();
        const float pixels = &c.parent == &world ? 10 : 1;
        EXPECT_THAT(Pixel(Vec2(c.position) * pixels), Is(c.seen)) << c.parent.Name() << " " << c.size;
        // The canvas cases use the same pixels as two of the world cases, so a model left visible
        // could answer for a later one.
        model.SetActive(false);
    }
}

/// A picture of one-pixel stripes, red and green, as a unit square in the world.
class Stripes final : public Renderer {
public:
    Stripes() {
        Bitmap stripes(64, 64);
        // The width is even, so odd and even pixels line up from row to row as upright stripes
        // instead of a chequerboard.
        for (std::size_t i = 0; i < stripes.pixels.size(); ++i) stripes.pixels[i] = i % 2 ? 0xffff0000 : 0xff00ff00;
        _picture = std::make_shared<const Bitmap>(std::move(stripes));
    }

    void Submit(DrawList& list) const override {
        list.AddPicture(_picture, {.unlit = true}, Owner().WorldMatrix(), kWhite);
    }

private:
    BitmapRef _picture;
};

TEST_F(PictureTest, APictureFarAwayShowsTheMeanOfItsColours) {
    // Eight stripes fall on one screen pixel. Reading a single one would give pure red or green;
    // the half-and-half colour needs a smaller, averaged picture.
    world.AddChild("Stripes").SetLocalScale(Vec3(0.8f)).Add<Stripes>();  // eight pixels across
    Draw();
    EXPECT_THAT(Pixel({0, 0}), Is({0.5f, 0.5f, 0}));
}

TEST(Bitmap, HalvedBlendsEachChannelAloneAndKeepsAnOddOneInPlace) {
    Bitmap even(2, 2);
    even.pixels = {0xff0000ffu, 0x01000001u, 0xff0000ffu, 0x01000001u};
    EXPECT_EQ(Halved(even).pixels,
              std::vector{0x80000080u});  // each byte rounded alone, with no carry into the next

    // The middles of the half's two pixels fall at 0.75 and 3.25 among the five, so that neither shifts.
    Bitmap odd(5, 1);
    // At 0.75 the first result takes a quarter of the black and three quarters of the red, so 255
    // becomes 191, or bf. The second, at 3.25, does the same with the blue and the last black; the
    // green in the middle reaches neither.
    odd.pixels = {0xff000000u, 0xffff0000u, 0xff00ff00u, 0xff0000ffu, 0xff000000u};
    const Bitmap half = Halved(odd);
    ASSERT_EQ(half.width, 2);
    EXPECT_EQ(half.pixels, (std::vector{0xffbf0000u, 0xff0000bfu}));
}

TEST(Camera, TheHorizonIsWhereAFarPointAtEyeLevelIsSeen) {
    TestEngine engine;
    Camera& camera = engine.AddRoot("Eye").Add<Camera>();
    camera.focalLength = 20;
    for (const float pitch : {-15.f, 0.f, 21.f, 50.f}) {
        // A yaw of 90 looks along +x, and pitch is applied before yaw, so it tilts the view
        // without rolling it. The point is at the camera's own height and so far off that it
        // stands for the horizon.
        camera.Owner().SetRotation(Euler(pitch, 90, 0));
        EXPECT_NEAR(camera.HorizonHeight(), camera.ToViewport(kRight * 1000.f).y, 1e-3f) << pitch;
    }
}

}  // namespace
}  // namespace bv
