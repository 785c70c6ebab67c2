/*
 * Builds five ways for the hero to get past a gap or up to a height: a shuttling ferry, a rotor, a
 * pair of portals, an elevator and a drawbridge. Each public function adds its objects under the
 * block's root and leaves the timing to animator clips. The rotor and the portals share one kind
 * of carrier, whose "Start" clip draws the hero to a grip and is then extended with the journey
 * itself. The ferry and the elevator share a deck that he stands on. Meshes and sounds are
 * function statics, built once on the first call, so they can't depend on a call's arguments.
 */
#include "content/obstacles/props.h"
#include "engine/audio/audio.h"
#include "gameplay/obstacles/hazards.h"
#include "gameplay/obstacles/mechanisms.h"
#include "gameplay/obstacles/moving_platform.h"
#include "gameplay/obstacles/obstacle_parts.h"

namespace bv {
namespace {

using namespace palette;

constexpr float kPadLength = 24;
// An arrowhead that points towards +x, with its notch at {1, 0}. The callers lay it flat with a
// turn of 90 about x.
const std::vector<Vec2> kChevron{{-2, 4.5f}, {0.6f, 4.5f}, {3.6f, 0}, {0.6f, -4.5f}, {-2, -4.5f}, {1, 0}};

// Returns the builder unbuilt, so that callers can add their own parts before Build. The lighter
// top layer is 0.4 thick around y -0.2, so the surface to stand on is at y 0.
MeshBuilder Deck(Color color, float length) {
    MeshBuilder deck;
    deck.Box(color, {length, 3, kRoadWidth}, {{0, -1.55f, 0}})
        .Box(color.Lighter(0.65f), {length - 2.4f, 0.4f, kRoadWidth - 2.4f}, {{0, -0.2f, 0}}, 0)
        .Box(kIron, {length - 6, 2, kRoadWidth - 5}, {{0, -3.8f, 0}});
    return deck;
}

/// Gives the car a floor that the hero rides on.
void AddDeck(Object& car, const MeshRef& mesh, float length) {
    Object& deck = AddModel(car, "Deck", mesh, {}, MakeMaterial({.receivesShadows = true})).SetTag("Ground");
    // The box is 4 tall and centred at -2, so its top is at y 0, level with the deck mesh.
    deck.Add<BoxCollider>(Vec3(length, 4, kRoadWidth)).SetCentre({0, -2, 0});
    deck.Add<PlayerFixedPosition>();
}

// Bars of all sizes share one cube mesh. The size is given as the scale and the colour as the
// renderer's tint, so no new mesh or material is made here.
void AddBar(Object& parent, Color color, const Vec3& centre, const Vec3& size) {
    AddModel(parent, "Bar", Meshes::SharpCube(), {centre, {}, size}).Get<MeshRenderer>()->tint = color;
}

// The turn is linear and ends at 360 degrees, the same attitude as 0, so the loop has no jump. The
// object gets its own animator here, which is why the callers pass a part that has no other clip.
void Spin(Object& object, float secondsPerTurn) {
    object.Add<Animator>()
        .AddState("Spin")
        .Rotation(object, {{0, {}}, {secondsPerTurn, {0, 360, 0}, Ease::Linear}})
        .Loop();
}

/// Makes the object catch a hero who lands on its pad. Gives the clip of the ride, which first draws him to the
/// grip.
Clip& MakeCarrier(Object& carrier, Object& grip, const AudioClip& sound) {
    // The catchment is 3 shorter than the pad, 21 against 24, so the hero is caught only when he
    // is well on it.
    AddCatchment(carrier, {0, 2}, {kPadLength - 3, 4});
    carrier.Add<FlyPlayer>();
    // The caller gets this same clip back and adds the journey to it, so the sound, the pull and
    // the journey start on one trigger and share one clock.
    return carrier.Add<Animator>()
        .AddTriggeredState("Start")
        .Call(0, carrier.Add<AudioSource>(), &AudioSource::PlayOneShot, sound, 0.4f)
        .Drive({{0, 0.15f}, {0.5f, 0.3f}}, [grip = Ref(grip)](float pull) {
            // Each step removes a share of the distance that is left, so riders come in quickly
            // and then settle. With a pull of 0.15, an offset of 10 becomes 8.5 and then about
            // 7.2. Their rotation is eased to that of the grip in the same way.
            for (const Ref<Object>& rider : grip->Children()) {
                rider->SetLocalPosition(rider->LocalPosition() * (1 - pull));
                rider->SetLocalRotation(Lerp(rider->LocalRotation(), Quat(), pull));
            }
        });
}

ParticleSystem& AddPortal(Object& parent, Color color, const At& at) {
    static const MeshRef rim = MeshBuilder().Sides(24).Torus(kWhite, 7.2f, 0.8f).Build();
    static const MeshRef whirl =
        MeshBuilder()
            .Sides(24)
            .Cylinder(Rgb(0x70709c), 7, 0.2f)
            .Cylinder(Rgb(0x282850), 2, 0.3f)
            .Around(3,
                    [](MeshBuilder& arm) {
                        arm.Torus(kWhite, 3.4f, 0.45f, {{3.3f, 0.1f, 0}, {}, {1, 0.3f, 1}}, 160);
                    })
            .Build();
    const MaterialRef glow = MakeMaterial({.color = color, .emission = color * 0.3f});
    // The whirl is a child of the rim, so it takes on the portal's place, tilt and scale, and its
    // own rotation is free for the spin.
    Spin(AddModel(AddModel(parent, "Portal", rim, at, glow), "Whirl", whirl, {}, glow), 1.6f);
    // One style serves two systems, so the order of the changes matters. The first system is a
    // burst of 30, returned for the caller to fire; the second has no burst but a steady rate of
    // 14, and plays by itself once enabled.
    ParticleStyle motes = effects::Sparkles(color);
    motes.area = {6, 0, 5};
    motes.burst = 30;
    ParticleSystem& burst = AddParticles(parent, "Burst", motes, at.position);
    motes.burst = 0;
    motes.rate = 14;
    motes.loop = true;
    motes.spread = 10;
    AddParticles(parent, "Motes", motes, at.position).playOnEnable = true;
    return burst;
}

const MeshRef& GearMesh() {
    static const MeshRef mesh = MeshBuilder()
                                    .Sides(20)
                                    .Cylinder(kGold, 4.8f, 1.8f)
                                    .Around(10,
                                            [](MeshBuilder& tooth) {
                                                // A tooth reaches from 4.2 to 6.6 from the centre,
                                                // so it is sunk into the disc of radius 4.8 and
                                                // leaves no gap at its root.
                                                tooth.Box(kGold, {2.4f, 1.7f, 1.8f}, {{5.4f, 0, 0}});
                                            })
                                    .Cylinder(kOrange, 3.6f, 2)
                                    .Cylinder(kSteel, 2.3f, 3.4f)
                                    .Box(kDark, {4, 3.5f, 0.7f}, {}, 0)
                                    .Build();
    return mesh;
}

}  // namespace

void AddFerry(Block& block, float fromX, float toX, float phase) {
    constexpr float kLength = 26, kStay = 1.5f, kCrossing = 2.2f;
    static const MeshRef mesh = Deck(kBlue, kLength)
                                    .Mirrored([](MeshBuilder& end) {
                                        end.Extrude(kBlue, kChevron, 0.2f, {{5, 0, 0}, {90, 0, 0}})
                                            .Cylinder(kYellow, 2.2f, kRoadWidth + 1, {{8, -3.6f, 0}, {90, 0, 0}})
                                            .Cylinder(kIron, 0.9f, kRoadWidth + 1.6f, {{8, -3.6f, 0}, {90, 0, 0}});
                                    })
                                    .Build();
    static const AudioClip bell =
        MakeClip({"FerryBell", {{Wave::Bell, 0, 0.4f, Note(84)}, {Wave::Bell, 0.14f, 0.5f, Note(84)}}, 0.3f});
    Object& crossing = block.Root().AddChild("Crossing", block.On(fromX));
    const float width = toX - fromX;
    for (const float z : {-7.f, 7.f}) AddBar(crossing, kSteel, {width / 2, -6.2f, z}, {width, 0.9f, 1});

    Object& ferry = crossing.AddChild("Ferry", {kLength / 2 + 0.3f, 0, 0});
    AddDeck(ferry, mesh, kLength);
    // The gangway is a child of the ferry, so its catchment travels along with the deck.
    Object& gangway = ferry.AddChild("Gangway");
    AddCatchment(gangway, {0, 2}, {kLength, 4});
    gangway.Add<FailMovePlatform>().dotRespawn = KeepRevivesOff(block, fromX, toX, fromX - 8);
    // The quay belongs to the block and stays still. Its catchment is 22 long around toX + 15, so
    // it begins 4 past the far side of the gap.
    Object& quay = block.Root().AddChild("Quay", block.On(toX + 15));
    AddCatchment(quay, {}, {22, 0.4f});
    quay.Add<FinishObstacle>();

    // The ferry stops 0.3 short of either bank. For a gap of 60 the deck first covers 0.3 to 26.3;
    // an offset of 33.4 then brings it to 33.7 to 59.7. The gap must be wider than 26.6, or the
    // ferry would not move forward.
    const Vec3 far(width - kLength - 0.6f, 0, 0);
    Animator& animator = ferry.Add<Animator>();
    // One round takes 7.4 seconds: wait until 1.5, cross until 3.7, wait until 5.2, return until
    // 7.4. The last key equals the first, so the loop closes smoothly. The bell is called at 1.1
    // and 4.8, which is 0.4 before each departure.
    animator.AddState("Shuttle")
        .Offset(
            ferry,
            {{kStay, {}}, {kStay + kCrossing, far}, {2 * kStay + kCrossing, far}, {2 * (kStay + kCrossing), {}}})
        .Call(kStay - 0.4f, HeardNearby(ferry, bell))
        .Call(2 * kStay + kCrossing - 0.4f, HeardNearby(ferry, bell))
        .Loop();
    StartLate(animator, phase);
}

void AddRotor(Block& block, float padX, float toX, float rise) {
    constexpr float kGripHeight = 6, kTakeOff = 0.35f;
    static const MeshRef pad = MeshBuilder()
                                   .Box(kTeal, {kPadLength - 1, 0.3f, 14}, {}, 0)
                                   .Sides(24)
                                   .Torus(kWhite, 5.6f, 0.45f, {{0, 0.15f, 0}, {}, {1, 0.2f, 1}})
                                   .Extrude(kWhite, kChevron, 0.4f, {{-0.5f, 0, 0}, {90, 0, 0}, {0.8f, 0.7f, 1}})
                                   .Build();
    static const MeshRef body = MeshBuilder()
                                    .Sphere(kYellow, 3, {{0, 14, 0}, {}, {1.15f, 0.85f, 1}})
                                    .Mirrored([](MeshBuilder& side) {
                                        side.Sphere(kDark, 0.5f, {{1.1f, 14.4f, -2.7f}})
                                            .Rod(kIron, {0, 10.5f, 0}, {2.9f, 8.6f, 0}, 0.4f)
                                            .Rod(kIron, {2.9f, 8.6f, 0}, {2.4f, 6, 0}, 0.4f, 0.25f);
                                    })
                                    .Rod(kIron, {0, 10.3f, 0}, {0, 17.6f, 0}, 0.45f)
                                    .Build();
    static const MeshRef blades = MeshBuilder()
                                      .Dome(kWhite, 1.2f)
                                      .Around(3,
                                              [](MeshBuilder& blade) {
                                                  blade.Box(kTeal, {8, 0.35f, 2.4f}, {{4.6f, 0, 0}, {12, 0, 0}})
                                                      .Box(kWhite, {1.6f, 0.4f, 2.4f}, {{9, 0, 0}, {12, 0, 0}});
                                              })
                                      .Build();
    static const AudioClip whirr = MakeClip({"RotorWhirr",
                                             {{Wave::Saw, 0, 2.4f, 90, 170, 0.35f, 0.3f, 1, 0.08f},
                                              {Wave::Noise, 0, 2.4f, 500, 1400, 0.3f, 0.6f, 1.5f}}});
    const Vec3 from = block.On(padX), to = block.On(toX, -2);
    // A straight line from pad to landing with an arch on top. The sine takes degrees, so the
    // extra height is 0 at both ends and the full rise at a share of 0.5.
    const auto flight = [=](float share) { return Lerp(from, to, share) + kUp * (rise * Sin(180 * share)); };
    AddModel(block.Root(), "Pad", pad, {from}, MakeMaterial({.receivesShadows = true}));
    // The crystals use the same path as the rotor, raised by the grip's height, so they lie where
    // the hero hangs and not where the rotor's origin passes.
    for (const float share : {0.15f, 0.27f, 0.73f, 0.85f}) block.Crystal(flight(share) + kUp * kGripHeight);

    Object& rotor = block.Root().AddChild("Rotor", from);
    // Hovering moves the craft while the ride sets the position of the rotor above it. On a single
    // object the two clips would overwrite each other.
    Object& craft = AddProp(rotor, "Craft", body, {.turn = {0, 30, 0}});
    craft.Add<Animator>().AddState("Hover").Offset(craft, {{0, {}}, {0.8f, kUp * 0.7f}, {1.6f, {}}}).Loop();
    Spin(AddProp(craft, "Blades", blades, {{0, 17.4f, 0}}), 0.4f);

    // The flight time grows with the distance: a pad and landing 80 apart give 0.35 + 0.9 + 1 =
    // 2.25 seconds.
    const float landing = kTakeOff + 0.9f + (toX - padX) / 80;
    // This must come before the tracks below, because it adds the FlyPlayer that they look up.
    Clip& ride = MakeCarrier(rotor, rotor.AddChild("DotMove", kUp * kGripHeight), whirr);
    // The share runs on from 1 to 2 after the landing. Up to 1 it follows the flight path; beyond
    // that the path is held at its end and the excess carries the rotor up and away. FinishMove is
    // called at the landing, before the rotor leaves. The path and the reference are captured by
    // value, since the clip runs long after this function has returned.
    ride.Drive({{kTakeOff, 0}, {landing, 1}, {landing + 2.5f, 2, Ease::In}},
               [rotor = Ref(rotor), flight](float share) {
                   rotor->SetLocalPosition(flight(Clamp01(share)) + Vec3(0, 130, 90) * Clamp01(share - 1));
               })
        .Call(landing, *rotor.Get<FlyPlayer>(), &FlyPlayer::FinishMove)
        .Active(rotor, landing + 2.5f, false);
}

void AddPortals(Block& block, float fromX, float toX) {
    constexpr float kExitHeight = 22, kGone = 0.35f, kArrived = 1.1f, kOut = 1.35f;
    static const AudioClip warp = MakeClip({"PortalWarp",
                                            {{Wave::Sine, 0, 0.45f, 900, 160, 0.6f, 0.02f, 1.5f, 0.06f},
                                             {Wave::Sine, 1, 0.4f, 200, 1100, 0.6f, 0.05f, 1.5f, 0.06f}},
                                            0.6f});
    const Vec3 from = block.On(fromX), to = block.On(toX);
    Object& carrier = block.Root().AddChild("Passage", from);
    auto& particles = carrier.Add<EnablePortalParticles>();
    particles.firstPortal = AddPortal(block.Root(), kViolet, {from + kUp * 0.1f, {}, {1.5f, 1, 1}});
    particles.secondPortal = AddPortal(block.Root(), kViolet, {to + kUp * kExitHeight, {-10, 0, 22}});
    block.CrystalRow(to + kUp * 5.f, to + kUp * 15.f, 3);

    Object& grip = carrier.AddChild("DotMove");
    auto& height = grip.Add<ChangeHeroHeight>();
    // This is the same constant that places the second portal, so the hero's new height and the
    // exit stay matched.
    height.heroHeight = kExitHeight;
    Clip& ride = MakeCarrier(carrier, grip, warp);
    // The grip is down to a twentieth of its size by 0.35 and stays so until 1.1, which hides the
    // carrier's rush between the portals. The height is changed on arrival, as the grip starts to
    // grow back. It is full size at 1.3, just before FinishMove at 1.35.
    ride.Call(0, particles, &EnablePortalParticles::EnablePortals)
        .Scale(grip, {{0, 1}, {kGone, 0.05f}, {kArrived, 0.05f}, {kOut - 0.05f, 1}})
        .Offset(carrier, {{kGone, {}}, {kArrived, to - from}})
        .Call(kArrived, height, &ChangeHeroHeight::ChangeHeight)
        .Call(kArrived, particles, &EnablePortalParticles::EnablePortals)
        .Call(kOut, *carrier.Get<FlyPlayer>(), &FlyPlayer::FinishMove);
}

Object& AddElevator(Block& block, float buttonX, const Vec2& top) {
    constexpr float kLength = 28;
    // The button stands higher than a lying blade, so that every blade that passes over it presses it.
    constexpr float kButtonHeight = 2.4f;
    // The steel column is 100 long and centred at -54, so it hangs from -4 to -104 under the deck
    // and rises with it.
    static const MeshRef mesh = Deck(kGreen, kLength)
                                    .Extrude(kGreen, kChevron, 0.2f, {{-3, 0, 0}, {90, 0, 0}})
                                    .Extrude(kGreen, kChevron, 0.2f, {{3, 0, 0}, {90, 0, 0}})
                                    .Cylinder(kSteel, 2.6f, 100, {{0, -54, 0}})
                                    .Build();
    static const MeshRef socket = MeshBuilder().Sides(20).Cone(kIron, 6, 0.5f, {{0, 0.25f, 0}}, 5.4f).Build();
    static const MeshRef cap =
        MeshBuilder()
            .Sides(20)
            .Lathe(kGreen, {{4.4f, 0}, {4.4f, 2.3f}, {3.8f, 3}, {0, 3}})
            .Extrude(kWhite, StarOutline(3, 2.8f, 1.4f), 0.2f, {{0, 3, 0}, {90, kTowardCamera, 0}})
            .Build();
    Object& elevator = block.Root().AddChild("Elevator");
    Object& caller = AddModel(elevator, "Caller", socket, {block.On(buttonX)});
    caller.Add<ElevatorCalling>();
    Object& button = AddProp(caller, "Button", cap).SetTag("Ground");
    button.Add<BoxCollider>(Vec3(7, kButtonHeight, 7)).SetCentre({0, kButtonHeight / 2, 0});
    button.Add<PressedButton>();
    // The button sinks by exactly its collider's height, from 2.4 to 0, so a pressed button no
    // longer stands in the way. The cap is 3 tall, so 0.6 of it stays in view.
    button.Add<Animator>()
        .AddTriggeredState("Call")
        .Offset(button, {{0, {}}, {0.1f, kUp * -kButtonHeight, Ease::Out}})
        .Call(0, AddParticles(caller, "Sparks", effects::Sparkles(kGreen), kUp * 3.f), &ParticleSystem::Play);

    // It waits inside the zone that fails a fall, so that nobody is ever stranded on it.
    const Vec3 waiting(top.x, std::min(block.On(buttonX).y, 0.f) - 28, 0);
    // Each post is 100 long and centred 44 below the top, so it ends 6 above it, at the height of
    // the green crossbar.
    for (const float side : {-10.f, 10.f})
        AddBar(elevator, kSteel, {top.x + side, top.y - 44, 9}, {1.4f, 100, 1.4f});
    AddBar(elevator, kGreen, {top.x, top.y + 6, 9}, {23, 2, 2});
    Object& car = elevator.AddChild("Car", waiting);
    AddDeck(car, mesh, kLength);
    // The keys are positions and not offsets, so the first must equal the place where the car was
    // created, or it would jump when called. The car is returned so that the caller can add to it.
    car.Add<Animator>().AddTriggeredState("Call").Position(car, {{0, waiting}, {1, {top, 0}, Ease::Out}});
    return car;
}

void AddDrawbridge(Block& block, float fromX, float toX) {
    static const MeshRef plank = MeshBuilder()
                                     .Box(Rgb(0xe0a868), {1.6f, 1.9f, 14}, {{0.8f, 0, 0}})
                                     .Mirrored(
                                         [](MeshBuilder& side) {
                                             side.Box(kIron, {2, 2, 1}, {{0.85f, 0, 7}}, 0);
                                         },
                                         2)
                                     .Build();
    const float length = toX - fromX;
    Object& bridge = block.Root().AddChild("Drawbridge", block.On(fromX)).SetTag("Ground");
    // The barrier stands upright, as tall as the gap is long, and matches the raised leaf.
    BoxCollider& barrier = bridge.Add<BoxCollider>(Vec3(2, length, 14));
    barrier.SetCentre({1, length / 2, 0});
    bridge.Add<Screw>().boxColliders = {barrier};
    // It is there at once, for a hero who follows the leaf down.
    Object& deck = bridge.AddChild("Deck", {length / 2, -2, 0}).SetTag("Ground").SetActive(false);
    // The centre is 2 below the bridge and the box 4 tall, so its top is level with the bridge's
    // origin.
    deck.Add<BoxCollider>(Vec3(length, 4, 14));

    Object& leaf = bridge.AddChild("Leaf");
    // Planks are 2 apart and 1.9 high, with a thin slit between them. A length of 20 gives ten, at
    // 1, 3 and so on up to 19.
    for (float along = 1; along < length; along += 2) AddProp(leaf, "Plank", plank, {{0, along, 0}});
    Object& gear = leaf.AddChild("Gear", {-1, length / 2, 0});
    AddCatchment(gear, {-1, 1.5f}, {5, length + 3});
    gear.Add<GearPush>();
    // The axle carries the tilt and the fling of the opening clip, while the wheel inside it only
    // spins, so the two animations don't fight.
    Object& axle = gear.AddChild("Axle").SetLocalRotation(Euler(0, 0, 90));
    Spin(AddProp(axle, "Wheel", GearMesh()), 5);

    ParticleStyle puff = effects::Dust();
    puff.area = {1, 0, 7};
    bridge.Add<Animator>().AddState("Shut");
    // Turning the upright leaf by -90 about z lays it along +x, across the gap. It lands at 0.25,
    // when the thud and the dust are also called, then lifts by 2 degrees and settles at 0.41. The
    // gear has shrunk to nothing by 0.6, when it is switched off. Changing the fall time means
    // moving all of these keys together.
    bridge.Get<Animator>()
        ->OnTrigger("Fall", "Open", "Shut")
        .AddState("Open")
        .Active(deck, 0, true)
        .Call(0, [] { PlayObstacleSound(ObstacleSound::ButtonPush); })
        .Offset(axle, {{0, {}}, {0.6f, {-22, 0, 8}, Ease::Out}})
        .Scale(axle, {{0.3f, 1}, {0.6f, 0}})
        .Rotation(leaf, {{0, {}}, {0.25f, {0, 0, -90}, Ease::Linear}, {0.33f, {0, 0, -88}}, {0.41f, {0, 0, -90}}})
        .Call(0.25f, [] { PlayObstacleSound(ObstacleSound::FallAnvil); })
        .Call(0.25f, AddParticles(bridge, "Dust", puff, {length, 0, 0}), &ParticleSystem::Play)
        .Active(gear, 0.6f, false);
}

}  // namespace bv
