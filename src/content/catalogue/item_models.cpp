/*
 * Fits any mesh to a common display size and models the two crystal prizes. The prize meshes are
 * built on the first call and shared from then on.
 */
#include "content/catalogue/item_models.h"

#include "content/models/wardrobe/figure.h"
#include "engine/render/renderer.h"

namespace bv {
namespace {

using namespace figure;

constexpr Color kCrystal = Rgb(0xa81fe8);

void AddCrystal(MeshBuilder& m, const Vec3& place, float radius, float lean) {
    // Built on its own and merged afterwards, so the fade is measured from the gem's own middle,
    // before it is moved and leaned.
    const MeshRef gem =
        MeshBuilder().Gem(kCrystal, radius, radius * 1.6f).Fade(Rgb(0xffa6ff), -radius * 0.2f, radius).Build();
    m.Add(*gem, {place, {4, 0, lean}});
}

}  // namespace

// Measures the mesh as posed, since turning changes its bounds. A cube of side 2, unturned, has
// its corners 1.73 from the centre and gets the scale 0.29. The mesh needs at least two distinct
// points, or the radius is zero.
Object& AddFittedModel(Object& parent, const MeshRef& mesh, const Quat& pose) {
    Vec3 min(INFINITY), max(-INFINITY);
    for (const Vertex& vertex : mesh->vertices) {
        min = glm::min(min, pose * vertex.position);
        max = glm::max(max, pose * vertex.position);
    }
    const Vec3 centre = (min + max) * 0.5f;
    float radius = 0;
    for (const Vertex& vertex : mesh->vertices) radius = std::max(radius, Distance(pose * vertex.position, centre));
    const float scale = 0.5f / radius;
    // The centre was measured after the turn but before scaling, so it is scaled here and not
    // turned again.
    return AddModel(parent, "Model", mesh, {-centre * scale, {}, Vec3(scale)}).SetLocalRotation(pose);
}

const MeshRef& CrystalPile() {
    static const MeshRef mesh = [] {
        MeshBuilder m;
        AddCrystal(m, {0, 0.35f, 0}, 1.15f, 0);
        AddCrystal(m, {-1.05f, -0.35f, -0.7f}, 0.7f, 24);
        AddCrystal(m, {1.05f, -0.35f, -0.7f}, 0.7f, -24);
        return m.Build();
    }();
    return mesh;
}

const MeshRef& CrystalChest() {
    static const MeshRef mesh = [] {
        MeshBuilder m;
        const At lid{{0, 1.4f, 1.3f}, {18, 0, 0}};
        m.Box(kCocoa, {3.2f, 1.5f, 2}).Box(kGilt, {3.4f, 0.3f, 2.2f}, {{0, 0.65f, 0}});
        m.Box(kGilt, {3.4f, 1.9f, 0.4f}, lid).Box(kLeather, {2.9f, 1.45f, 0.5f}, lid);
        for (const float x : {-1.15f, 1.15f}) m.Box(kGilt, {0.36f, 1.56f, 2.12f}, {{x, 0, 0}});
        m.Box(kGilt, {0.6f, 0.7f, 0.2f}, {{0, 0.3f, -1.08f}}).Box(kInk, {0.14f, 0.3f, 0.1f}, {{0, 0.25f, -1.16f}});
        AddCrystal(m, {0, 1.5f, 0.1f}, 0.85f, 0);
        for (const float side : {-1.f, 1.f}) {
            // The factor side mirrors the pair: the left gem leans by 25 and the right by -25,
            // both outwards.
            AddCrystal(m, {side, 1.15f, 0}, 0.6f, side * -25);
            AddCrystal(m, {side * 0.45f, 0.95f, -0.6f}, 0.45f, side * -45);
        }
        return m.Build();
    }();
    return mesh;
}

}  // namespace bv
