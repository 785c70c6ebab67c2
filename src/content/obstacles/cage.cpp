/*
 * Puts a hostage on a tray under a cage of bars and lets a fuse open it. The fuse is given the
 * cage and the name "Open", which is also the triggered state of the cage's animator. That clip
 * plays the sounds, tells the cage's event component when the opening starts and finishes, and
 * flings the bars away while the tray stays.
 */
#include "content/obstacles/props.h"
#include "engine/scene/find.h"
#include "gameplay/obstacles/hostages.h"
#include "gameplay/sound/indexed_sounds.h"
#include "gameplay/sound/sound_controller.h"

namespace bv {

using namespace palette;

void AddCage(Block& block, float x) {
    constexpr float kRadius = 6, kHeight = 13;
    constexpr Vec3 kPlace{0, 0, 15};
    static const MeshRef tray =
        MeshBuilder().Sides(16).Cylinder(kIron, kRadius + 0.6f, 0.8f, {{0, 0.4f, 0}}).Build();
    static const MeshRef barsMesh =
        MeshBuilder()
            .Sides(5)
            .Around(9,
                    [](MeshBuilder& bar) {
                        bar.Rod(kIron, {kRadius, 0, 0}, {kRadius, kHeight, 0}, 0.24f)
                            .Rod(kIron, {kRadius, kHeight, 0}, {0, kHeight + 4, 0}, 0.24f);
                    })
            .Sides(16)
            .Torus(kGold, kRadius, 0.45f, {{0, 1, 0}})
            .Torus(kGold, kRadius, 0.45f, {{0, kHeight, 0}})
            .Torus(kGold, 1.2f, 0.35f, {{0, kHeight + 5, 0}, {90, kTowardCamera, 0}})
            .Build();
    Object& cage = AddStage(block, x + kShowAhead, 16, 14).SetName("Cage");
    auto& events = cage.Add<CageAnimationEventMono>();
    AddProp(cage, "Tray", tray, {kPlace});
    Object& bars = AddProp(cage, "Bars", barsMesh, {kPlace});
    // The tray is 0.8 thick with its centre at 0.4, so raising the spot by 0.8 puts it on the
    // tray's top.
    Object& spot =
        cage.AddChild("HostageSpot", kPlace + kUp * 0.8f).SetLocalRotation(Euler(0, kTowardCamera - 15, 0));
    spot.SetLocalScale(1.15f).Add<HostageCreator>();

    AddFuse(block, x, {".www.", ".w.w.", "yyyyy", "yykyy", "yyyyy"}, cage, "Open", kPlace + Vec3(-4, 1, -4));
    // The bars shrink to nothing by 0.8 and are switched off at that same moment, so they don't
    // vanish at a visible size. The animator is on the cage, so switching off the bars doesn't
    // stop it.
    cage.Add<Animator>()
        .AddTriggeredState("Open")
        .Call(
            0,
            [] {
                FindOnTagged<HostagesSoundController>("SoundController")->PlaySound(HostageSound::CageOpened, 0.5f);
            })
        .Call(0.15f, events, &CageAnimationEventMono::StartAnimation)
        .Offset(bars, {{0, {}}, {0.7f, {4, 26, 8}, Ease::Out}})
        .Rotation(bars, {{0.15f, {}}, {0.8f, {40, 180, 0}}})
        .Scale(bars, {{0.5f, 1}, {0.8f, 0}})
        .Call(0.45f, events, &CageAnimationEventMono::FinishAnimation)
        .Call(0.8f, [] { SoundController::Instance->HostageSound(); })
        .Active(bars, 0.8f, false);
}

}  // namespace bv
