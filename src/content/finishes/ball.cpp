/*
 * Builds a finish where the pad that the hero lands on decides which cup a ball carries him to. A
 * pad's finish event calls BallRide::Begin with its cup; the ride takes control from the player,
 * writes a path of two arcs into BallFlight and moves the hero by hand until he sits on the ball.
 * From there he travels as the ball's child. The cup holds the award and shows the prize, while
 * the pad pays nothing itself. Pads name their cups by index, so the cups are built first.
 */
#include "content/finishes/plunges.h"
#include "content/models/hero.h"
#include "content/sounds/launch_sounds.h"
#include "content/ui/aim_widgets.h"
#include "content/worlds/viaduct.h"
#include "engine/animation/animator.h"
#include "engine/core/clock.h"
#include "gameplay/finishes/ball_finish.h"
#include "gameplay/finishes/simple_finish.h"
#include "gameplay/finishes/takeover.h"
#include "gameplay/player/control.h"

namespace bv {
namespace {

using namespace palette;

constexpr float kBallRadius = 4.5f, kCupRadius = 10;
// The hop count times the first arc, the hero's toss and the sound in the "Fly" clip, so these
// stay in step when it changes.
constexpr int kHopSteps = 22, kFlightSteps = 105;

struct Cup {
    Vec3 position;  // from the end of the road
    int award;
    Color color;
};

constexpr std::array kCups{Cup{{84, 0, 34}, 50, kBlue}, Cup{{116, 8, 38}, 80, kGreen},
                           Cup{{118, 17, 72}, 110, kYellow}, Cup{{154, 27, 78}, 160, kPink}};

struct Pad {
    float length;
    int cup;
};

// In order along the road; cup is an index into kCups. The dearest cup has the shortest pad, 11
// long, and the last pad of 50 leads to the cheapest.
constexpr std::array kPads{Pad{13, 0}, Pad{13, 1}, Pad{13, 2}, Pad{11, 3}, Pad{12, 1}, Pad{50, 0}};

/// One point for each step.
void AddArc(std::vector<Vec3>& path, const Vec3& from, const Vec3& to, float height, int steps) {
    // PointStride points are added for each step, so a hop of 22 steps adds 22 times that many.
    const int count = steps * static_cast<int>(BallFlight::PointStride);
    // Starts at 1, because the path already holds the starting point, either as its first entry or
    // as the end of the arc before.
    for (int i = 1; i <= count; ++i) {
        const float share = static_cast<float>(i) / count;
        // The added height is zero at both ends and equals height halfway. With a height of 5, a
        // quarter of the way gives 4 * 5 * 0.25 * 0.75 = 3.75.
        path.push_back(Lerp(from, to, share) + kUp * (4 * height * share * (1 - share)));
    }
}

/// On the ball. A pad tosses the hero up, and the ball hops under him and bounces off with him to a cup.
class BallRide final : public Component {
public:
    // AddBall sets flight and cameraMark, and BallFinish sets chase; all three are needed before
    // Begin.
    Ref<BallFlight> flight;
    Ref<GoversFinish> chase;
    Ref<Object> cameraMark;

