/*
 * Supplies the parts that the aimed finishes share: the approach, raised slabs, badges and lanes
 * of score blocks. The builders of ground place their parts at the block's end and then move that
 * end on, so the order of calls is the order along the track. In a lane, the score blocks all
 * report to one ThrowingForceFinish and one prize banner.
 */
#include "content/finishes/aimed_finishes.h"

#include "content/ui/aim_widgets.h"
#include "content/worlds/viaduct.h"
#include "engine/animation/animator.h"
#include "gameplay/finishes/simple_finish.h"
#include "gameplay/finishes/takeover.h"
#include "gameplay/finishes/throwing_finish.h"
#include "gameplay/sound/sound_controller.h"

namespace bv::aimed {
namespace {

using namespace palette;

constexpr float kApproach = 34, kLastBlock = 170, kSlab = 4;

/// Holds up a slab that long, and goes on to its end.
void AddPiers(Block& block, float length) {
    static const MeshRef capital = MeshBuilder().Box(kWhite, {9, 2.4f, 14}, {{0, -1.2f, 0}}).Build();
    // Drawn one unit deep, from 0 down to -1, with a wider foot in the lowest 0.06 of it.
    static const MeshRef shaft = MeshBuilder()
                                     .Box(kWhite, {6, 1, 11}, {{0, -0.5f, 0}}, 0)
                                     .Box(kWhite, {9, 0.06f, 14}, {{0, -0.97f, 0}}, 0)
                                     .Fade(Rgb(0xd2cbec), 0, -1)
                                     .Build();
    const MaterialRef stone = MakeMaterial({.color = Rgb(0xece4fa)});
    // Piers stand in the middle of equal shares of at most 40. A length of 100 gives three, at
    // about 17, 50 and 83.
    const float count = std::ceil(length / 40);
    for (float i = 0.5f; i < count; ++i) {
        Object& pier =
            AddModel(block.Root(), "Pier", capital, {block.End() + Vec3(length * i / count, -kSlab, 0)}, stone);
        AddPillar(pier, shaft, -kUp, stone);
    }
    // Comes last, because the piers are placed from the old end.
    block.Gap(length);
}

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
    const Vec3 size(length, kSlab, kRoadWidth);
    // Halving the vector gives the centre of the slab, so its top is level with the block's end: a
    // length of 50 puts it 25 along and 2 down.
    Object& plinth =
        AddSolid(block.Root(), "Plinth", "Ground", block.End() + Vec3(length, -kSlab, 0) / 2.f, size, color);
    plinth.Get<MeshRenderer>()->material = MakeMaterial({.receivesShadows = true});
    // This also moves the block's end past the plinth, so a caller must not add the gap again.
    AddPiers(block, length);
    return plinth;
}

SimpleFinish& AddTerrace(Block& block, float length, int reward) {
    SimpleFinish& finish = AddScoreBlock(block.Root(), block.End(), {length, kSlab}, {reward}, ScoreColor(0));
    AddPiers(block, length);
    return finish;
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
    // The face is the rim's mesh again, narrower and a little nearer to -z, which leaves a white
    // edge showing. The text lies further forward still.
    AddModel(badge, "Face", rim, {{0, 0, -0.15f}, {}, {0.88f, 0.88f, 1}},
             MakeMaterial({.color = color, .unlit = true}));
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
        // Runs from 0 for the first reward to 1 for the last. There must be at least two rewards,
        // as a single one would divide zero by zero.
        const Color color = ScoreColor(i / (rewards.size() - 1.f));
        AddSignpost(lane, block.End() + Vec3(1, 0, 8.4f), rewards[i], color, signYaw);
        // The other rewards get one block, and the last gets as many as cover kLastBlock. With
        // blocks of 40 that is five, 200 in all, under a single signpost.
        for (float left = i + 1 < rewards.size() ? blockLength : kLastBlock; left > 0; left -= blockLength) {
            SimpleFinish& finish =
                AddScoreBlock(lane, block.End(), {blockLength, kPillarHeight}, {rewards[i]}, color);
            // A blade may stick anywhere, so there is no seam between two of them.
            BoxCollider& landing = *finish.Owner().Get<BoxCollider>();
            landing.SetSize({1, landing.Size().y, 1});
            finish._allowStickCollision = true;
            finish._rewardTimer = 1.4f;
            finish._finishEvent.Add(timer, &ThrowingForceFinish::SetFinished, true);
            finish._finishEvent.Add(EndFlight);
            // The reward is copied, since the list belongs to the caller and may be gone when a
            // blade lands.
            finish._finishEvent.Add([showPrize, reward = rewards[i]] { showPrize(reward); });
            timer._simpleFinishes.emplace_back(finish);
            block.Gap(blockLength);
        }
    }
    return timer;
}

Action Sounding(AudioClip clip) {
    // The controller is looked up when the action runs, so it need not exist while the finish is
    // being built.
    return [clip] { SoundController::Instance->PlayEffect(clip); };
}

}  // namespace bv::aimed
