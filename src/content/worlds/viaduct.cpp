#include "content/worlds/viaduct.h"

#include "content/worlds/scenery.h"
#include "engine/render/draw_list.h"

// A bay is modelled this long and one wide, with half a pier at each end, and is stretched to fit.
namespace bv {
namespace {

constexpr float kBay = 36, kHalfPier = 3.2f, kWallWidth = 0.8f;
constexpr float kTop = -1.2f, kCrown = -7.5f, kSpring = -21;  // heights: just inside the road, and of the arch
constexpr float kShortestBay = 1;

constexpr Color Tone(float brightness) {
    return {brightness, brightness, brightness};
}

/// From the far pier over to the near one.
std::vector<Vec2> Arch(float margin) {
    std::vector<Vec2> points;
    for (float angle = 0; angle <= 180; angle += 18) {
        points.emplace_back(kBay / 2 + Cos(angle) * (kBay / 2 - kHalfPier + margin),
                            kSpring + Sin(angle) * (kCrown - kSpring + margin));
    }
    return points;
}

/// The light falls alike on the side and on the ends, so the ends and the vault get their shade painted on.
MeshRef Shaded(const MeshBuilder& builder) {
    Mesh mesh = *builder.Build();
    for (Vertex& vertex : mesh.vertices) {
        if (std::abs(vertex.normal.z) < 0.5f && vertex.normal.y < 0.9f)
            vertex.color = vertex.color * Color{0.84f, 0.83f, 0.9f};
    }
    return MeshBuilder().Add(mesh).Build();
}

MeshBuilder& OnBothPiers(MeshBuilder& builder, Color color, float bottom, float top, float margin) {
    for (const float x : {kHalfPier / 2, kBay - kHalfPier / 2}) {
        builder.Box(color, {kHalfPier + margin * 2, top - bottom, kWallWidth + margin / 8},
                    {{x, (top + bottom) / 2, 0}}, 0);
    }
    return builder;
}

const MeshRef& Span() {
    static const MeshRef mesh = [] {
        std::vector<Vec2> wall = Arch(1.7f), rim = Arch(0);
        rim.insert(rim.end(), wall.rbegin(), wall.rend());
        wall.insert(wall.end(), {{0, kSpring}, {0, kTop}, {kBay, kTop}, {kBay, kSpring}});
        MeshBuilder span;
        span.Extrude(Tone(1.1f), wall, kWallWidth).Extrude(Tone(1.2f), rim, kWallWidth + 0.03f);
        span.Box(Tone(0.94f), {kBay + 0.04f, 1.7f, 0.92f}, {{kBay / 2, kTop - 0.85f, 0}}, 0);
        return Shaded(OnBothPiers(span, Tone(1.2f), kSpring - 1.8f, kSpring, 0.55f));
    }();
    return mesh;
}

/// One high, and paler toward the floor.
const MeshRef& Piers() {
    static const MeshRef mesh = [] {
        MeshBuilder piers;
        return Shaded(OnBothPiers(piers, Tone(1.06f), 0, 1, 0).Fade({1.12f, 1.16f, 1.24f}, 1, 0));
    }();
    return mesh;
}

const MeshRef& Footings() {
    static const MeshRef mesh = [] {
        MeshBuilder footings;
        return Shaded(OnBothPiers(footings, Tone(1.1f), 0, 3.5f, 1.4f));
    }();
    return mesh;
}

/// The floor is only painted on the sky, so it would hide nothing that went on below it.
class DownToFloor final : public Component {
    void OnAnimate() override {
        const float height = std::max(Owner().Position().y - kFloorHeight, 1.f);
        const float scale = height / Owner().Parent()->WorldScale().y;
        if (scale != Owner().LocalScale().y) Owner().SetLocalScale({1, scale, 1});
    }
};

}  // namespace

Object& AddPillar(Object& parent, MeshRef mesh, const Vec3& top, MaterialRef material) {
    Object& pillar = AddModel(parent, "Pillar", std::move(mesh), {top}, std::move(material));
    pillar.Add<DownToFloor>();
    return pillar;
}

void Viaduct::Submit(DrawList& list) const {
    const Vec3 start = Owner().Position(), size = Owner().WorldScale();
    if (size.x < kShortestBay) return;
    const int bays = std::max(1, static_cast<int>(std::round(size.x / kBay)));
    const float length = size.x / bays, pierHeight = start.y + kSpring - kFloorHeight;
    for (int bay = 0; bay < bays; ++bay) {
        const auto add = [&](const MeshRef& mesh, float y, float height) {
            list.Add(mesh, *_stone,
                     Compose({start.x + bay * length, y, start.z}, {}, {length / kBay, height, size.z}), tint);
        };
        add(Span(), start.y, 1);
        if (pierHeight <= 0) continue;
        add(Piers(), kFloorHeight, pierHeight);
        add(Footings(), kFloorHeight, 1);
    }
}

}  // namespace bv
