#include "content/finishes/aimed_finishes.h"

#include "content/ui/aim_widgets.h"
#include "engine/animation/animator.h"
#include "gameplay/finishes/simple_finish.h"
#include "gameplay/finishes/takeover.h"
#include "gameplay/finishes/throwing_finish.h"
#include "gameplay/sound/sound_controller.h"

namespace bv::aimed {
namespace {

using namespace palette;

constexpr float kApproach = 34, kPillarHeight = 130, kLastBlock = 170;

void AddSignpost(Object& parent, const Vec3& position, int reward, Color color, float yaw) {
    static const MeshRef post = MeshBuilder().Sides(8).Cylinder(kWhite, 0.4f, 12, {{0, 2, 0}}).Build();
    AddModel(parent, "Signpost", post, {position});
    AddBadge(parent, reward, color, {position + kUp * 12.f, {20, yaw, 0}, Vec3(1.2f)});
}

}  // namespace

Object& AddApproach(Block& block) {
    AddFinishLine(block.Ground(kApproach));
    // It keeps off the plane of the hero's rays, which would take it for a ceiling or for no floor.
    return AddTrigger(block.Root(), "Gate", "Finish", block.End() + Vec3(50, 60, 4), {100, 200, 7.9f});
}

Object& AddPlinth(Block& block, float length, Color color) {
    const Vec3 size(length, kPillarHeight, kRoadWidth);
    Object& plinth = AddSolid(block.Root(), "Plinth", "Ground", block.End() + Vec3(length, -size.y, 0) / 2.f, size, kDark.Lighter(0.35f));
    plinth.Get<MeshRenderer>()->mesh = Meshes::SharpCube();
    plinth.Get<MeshRenderer>()->tint = kDark.Lighter(0.45f);
    plinth.SetLocalScale(size).Get<BoxCollider>()->SetSize(Vec3(1));
    AddModel(block.Root(), "Deck", Meshes::SharpCube(), {block.End() + Vec3(length / 2, -0.95f, 0), {}, {length + 0.4f, 2, kRoadWidth + 1}},
             MakeMaterial({.color = color, .receivesShadows = true}));
    block.Gap(length);
    return plinth;
}

FinishView& AddView(Object& owner, const Vec3& position, const Vec3& turn) {
    FinishView& view = owner.Add<FinishView>();
    view.position = position;
    view.turn = turn;
    return view;
}

Object& AddBadge(Object& parent, int reward, Color color, const At& at) {
    static const MeshRef rim = MeshBuilder().Sides(20).Cylinder(kWhite, 4.5f, 0.6f, {{}, {90, 0, 0}}).Build();
    Object& badge = AddModel(parent, "Badge", rim, at, MakeMaterial({.unlit = true}));
    AddModel(badge, "Face", rim, {{0, 0, -0.15f}, {}, {0.88f, 0.88f, 1}}, MakeMaterial({.color = color, .unlit = true}));
    TextMesh& text = badge.AddChild("Reward", {0, 0, -0.7f}).Add<TextMesh>();
    text.text = RewardText(reward, false);
    text.style = {.size = 4.2f, .outline = 0.4f, .outlineColor = color.Darker(0.6f)};
    text.maxWidth = 8;
    return badge;
}

ThrowingForceFinish& AddLane(Block& block, float blockLength, const std::vector<int>& rewards, float signYaw) {
    Object& lane = block.Root().AddChild("Lane");
    auto& timer = lane.Add<ThrowingForceFinish>();
    const auto showPrize = AddPrizeBanner();
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        const Color color = ScoreColor(i / (rewards.size() - 1.f));
        AddSignpost(lane, block.End() + Vec3(blockLength / 2, 0, 8.4f), rewards[i], color, signYaw);
        for (float left = i + 1 < rewards.size() ? blockLength : kLastBlock; left > 0; left -= blockLength) {
            SimpleFinish& finish = AddScoreBlock(lane, block.End(), {blockLength, kPillarHeight}, {rewards[i]}, color);
            // A blade may stick anywhere, so there is no seam between two of them.
            BoxCollider& landing = *finish.Owner().Get<BoxCollider>();
            landing.SetSize({1, landing.Size().y, 1});
            finish._allowStickCollision = true;
            finish._rewardTimer = 1.4f;
            finish._finishEvent.Add(timer, &ThrowingForceFinish::SetFinished, true);
            finish._finishEvent.Add(EndFlight);
            finish._finishEvent.Add([showPrize, reward = rewards[i]] { showPrize(reward); });
            timer._simpleFinishes.emplace_back(finish);
            block.Gap(blockLength);
        }
    }
    return timer;
}

Action Sounding(AudioClip clip) {
    return [clip] { SoundController::Instance->PlayEffect(clip); };
}

}  // namespace bv::aimed
