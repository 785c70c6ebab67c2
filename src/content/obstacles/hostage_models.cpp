/*
 * Builds the hostage prefabs. Each public function starts from the common body that Cub gives,
 * adds the parts that mark its animal or machine, and keeps the finished mesh in a static, so that
 * later calls share it. HostageOf then wraps the mesh in a prefab whose animator frets until the
 * HostageRelease integer picks one of two celebrations. The faces look along +z, so added features
 * must stand out further that way than the head's front, at about z = 2.6.
 */
#include "content/obstacles/hostage_models.h"

#include "content/obstacles/props.h"
#include "gameplay/obstacles/hostages.h"

namespace bv {
namespace {

using namespace palette;

constexpr Color kCream = Rgb(0xfff4e0);

/// What they all share: a small body, a large head at y = 5.4, and big eyes that look along +z.
MeshBuilder Cub(Color fur, Color belly, Color feet) {
    // Comes back as an unfinished builder, so that the caller can add its own parts before Build.
    // The body spans y 0 to 4.2 and the head about 3 to 7.8; they overlap, and no neck is needed.
    MeshBuilder cub;
    cub.Sphere(fur, 2.1f, {{0, 2.1f, 0}})
        .Sphere(belly, 1.5f, {{0, 2, 0.85f}})
        .Sphere(fur, 2.6f, {{0, 5.4f, 0}, {}, {1.1f, 0.92f, 1}})
        .Sides(8)
        .Mirrored([=](MeshBuilder& side) {
            // The white glint ends at z = 2.74 and the eye at 2.61, so it stays visible on the
            // dark.
            side.Sphere(feet, 0.9f, {{1.1f, 0.45f, 0.9f}, {}, {1, 0.55f, 1.4f}})
                .Capsule(fur, 0.55f, 2.3f, {{2.3f, 3, 0.5f}, {0, 0, -55}})
                .Sphere(kDark, 0.52f, {{1.05f, 5.8f, 2.25f}, {}, {1, 1.25f, 0.7f}})
                .Sphere(kWhite, 0.19f, {{1.15f, 6.1f, 2.55f}})
                .Sphere(kPink.Lighter(0.25f), 0.5f, {{1.85f, 4.9f, 1.8f}, {}, {1, 0.7f, 0.6f}});
        });
    return cub;
}

Prefab HostageOf(std::string name, const MeshRef& mesh) {
    // The mesh reference is captured by value, because the prefab may be used after this function
    // has returned. The animations move the Model child only; the hostage itself, with its script
    // and confetti, stays where it was placed.
    return {std::move(name), [mesh](Object& hostage) {
                Object& model = AddProp(hostage, "Model", mesh);
                AddParticles(hostage, "Confetti", effects::Confetti(), kUp * 4.f);
                hostage.Add<HostageMono>();
                Animator& animator = hostage.Add<Animator>();
                // The last key repeats the first, so the loop has no jump. The other loops below
                // begin and end in the same pose too.
                animator.AddState("Fret")
                    .Rotation(model, {{0, {0, -14, 5}}, {0.6f, {0, 14, -5}}, {1.2f, {0, -14, 5}}})
                    .Loop();
                animator.OnInt(HostageMono::HostageRelease, 0, "Hop")
                    .AddState("Hop")
                    .Position(model, {{0, {}}, {0.25f, kUp * 3.5f, Ease::Out}, {0.5f, {}, Ease::In}})
                    .Rotation(model, {{0, {}}, {0.25f, {-12, 0, 0}}, {0.5f, {}}})
                    .Loop();
                // A full turn of 360 degrees ends in the pose it began with. The keys stop at 0.8,
                // and Lasting(1) adds a rest of 0.2 seconds before the next leap.
                animator.OnInt(HostageMono::HostageRelease, 1, "Twirl")
                    .AddState("Twirl")
                    .Position(model, {{0, {}}, {0.4f, kUp * 6.f, Ease::Out}, {0.8f, {}, Ease::In}})
                    .Rotation(model, {{0, {}}, {0.8f, {0, 360, 0}}})
                    .Lasting(1)
                    .Loop();
                // Both 0 and 1 start a celebration, so the integer needs a value that matches
                // neither, or the hostage would not keep fretting.
                animator.SetInteger(HostageMono::HostageRelease, -1);
            }};
}

}  // namespace

Prefab hostages::Bunny() {
    static const MeshRef mesh = Cub(kWhite, kPink.Lighter(0.7f), kWhite)
                                    .Sphere(kPink, 0.35f, {{0, 5.1f, 2.6f}})
                                    .Mirrored([](MeshBuilder& side) {
                                        // The pink inner ear is thinner than the white one but set
                                        // 0.3 forward: it ends at z = 0.57 against 0.48, and shows
                                        // as a strip on the front.
                                        side.Capsule(kWhite, 0.8f, 4.2f, {{1.3f, 9, 0}, {0, 0, -10}, {1, 1, 0.6f}})
                                            .Capsule(kPink, 0.45f, 3, {{1.3f, 9, 0.3f}, {0, 0, -10}, {1, 1, 0.6f}});
                                    })
                                    .Build();
    return HostageOf("Bunny", mesh);
}

Prefab hostages::Fox() {
    // The snout narrows to z = 3.4, where the nose covers its end. The tail and its pale tip are
    // outside Mirrored, since there is only one, which leans out to +x to be seen from the front.
    static const MeshRef mesh = Cub(kOrange, kCream, kBrown)
                                    .Rod(kCream, {0, 4.8f, 1.8f}, {0, 4.9f, 3.4f}, 1.2f, 0.3f)
                                    .Sphere(kDark, 0.36f, {{0, 5, 3.4f}})
                                    .Capsule(kOrange, 1.1f, 4, {{2.4f, 2, -1.8f}, {0, 0, -40}})
                                    .Sphere(kCream, 1, {{3.5f, 3.4f, -1.8f}})
                                    .Mirrored([](MeshBuilder& side) {
                                        side.Rod(kOrange, {1.5f, 6.8f, 0}, {2.8f, 10.2f, 0}, 1.3f, 0.05f)
                                            .Rod(kCream, {1.6f, 7.2f, 0.6f}, {2.6f, 9.5f, 0.3f}, 0.75f, 0.05f);
                                    })
                                    .Build();
    return HostageOf("Fox", mesh);
}

Prefab hostages::Penguin() {
    // The two white spheres break through the blue head by less than 0.1, which leaves a flat face
    // patch. Their fronts, at z = 2.55, must stay behind the eyes' at 2.61.
    static const MeshRef mesh = Cub(Rgb(0x4a62b8), kWhite, kOrange)
                                    .Mirrored([](MeshBuilder& side) {
                                        side.Sphere(kWhite, 1.5f, {{0.85f, 5.4f, 1.05f}});
                                    })
                                    .Rod(kOrange, {0, 5, 2.2f}, {0, 4.9f, 3.6f}, 0.65f, 0.05f)
                                    .Torus(kRed, 1.8f, 0.55f, {{0, 3.4f, 0}})
                                    .Dome(kRed, 1.9f, {{0, 7.1f, 0}})
                                    .Sphere(kWhite, 0.7f, {{0, 9.3f, 0}})
                                    .Build();
    return HostageOf("Penguin", mesh);
}

Prefab hostages::Robot() {
    // A box is laid over the round head. The yellow cylinder runs along x and is 6.8 long against
    // the box's 5.6, so 0.6 sticks out on each side as an ear.
    static const MeshRef mesh = Cub(kTeal, kYellow, kIron)
                                    .Box(kTeal, {5.6f, 4.6f, 4.2f}, {{0, 5.6f, 0}}, 0.7f)
                                    .Box(kWhite, {4.4f, 3, 0.6f}, {{0, 5.5f, 2.05f}})
                                    .Box(kDark, {1.2f, 0.3f, 0.3f}, {{0, 4.7f, 2.6f}})
                                    .Cylinder(kYellow, 1, 6.8f, {{0, 5.6f, 0}, {0, 0, 90}})
                                    .Rod(kIron, {0, 7.5f, 0}, {0, 9.5f, 0}, 0.18f)
                                    .Sphere(kPink, 0.65f, {{0, 9.7f, 0}})
                                    .Build();
    return HostageOf("Robot", mesh);
}

Prefab hostages::Dragon() {
    static const MeshRef mesh =
        Cub(kGreen, kYellow, kGreen)
            .Sphere(kGreen.Lighter(0.4f), 1.3f, {{0, 4.6f, 2.1f}, {}, {1.15f, 0.7f, 1}})
            .Rod(kGreen, {0, 1, -1}, {3, 1.6f, -3.2f}, 1.1f, 0.1f)
            .Mirrored([](MeshBuilder& side) {
                // Per side a horn, a nostril and a wing. The wing is a flat outline in x and y,
                // 0.3 thick, and is moved to z = -1.6 to come out of the back.
                side.Rod(kCream, {1.3f, 7.2f, 0}, {1.9f, 9.3f, -0.4f}, 0.6f, 0.05f)
                    .Sphere(kDark, 0.15f, {{0.45f, 4.9f, 3.25f}})
                    .Extrude(kOrange, {{1, 3}, {4.4f, 6.6f}, {4.6f, 3.6f}, {3.4f, 3.8f}, {2.8f, 2.4f}}, 0.3f,
                             {{0, 0, -1.6f}});
            })
            .Build();
    return HostageOf("Dragon", mesh);
}

}  // namespace bv
