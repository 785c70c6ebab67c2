#include "content/finishes/score_blocks.h"

#include "content/worlds/viaduct.h"
#include "engine/animation/animator.h"
#include "gameplay/finishes/simple_finish.h"
#include "gameplay/finishes/takeover.h"
#include "gameplay/player/control.h"

namespace bv {
namespace {

using namespace palette;

constexpr float kRunUp = 34;
constexpr float kBackstop = 60;  // longer than any blade or spin can overshoot by

const MeshRef& FinishLineMesh() {
    static const MeshRef mesh = [] {
        MeshBuilder line;
        const auto shade = [](int a, int b) { return (a + b) % 2 ? kWhite : kDark; };
        for (int i = 0; i < 16; ++i)
            line.Box(shade(i / 8, i), {2, 0.2f, 2}, {{-1 - i / 8 * 2, 0.02f, i % 8 * 2 - 7}}, 0);
        line.Cylinder(kWhite, 0.45f, 26, {{-2, 11, 9}}).Sphere(kGold, 0.9f, {{-2, 24.5f, 9}});
        for (int i = 0; i < 15; ++i) {
            line.Box(shade(i / 5, i % 5), {0.3f, 2, 2},
                     {{-2 + Sin(i % 5 * 80.f) * 0.3f, 22.4f - i / 5 * 2, 10.4f + i % 5 * 2}}, 0);
        }
        return line.Build();
    }();
    return mesh;
}

/// Undoes the block's scale for what sits on it, also while that changes.
void KeepTrueSize(Object& fitting) {
    const auto fit = [fitting = Ref(fitting)](float) {
        fitting->SetLocalScale(1.f / fitting->Parent()->WorldScale());
    };
    fit(0);
    fitting.Add<Animator>().AddState("Fit").Drive({{1, 0}}, fit).Loop();
}

void Celebrate(SimpleFinish& finish, Object& fitting) {
    finish._flicker = false;
    finish._finishEventTimer = 0;
    finish._rewardTimer = 0.9f;
    finish._finishEvent.Add(AddParticles(fitting, "Confetti", effects::Confetti()), &ParticleSystem::Play);
}

/// In play the camera looks past the hero to the landings ahead. Once he is on a row it comes round to him, from
/// higher and more from the side, so that no neighbouring block, however tall it grows, stands between them, and
/// the numbers still read from below.
FinishView& AddRowView(Object& row) {
    constexpr float kDistance = 70, kPitch = 42, kYaw = 45;
    FinishView& view = row.Add<FinishView>();
    view.position = Euler(kPitch, kYaw, 0) * kForward * -kDistance;
    view.turn = {kPitch, kYaw, 0};
    return view;
}

/// He stays on the block that he has landed on, also while it grows or slides under him.
void HoldHeroOn(SimpleFinish& finish, FinishView& view) {
    finish._finishEvent.Add([top = Ref(*finish.Owner().Parent()->FindChild("Top"))] {
        Control& hero = *Control::Instance;
        if (hero.Owner().IsWithin(*hero.StickParent)) hero.HandOver();
        hero.Owner().SetParent(top);
    });
    finish._finishEvent.Add(view, &FinishView::Take);
}

/// Where the camera stops, and a last wide block for a hero who overshoots.
void CloseRow(Block& block, Score score) {
    block.Root().AddChild("CameraLimit", block.End() + kRight * 10.f).SetTag("CameraTarget");
    HoldHeroOn(AddScoreBlock(block.Root(), block.End(), {kBackstop, kPillarHeight}, score, ScoreColor(0)),
               *block.Root().FindChild("ScoreRow")->Get<FinishView>());
    block.Gap(kBackstop);
}

}  // namespace

Color ScoreColor(float share) {
    static const Keys<Color> ramp{{0, kBlue}, {0.25f, kTeal}, {0.5f, kGreen}, {0.75f, kYellow}, {1, kPink}};
    return ramp.At(share);
}

SimpleFinish& AddScoreBlock(Object& parent, const Vec3& position, const Vec2& size, Score score, Color color) {
    static const MeshRef pillar =
        MeshBuilder().Box(kWhite, Vec3(1), {{0.5f, -0.5f, 0}}, 0).Fade(Rgb(0x8f8fc4), 0, -1).Build();
    Object& block = parent.AddChild("ScoreBlock", position).SetLocalScale({size, kRoadWidth});
    const MaterialRef paint = MakeMaterial({.color = color, .receivesShadows = true});
    Object& look =
        size.y < kPillarHeight ? AddModel(block, "Slab", pillar, {}, paint) : AddPillar(block, pillar, {}, paint);
    block.SetTag("FinishGround").Add<BoxCollider>().SetCentre({0.5f, -0.5f, 0});

    Object& fitting = block.AddChild("Top", {0.5f, 0, 0});
    KeepTrueSize(fitting);
    TextMesh& text = fitting.AddChild("Reward", {0, 0.1f, 0})
                         .SetLocalRotation(Euler(90, 90, 0))
                         .SetLocalScale({1, 1.45f, 1})
                         .Add<TextMesh>();
    text.style = {.size = 7, .outline = 0.5f, .outlineColor = color.Darker(0.55f)};
    text.maxWidth = kRoadWidth - 2;

    // The trigger is a little narrower than the block, so that the hero's middle decides between two neighbours.
    Object& landing = AddTrigger(block, "Landing", "Finish", {0.5f, 0, 0}, {1 - 2 / size.x, 0.6f / size.y, 1});
    SimpleFinish& finish = landing.Add<SimpleFinish>();
    finish._reward = score.reward;
    finish._multiplication = score.multiplies;
    finish._textMesh = text;
    finish._finishBlock = {look};
    Celebrate(finish, fitting);
    return finish;
}

std::vector<Ref<SimpleFinish>> AddScoreRow(Block& block, float blockLength, const std::vector<Score>& scores) {
    const auto [least, most] = std::ranges::minmax(scores, {}, &Score::reward);
    Object& row = block.Root().AddChild("ScoreRow", block.End());
    FinishView& view = AddRowView(row);
    std::vector<Ref<SimpleFinish>> finishes;
    for (const Score& score : scores) {
        const Color color = ScoreColor(InverseLerp(least.reward, most.reward, score.reward));
        finishes.emplace_back(AddScoreBlock(row, kRight * (blockLength * finishes.size()),
                                            {blockLength, kPillarHeight}, score, color));
        HoldHeroOn(*finishes.back(), view);
        block.Gap(blockLength);
    }
    return finishes;
}

void AddFinishLine(Block& block) {
    AddModel(block.Root(), "FinishLine", FinishLineMesh(), {block.End()});
}

void PlainFinish(Block& block) {
    AddFinishLine(block.Ground(kRunUp));
    AddScoreRow(block, 12, {{50}, {70}, {100}, {150}, {80}});
    CloseRow(block, {50});
}

void MultiplyingFinish(Block& block) {
    AddFinishLine(block.Ground(kRunUp));
    block.CrystalArc({.pivot = 24, .radius = 52});
    for (const auto& finish : AddScoreRow(block, 12, {{2, true}, {3, true}, {4, true}, {6, true}, {3, true}})) {
        finish->_flicker = true;
        finish->_rewardTimer = 0;
    }
    CloseRow(block, {2, true});
}

void ScalingRowFinish(Block& block) {
    AddFinishLine(block.Ground(kRunUp));
    auto& scaling = block.Root().Add<ScalingFinish>();
    for (const auto& finish : AddScoreRow(block, 14, {{60}, {100}, {160}, {80}}))
        scaling._blocks.push_back(finish->Owner().Parent());
    scaling._maxFinishLength = 56;
    scaling._minBlockLength = 10;
    scaling._maxBlockLength = 20;
    CloseRow(block, {50});
}

void GrowingRowFinish(Block& block) {
    AddFinishLine(block.Ground(kRunUp));
    auto& growing = block.Root().Add<GrowingFinish>();
    for (const auto& finish : AddScoreRow(block, 13, {{60}, {90}, {160}, {110}})) {
        // A pillar grows from its foot.
        Object& pillar = *finish->Owner().Parent();
        Object& foot = pillar.Parent()->AddChild("Foot", pillar.LocalPosition() - kUp * kPillarHeight);
        pillar.SetParent(foot.SetLocalScale({1, kPillarHeight, 1}));
        growing._blocks.emplace_back(foot);
    }
    growing._minBlockLong = kPillarHeight - 5;
    growing._maxBlockLong = kPillarHeight + 7;
    CloseRow(block, {50});
}

}  // namespace bv