    void Begin(Ref<Object> cup) { Run(Ride(cup)); }

private:
    Routine Ride(Ref<Object> cup) {
        constexpr Vec3 kSeat{0, kBallRadius + kHeroRadius, 0};
        Object& hero = Control::Instance->Owner();
        // The player's control ends and the hero is stopped before his position is set directly
        // below.
        SecureLevel();
        Control::Instance->HandOver();
        StopHero();

        const Object& root = Owner().Root();
        // Taking off the hero's radius gives the surface under him, and adding the ball's radius
        // gives the ball's centre when it touches that spot.
        const Vec3 landing = hero.Position(), bounce = landing + kUp * (kBallRadius - kHeroRadius);
        // A reference to the flight's own list, which this assignment also empties of earlier
        // points. The arcs below therefore fill it in place.
        std::vector<Vec3>& path = flight->_flightPoints = {Owner().LocalPosition()};
        AddArc(path, Owner().LocalPosition(), root.ToLocal(bounce), 5, kHopSteps);
        AddArc(path, root.ToLocal(bounce), root.ToLocal(cup->Position()), 34, kFlightSteps);
        // The path must be complete by now.
        flight->ThrowBall();
        Owner().Get<Animator>()->SetTrigger("Fly");
        chase->SetNewCameraCondition(cameraMark);

        // Ends when the ball is near the bounce point, not after a fixed count. The hero's share
        // stops at 1, so if the ball is late he waits above that point. His own toss adds at most
        // 24 * 0.25 = 6 to the straight line.
        for (int step = 1; Distance(Owner().Position(), bounce) > 0.2f; ++step) {
            const float share = Clamp01(static_cast<float>(step) / kHopSteps);
            hero.SetPosition(Lerp(landing, bounce + kSeat, share) + kUp * (24 * share * (1 - share)));
            co_await NextStep();
        }
        // As a child of the ball, he is carried along the second arc without further steps here.
        hero.SetParent(Owner()).SetLocalPosition(kSeat);
    }
};

BallRide& AddBall(Object& root, const Vec3& position) {
    static const MeshRef mesh = [] {
        std::vector<Vec2> profile;
        // Half a circle from pole to pole. Each colour below sweeps it through 60 degrees, and six
        // of them close the ball.
        for (float angle = -90; angle <= 90; angle += 18)
            profile.push_back(Vec2(Cos(angle), Sin(angle)) * kBallRadius);
        MeshBuilder ball;
        float yaw = 0;
        for (const Color& color : {kRed, kWhite, kYellow, kWhite, kBlue, kWhite})
            ball.Sides(18).Lathe(color, profile, {.turn = {0, yaw += 60, 0}}, 60);
        return ball.Build();
    }();
    static const MeshRef tee = MeshBuilder()
                                   .Sides(16)
                                   .Cone(kWhite, 1.5f, 4, {{0, -2.5f, 0}}, 5)
                                   .Cylinder(kGold, 5.4f, 1, {{0, -0.5f, 0}})
                                   .Rod(kWhite, {0, -4, 0}, {0, -9, -10}, 1.2f)
                                   .Build();
    AddModel(root, "Tee", tee, {position});
    Object& ball = root.AddChild("Ball", position + kUp * kBallRadius).SetTag("GoverBall");
    // The ball follows its path and is not moved by forces, and its collider is a trigger, so it
    // does not push the hero off.
    ball.Add<RigidBody>().SetKinematic(true);
    ball.Add<SphereCollider>(1.f).SetTrigger();
    // The clips move this child and not the ball itself, so bobbing and spinning do not disturb
    // the flight path.
    Object& look = AddModel(ball, "Look", mesh, {.turn = {30, 0, 40}}, MakeMaterial({.gloss = 0.8f}));
    ball.AddChild("Trail").Add<Trail>().width = 6;

    Animator& animator = ball.Add<Animator>();
    animator.AddState("Bounce")
        .Position(look, {{0, {}}, {0.4f, {0, 6, 0}, Ease::Out}, {0.8f, {}, Ease::In}})
        .Loop();
    // The first key takes the look back to the ball's centre, wherever the bobbing had left it.
    // The spin from 40 to -1040 is three full turns over both arcs, and the sound falls on the
    // bounce.
    animator.AddTriggeredState("Fly")
        .Position(look, {{0, {}}})
        .Rotation(look,
                  {{0, {30, 0, 40}}, {(kHopSteps + kFlightSteps) * kTickSeconds, {30, 0, -1040}, Ease::Linear}})
        .Call(kHopSteps * kTickSeconds, aimed::Sounding(launch_sounds::Hurl()));

    BallRide& ride = ball.Add<BallRide>();
    ride.flight = root.Add<BallFlight>();
    ride.flight->_ball = ball;
    // The camera has what it follows at the left of the picture; following this puts the ball in the middle.
    ride.cameraMark = ball.AddChild("CameraMark", {-9, -6, 11});
    return ride;
}

/// Gives where the ball comes to rest.
Object& AddCup(Object& stand, const Cup& cup, GoversFinish& finish, const std::function<void(int)>& showPrize) {
    static const MeshRef column = MeshBuilder()
                                      .Cylinder(kWhite, 4, 1, {{0, -0.5f, 0}})
                                      .Cylinder(kWhite, 6.5f, 0.04f, {{0, -0.98f, 0}})
                                      .Fade(kSteel, 0, -1)
                                      .Build();
    AddPillar(stand, column, cup.position - kUp * 6.f);
    Object& circle = AddTrigger(stand, "Circle", "Finish", cup.position + kUp * 2.f, {6, 3, 6});
    Object& bowl = AddModel(circle, "Bowl",
                            MeshBuilder()
                                .Sides(20)
                                .Cone(cup.color, 4.5f, 6, {{0, -5.5f, 0}}, kCupRadius)
                                .Cylinder(cup.color.Darker(0.08f), kCupRadius - 1, 0.3f, {{0, -2.5f, 0}})
                                .Torus(kWhite, kCupRadius * 0.5f, 0.35f, {{0, -2.3f, 0}})
                                .Torus(kWhite, kCupRadius, 1.1f, {{0, -2, 0}})
                                .Build());
    plunge::AddNumber(bowl, std::to_string(cup.award), {-8.5f, -5, -7}, 7.5f, cup.color);
    Animator& animator = circle.Add<Animator>();
    animator.AddState("Catch")
        .Scale(bowl, {{0, 1}, {0.1f, 1.3f, Ease::Out}, {0.6f, 1, Ease::Bounce}})
        .Call(0.01f, aimed::Sounding(launch_sounds::DrumBeat()))
        .Call(0.01f, [showPrize, award = cup.award] { showPrize(award); });
    // "Catch" is the only state and would show the prize as soon as the animator ran, so it starts
    // out disabled.
    animator.SetEnabled(false);

    auto& target = circle.Add<CircleFinish>();
    target._goversFinish = finish;
    target._award = cup.award;
    target._finishParticle = AddParticles(circle, "Confetti", effects::Confetti());
    return circle;
}

Event<>& AddPad(Block& block, const Pad& pad) {
    const Cup& cup = kCups[pad.cup];
    MeshBuilder mesh;
    mesh.Box(cup.color, {pad.length - 0.6f, 1.6f, kRoadWidth}, {{0, -0.8f, 0}}).Sides(8);
    // One spring for every 12 units of pad: a pad of 13 gets one at -0.5, and the pad of 50 gets
    // four, at -19, -7, 5 and 17.
    for (float x = 6 - pad.length / 2; x < pad.length / 2 - 3; x += 12) {
        for (int coil = 0; coil < 3; ++coil)
            mesh.Torus(kSteel, 2.4f, 0.55f, {{x, -2.6f - coil * 1.7f, -5}, {0, 0, 8}});
    }
    Object& base = block.Root().AddChild("Pad", block.End() + kRight * (pad.length / 2)).SetTag("FinishGround");
    base.Add<BoxCollider>(Vec3(pad.length, 20, kRoadWidth)).SetCentre({0, -10, 0});
    // The visible top is a child of the object with the colliders, so springing up does not move
    // the ground under the hero.
    Object& top = AddModel(base, "Top", mesh.Build(), {}, MakeMaterial({.receivesShadows = true}));
    // The number is centred on a short pad. On the pad of 50 it moves to 7 - 25 = -18, near the
    // end that the hero reaches first.
    plunge::AddNumber(top, std::to_string(cup.award), {std::min(0.f, 7 - pad.length / 2), 0.1f, 0}, 6.5f, cup.color)
        .Owner()
        .SetLocalRotation(Euler(90, 90, 0))
        .SetLocalScale({1, 1.4f, 1});
    Animator& spring = base.Add<Animator>();
    spring.AddState("Rest");
    spring.AddTriggeredState("Spring").Offset(top,
                                              {{0, {}}, {0.1f, {0, 2.5f, 0}, Ease::Out}, {0.6f, {}, Ease::Bounce}});

    auto& landing =
        AddTrigger(base, "Landing", "Finish", {}, {pad.length - 2, 0.6f, kRoadWidth}).Add<SimpleFinish>();
    // The cup pays the award, so the landing must not pay one too.
    landing._sendingAward = landing._flicker = false;
    landing._finishEventTimer = 0;
    landing._finishEvent.Add(spring, &Animator::SetTrigger, "Spring");
    landing._finishEvent.Add(aimed::Sounding(plunge::Boing()));
    block.Gap(pad.length);
    return landing._finishEvent;
}

}  // namespace

void BallFinish(Block& block) {
    Object& root = block.Root();
    AddFinishLine(block.Ground(34));
    const Vec3 line = block.End();
    auto& finish = root.Add<GoversFinish>();
    finish._circleStand = root.AddChild("CircleStand", line);
    BallRide& ride = AddBall(root, line + Vec3(38, 1, 17));
    ride.chase = finish;

    const auto showPrize = AddPrizeBanner();
    std::vector<Ref<Object>> cups;
    for (const Cup& cup : kCups) cups.emplace_back(AddCup(*finish._circleStand, cup, finish, showPrize));
    // cups was filled in the order of kCups, so the same index fits both.
    for (const Pad& pad : kPads) AddPad(block, pad).Add(ride, &BallRide::Begin, cups[pad.cup]);

    // Measured once the pads have moved the block's end: 13 + 13 + 13 + 11 + 12 + 50 = 112.
    const float length = block.End().x - line.x;
    AddModel(root, "Deck", Meshes::SharpCube(),
             {line + Vec3(length / 2, -7.4f, 0), {}, {length, 1.6f, kRoadWidth}});
    plunge::AddArches(root, line - kUp * 7.f, length);
}

}  // namespace bv
