/*
 * Makes the animated pieces from which the screens that end a level are put together: the festive
 * sky, title, earned stars, cheering hero and percentage ring. The builders add objects to a page
 * and give them animator states and particle systems, so most of the motion is written here as
 * keyed times. Sounds and particle bursts are calls placed on those same clips, which keeps them
 * in step with the picture. Components such as the star row's behaviour get references to the
 * parts they drive.
 */
#include "content/ui/screens/result_parts.h"

#include <array>

#include "content/models/hero.h"
#include "content/sounds/result_clips.h"
#include "content/ui/chest_show.h"
#include "screens/result/level_stars.h"
#include "screens/result/mission_complete.h"

namespace bv::ui {
namespace {

constexpr float kStarLands = 0.28f;  // seconds after it sets off

/// Stars that burst out when asked, and twinkle while it plays.
ParticleSystem& AddSparks(Object& parent) {
    return parent.AddChild("Sparks").Add<ParticleSystem>(
        ParticleStyle{.material = {.blend = Blend::Alpha, .unlit = true, .fog = false, .texture = "icons/sparkle"},
                      .colors = {kWhite, kSunlight},
                      .burst = 0,
                      .rate = 1.5f,
                      .loop = true,
                      .life = {0.5f, 0.9f},
                      .speed = {350, 800},
                      .size = {34, 70},
                      .drag = 4,
                      .spin = 160});
}

/// A socket, and a star that slams into it if it has been earned.
Image& AddResultStar(Object& row, const std::string& trigger, const Place& place, float tilt) {
    // The star and the flash are children of the socket, so they share its tilt, and the dip in
    // "Miss" moves them along with it.
    Object& socket = Icon(row, "Socket", "star_empty", place).Owner().SetLocalRotation(Euler(0, 0, tilt));
    Object& flash = Icon(socket, "Flash", "ring", Fill(), kClear).Owner();
    Object& star = Node(socket, "Star");
    Trail& trail = star.Add<Trail>();
    trail.width = 90;
    trail.tint = kSunlight;
    trail.SetEnabled(false);
    Image& picture = star.Add<Image>();
    // Starts with the empty picture; AddResultStars hands this image to the row's behaviour along
    // with the name of the filled sprite.
    picture.sprite = "star_empty";
    const Ref<ResultStarsInfo> info = star.Add<ResultStarsInfo>();

    Animator& animator = star.Add<Animator>();
    const Vec3 from{0, -200, 0};
    animator.AddState("Wait").Alpha(star, {{0, 0}}).Offset(star, {{0, from}});
    animator.AddTriggeredState(trigger)
        .Call(0,
              [info, animator = Ref(animator)] {
                  // Whether the star was earned is read when the trigger fires, since it is not
                  // known while the page is built. The check sits at time 0 and the star stays
                  // clear until 0.02, so a missed star is not glimpsed before "Miss" takes over.
                  if (!info->StarIsActive) animator->Play("Miss");
              })
        .Alpha(star, {{0.02f, 0}, {0.1f, 1}})
        .Offset(star, {{0, from}, {kStarLands, {}, Ease::In}})
        .Rotation(star, {{0, {0, 0, 110}}, {kStarLands, {}, Ease::Linear}})
        .Scale(star,
               {{0, 0.6f}, {0.14f, 1.9f, Ease::Out}, {kStarLands, 0.85f, Ease::In}, {0.55f, 1, Ease::Overshoot}})
        .Scale(flash, {{kStarLands, 0.8f}, {0.7f, 1.9f, Ease::Out}})
        .Tint(flash,
              {{kStarLands - 0.01f, kSunlight.WithAlpha(0)}, {kStarLands, kWhite}, {0.7f, kSunlight.WithAlpha(0)}})
        .Call(kStarLands, AddSparks(star), &ParticleSystem::Emit, 12);
    // Begins and ends at scale 1, where the slam also settles, so neither the handover nor the
    // loop shows a jump.
    animator.AddState("Shine").Scale(star, {{0, 1}, {0.7f, 1.06f}, {1.4f, 1}}).Loop();
    animator.Then(trigger, "Shine");
    // The star stays hidden and only the empty socket gives a small dip.
    animator.AddState("Miss").Alpha(star, {{0, 0}}).Scale(socket, {{0.1f, 1}, {0.25f, 0.88f}, {0.45f, 1}});
    return picture;
}

/// A row of round clouds along the bottom, wide enough for a tablet, which rises into place and sways.
void AddCloudBank(Object& sky, Color color, float height, float sway) {
    // A node without size, so the clouds are placed from the middle of the bottom edge. The base
    // reaches from 100 below that edge up to the given height, where the puffs are centred.
    Object& bank = Node(sky, "Clouds", Bottom(0, 0, 0, 0));
    Shape(bank, "Base", Centre(0, height / 2 - 50, 1600, height + 100), color);
    constexpr std::array kSizes{250.f, 170.f, 290.f, 200.f, 150.f};
    for (int i = -4; i <= 4; ++i) {
        // The sign of the sway picks where the pattern starts: at i = -4 the index is 5 % 5 = 0
        // (250) or 3 % 5 = 3 (200). Both offsets are above 4, so the sum stays positive before the
        // unsigned remainder.
        const float size = kSizes[(i + (sway > 0 ? 9 : 7)) % kSizes.size()];
        Shape(bank, "Puff", Centre(165.f * i, height, size, size), color, kRound);
    }
    Animator& animator = bank.Add<Animator>();
    // The largest puff rises 145 above the height, so a drop of height + 150 hides the whole bank
    // below the edge. At height 230 its top is at 375 and it starts 380 down.
    animator.AddState("Rise").Offset(bank, {{0.15f, {0, -height - 150, 0}}, {0.7f, {}, Ease::Out}});
    animator.AddState("Sway").Offset(bank, {{0, {}}, {4, {sway, 0, 0}}, {8, {}}}).Loop();
    animator.Then("Rise", "Sway");
}

// The five stars are all made at the centre and get their places from the circle component. Its
// radius must be set before it is asked to place them: 176 is the 192 radius of the 384-wide ring
// less half its line of 32, so the stars sit on the line.
void AddRingStars(Object& ring) {
    Object& stars = Node(ring, "Stars");
    for (int i = 0; i < 5; ++i) {
        Object& star = Icon(stars, "Star", "star", Centre(0, 0, 104, 104)).Owner();
        Clip& pop = star.Add<Animator>().AddState("Show");
        pop.Scale(star, {{0, 0}, {0.14f, 1.6f, Ease::Out}, {0.4f, 1, Ease::Overshoot}})
            .Call(0.1f, AddSparks(star), &ParticleSystem::Emit, 6);
        SoundAt(pop, 0, star, result_clips::ProgressStar());
    }
    stars.Add<StarProgress>();
    auto& circle = stars.Add<StarsPositionOnCircle>();
    circle.radius = 176;
    circle.SetStartPositionOnCircle();
}

}  // namespace

// Reuses the object's audio source if it has one, so several sounds can be put on one object
// without adding a source for each.
void SoundAt(Clip& clip, float time, Object& object, const AudioClip& sound) {
    clip.Call(time, object.GetOrAdd<AudioSource>(), &AudioSource::PlayOneShot, sound, 1.f);
}

// Hollow leaves just the outline to be seen. The image is returned so that a caller can go on to
// change it, as the percentage ring does with its radial fill.
Image& Ring(Object& parent, std::string name, float size, float width, Color color) {
    Image& ring = Shape(parent, std::move(name), Centre(0, 0, size, size), kWhite, kRound);
    ring.hollow = true;
    ring.outline = width;
    ring.outlineColor = color;
    return ring;
}

Object& AddCelebration(Object& page, Color top, Color bottom, float raysY) {
    Object& sky = Backdrop(page, "Celebration", top, bottom).Owner();
    Object& rays = Sunburst(sky, Centre(0, raysY, 1100, 1100), Rgb(0xfff3c4, 0.5f));
    AddCloudBank(sky, bottom.Lighter(0.3f), 230, 40);
    // The opposite sway makes the two banks slide against each other, and its sign also gives them
    // different puff patterns.
    AddCloudBank(sky, bottom.Lighter(0.7f), 90, -40);
    Twinkles(sky, {400, 700}, 7);
    Clip& show = sky.Add<Animator>().AddState("Show");
    show.Alpha(sky, {{0, 0}, {0.25f, 1}}).Scale(rays, {{0.1f, 0}, {0.7f, 1, Ease::Out}});
    // One popper on each side, mirrored in place and tilt. Both go off at 0.25, when the sky has
    // just faded in and the popper sound starts.
    for (const float side : {-1.f, 1.f}) {
        ParticleSystem& popper = Fireworks(sky, {side * 400, -150}, 0.9f);
        popper.Owner().SetLocalRotation(Euler(0, 0, side * 22));
        show.Call(0.25f, popper, &ParticleSystem::Play);
    }
    SoundAt(show, 0.25f, sky, result_clips::PartyPopper());

    // The poppers' own scraps, which go on drifting down.
    ParticleStyle drift = sky.FindChild("Fireworks/Confetti")->Get<ParticleSystem>()->style;
    // The style is held by value, so these changes leave the popper it was read from alone. The
    // lookup goes by child name and its result is used unchecked, so the poppers must already have
    // been added to the sky.
    drift.burst = 0;
    drift.rate = 7;
    drift.loop = true;
    drift.life = {4, 6};
    drift.speed = {0, 80};
    drift.area = {520, 0, 0};
    drift.gravity = 480;
    drift.spin = 320;
    Node(sky, "Drift", Top(0, -30, 0, 0)).Add<ParticleSystem>(drift).playOnEnable = true;
    return sky;
}

Object& AddTitle(Object& page, std::string text, float y, Color color) {
    Object& title = Ribbon(page, std::move(text), Centre(0, y, 660, 124), color, 62);
    title.Add<Animator>()
        .AddState("Show")
        .Offset(title, {{0, {0, 260, 0}}, {0.4f, {}, Ease::Overshoot}})
        .Scale(title, {{0, 0}, {0.35f, 1, Ease::Overshoot}});
    return title;
}

Object& AddResultStars(Object& page, float y) {
    Object& row = Node(page, "ResultStars", Centre(0, y, 660, 260));
    auto& stars = row.Add<ResultStarsMonoBehaviour>();
    // The outer stars mirror each other in place and tilt, with a larger upright one between them.
    // Each gets a trigger name of its own, so they can be set off one at a time.
    stars.firstStar = AddResultStar(row, "StartFirstStarAnimation", Centre(-212, -26, 186, 186), 14);
    stars.secondStar = AddResultStar(row, "StartSecondStarAnimation", Centre(0, 14, 236, 236), 0);
    stars.lastStar = AddResultStar(row, "StartThirdStarAnimation", Centre(212, -26, 186, 186), -14);
    stars.templateActiveStarSprite = "star";
    // Slightly more than the 0.28 that a star takes to land.
    stars.starAnimationDelay = 0.3f;
    row.Add<AudioSource>();
    auto& sounds = row.Add<ResultStarsSoundController>();
    sounds.firstStarClip = result_clips::ResultStar(0);
    sounds.secondStarClip = result_clips::ResultStar(1);
    sounds.thirdStarClip = result_clips::ResultStar(2);
    PopIn(row, 0.05f);
    return row;
}

Object& AddCheeringHero(Object& page, float y) {
    Object& podium = Node(page, "Podium", Centre(0, y, 0, 0));
    Object& stage = Stage(podium, {}, 120);
    Dais(stage, kRed);
    Object& feet = stage.AddChild("Jumper").SetLocalScale(0.5f);
    // Stretch takes the full scale, so its keys lie around the 0.5 set above: a squash to 0.42
    // high widens to 0.56, which roughly keeps the volume. The second hop turns from -12 to 372, a
    // whole turn past 12, so the loop restarts at 12 without a visible jump. Movement ends at 1.9
    // and he rests until 2.8.
    feet.Add<Animator>()
        .AddState("Cheer")
        .Position(feet, {{0.15f, {}},
                         {0.42f, {0, 0.45f, 0}, Ease::Out},
                         {0.69f, {}, Ease::In},
                         {0.9f, {}},
                         {1.22f, {0, 0.6f, 0}, Ease::Out},
                         {1.54f, {}, Ease::In}})
        .Stretch(feet, {{0, Vec3(0.5f)},
                        {0.15f, {0.56f, 0.42f, 0.56f}},
                        {0.3f, {0.47f, 0.55f, 0.47f}},
                        {0.69f, Vec3(0.5f)},
                        {0.82f, {0.57f, 0.41f, 0.57f}},
                        {1.05f, {0.47f, 0.55f, 0.47f}},
                        {1.54f, Vec3(0.5f)},
                        {1.64f, {0.55f, 0.44f, 0.55f}},
                        {1.9f, Vec3(0.5f), Ease::Overshoot}})
        .Rotation(feet, {{0, {0, 12, 0}}, {0.69f, {0, -12, 0}}, {0.92f, {0, -12, 0}}, {1.52f, {0, 372, 0}}})
        .Lasting(2.8f)
        .Loop();
    // He is dressed only now, since the player may have been to the shop.
    podium.Add<Animator>()
        .AddState("Show")
        .Scale(podium, {{0.1f, 0}, {0.45f, 1, Ease::Overshoot}})
        .Call(0, [feet = Ref(feet)] {
            // He is made while the podium still has scale 0, so he is not seen to appear. Raising
            // him by his radius keeps the jumper's origin at his feet, and the squash then works
            // from the ground.
            Instantiate({"Winner", AddHeroLook}, {.parent = feet}).SetLocalPosition(kUp * kHeroRadius);
        });
    return podium;
}

Object& AddPercentRing(Object& page, float y) {
    Object& ring = Node(page, "PercentResult", Centre(0, y, 400, 400));
    Shape(ring, "Plate", Fill(), kInk, kRound);
    Ring(ring, "Track", 384, 32, Rgb(0x34447c));
    // Same size and width as the track, so the radial fill covers it exactly as it grows.
    Ring(ring, "PercentResultFilling", 384, 32, kGreen).fill = Image::Fill::Radial;
    Icon(Node(ring, "CurrentMissionIkon", Fill(30)), "Picture", "world_meadow", Fill());
    AddRingStars(ring);

    Object& texts = Node(ring, "TextContainer", Centre(0, -300, 740, 170));
    Text(texts, "TextCaption", "YOU PLAYED BETTER THAN", Top(0, 32, 740, 64), Outlined(42));
    // The number is aligned to its right edge, at -70 + 100 = 30, and the percent sign to its left
    // edge, at 82 - 50 = 32. More digits grow to the left and the sign stays where it is.
    Text(texts, "TextProgress", "0", Top(-70, 118, 200, 116), Outlined(96, kSunlight).Aligned(Align::End));
    Text(texts, "TextPercent", "%", Top(82, 124, 100, 100), Outlined(72, kSunlight).Aligned(Align::Start));

    auto& showing = ring.Add<PercentResultShowing>();
    showing.percentMin = 81;
    showing.percentMax = 97;
    ring.Add<ShowingCurrentMissionIcon>();
    ring.Add<ChangerMissionIcon>();
    PopIn(ring, 0.1f);
    return ring;
}

}  // namespace bv::ui
