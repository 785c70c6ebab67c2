/*
 * Builds the widgets that show progress: the sprint bar with the counter behind it, the slider
 * with three stars, and the notes that pop up during play. The functions here create the objects
 * and pictures and hand them to components, which decide when to show them. Most of the moving
 * parts rest unseen or inactive, and their animations run from triggers such as "Play", "SetSmile"
 * and "SetIncrease". The names of children and triggers are therefore part of the contract with
 * those components.
 */
#include "content/ui/screens/level_widgets.h"

#include "content/ui/screen_kit.h"
#include "screens/result/level_stars.h"
#include "screens/result/screen_note.h"
#include "screens/result/sprints.h"

namespace bv {
namespace {

using namespace ui;

constexpr Color kTrack = Rgb(0x34447c);

Image& Disc(Object& parent, std::string name, float size, Color color) {
    Image& disc = Shape(parent, std::move(name), Centre(0, 0, size, size), color.Lighter(0.3f), kRound);
    disc.bottomColor = color;
    disc.outline = 4;
    disc.outlineColor = kInk;
    return disc;
}

/// A level of the sprint bar. One with a picture shows that until it has been passed.
Object& AddMarker(Object& bar, std::string name, const std::string& picture = {}) {
    // The three looks are children named by constants of WorldsProgressBar. The one for a level
    // still ahead starts active, the other two inactive, and the marker as a whole is inactive
    // too.
    Object& marker = Node(bar, std::move(name), Centre(0, 0, 60, 60)).SetActive(false);
    Object& ahead = Node(marker, WorldsProgressBar::FeatureLevelSprite);
    Object& passed = Disc(marker, WorldsProgressBar::LevelPassedSprite, 50, kGreen).Owner().SetActive(false);
    Icon(passed, "Check", "check", Fill(11));
    Object& current = Disc(marker, WorldsProgressBar::CurrentLevelSprite, 72, kGold).Owner().SetActive(false);
    Pulse(current, 0.1f);
    if (picture.empty()) {
        Shape(ahead, "Dot", Centre(0, 0, 28, 28), Rgb(0x8c9bd0), kRound);
        Icon(current, "Picture", "sword", Fill(10));
    } else {
        Icon(ahead, "Picture", picture, Centre(0, 0, 54, 54));
        Icon(current, "Picture", picture, Fill(11));
    }
    return marker;
}

// Returns the picture inside the frame and not the frame, so the bar can change the sprite and
// leave the place alone.
Image& AddWorldPicture(Object& bar, std::string name) {
    return Icon(Node(bar, std::move(name), Centre(0, 0, 120, 120)), "Picture", "world_meadow", Fill());
}

Image& AddStarMark(Object& slider, std::string name, int percent) {
    // Both anchors are the same point, so the star keeps its size and stays at its share of the
    // slider whatever the slider's width: 66 gives 0.66 of the way along.
    const Vec2 anchor{static_cast<float>(percent) / 100, 0.5f};
    Image& star = Icon(slider, std::move(name), "star_empty", {anchor, anchor, {0, 3}, {68, 68}});
    Object& mark = star.Owner();
    Animator& animator = mark.Add<Animator>();
    animator.AddState("Rest").Scale(mark, {{0, 1}}).Rotation(mark, {{0, {}}});
    // The turn starts at 72 degrees, a fifth of a circle, where a regular five-pointed star looks
    // the same as at rest, so the spin begins without a visible jump.
    animator.AddTriggeredState("SetIncrease")
        .Scale(mark, {{0, 1}, {0.15f, 1.9f, Ease::Out}, {0.55f, 1, Ease::Overshoot}})
        .Rotation(mark, {{0, {0, 0, 72}}, {0.45f, {}, Ease::Out}});
    return star;
}

/// Unseen, but for a moment after each trigger.
Animator& PopsUp(Object& object, const std::string& trigger, float tilt, float delay = 0) {
    // The delay holds back the scale and the tilt but not the fade or the rise, which end at 1.35
    // s in any case, so it has to stay short. The object starts at twice the tilt on the other
    // side: a tilt of 4 turns it from -8 to 4 degrees.
    Animator& animator = object.Add<Animator>();
    animator.AddState("Rest").Alpha(object, {{0, 0}});
    animator.AddTriggeredState(trigger)
        .Alpha(object, {{1.1f, 1}, {1.35f, 0}})
        .Scale(object, {{delay, 0}, {delay + 0.28f, 1, Ease::Overshoot}})
        .Rotation(object, {{delay, {0, 0, -tilt * 2}}, {delay + 0.35f, {0, 0, tilt}, Ease::Overshoot}})
        .Offset(object, {{0.4f, {}}, {1.35f, {0, 50, 0}, Ease::In}});
    return animator;
}

/// It swells, and then shrinks away toward the slider.
Object& AddNoteStar(Object& notes, float x) {
    // The last offset cancels x, so the stars from -190 and 190 both end in the middle. It also
    // lifts them by 200, from 340 below the top to 140, close to the slider that BuildGameScreen
    // puts at 168.
    Object& star = Node(notes, "Star", Top(x, 340, 130, 130)).SetActive(false);
    Icon(star, "Glow", "glow", Fill(-60), Rgb(0xffe27a));
    Icon(star, "Picture", "star", Fill());
    star.Add<Animator>()
        .AddState("Show")
        .Scale(star, {{0, 0}, {0.3f, 1, Ease::Overshoot}, {0.9f, 1}, {1.3f, 0, Ease::In}})
        .Rotation(star, {{0, {0, 0, 140}}, {0.45f, {}, Ease::Out}})
        .Offset(star, {{0.9f, {}}, {1.3f, {-x, 200, 0}, Ease::In}});
    return star;
}

void AddStickers(Object& notes) {
    Object& sticker = Node(notes, "Sticker", TopRight(120, 620, 140, 140));
    auto& handler = sticker.Add<emojiHandler>();
    handler._steck1 = Icon(sticker, "Great", "smile_stars", Fill()).Owner();
    handler._steck2 = Icon(sticker, "Good", "smile_wink", Fill()).Owner().SetActive(false);
    handler._anim = PopsUp(sticker, "SetSmile", -10);
}

}  // namespace

void AddSprintCounter(Scene& scene) {
    Object& object = scene.AddRoot("SprintsProgress");
    object.Add<BaseGameWrapper>();
    auto& counter = object.Add<ProgressTargetsCounter>();
    // The lists run in parallel, one entry for each sprint, so they must grow together.
    for (const std::string world : {"meadow", "canyon", "snow", "city", "volcano", "meadow", "canyon", "snow"}) {
        counter._sprintLong.push_back(7);
        counter._showBar.push_back(true);
        counter._firstImages.push_back("world_" + world);
    }
    // Each sprint aims at the picture that the next one starts from: the first goes from meadow to
    // canyon. The last has no successor, so the crystal world is added to make the lists equally
    // long.
    counter._targetImages.assign(counter._firstImages.begin() + 1, counter._firstImages.end());
    counter._targetImages.emplace_back("world_crystal");
}

Object& AddSprintBar(Object& screen, const Place& place) {
    Object& object = Node(screen, "WorldsProgressBar", place);
    object.Add<CanvasGroup>().alpha = 0;
    // The track has no width of its own here. The bar component receives its rectangle together
    // with the gaps between levels.
    Image& track = Shape(object, "Background", Centre(0, 0, 0, 66), kTrack, kRound);
    track.outline = 5;
    track.outlineColor = kInk;

    auto& bar = object.Add<WorldsProgressBar>();
    bar._barBackground = RectOf(track.Owner());
    bar._backgroundGap = 200;
    bar._levelGap = 54;
    bar._imagesGap = {100, 0};
    bar._firstImage = AddWorldPicture(object, "FirstImage");
    bar._targetImage = AddWorldPicture(object, "TargetImage");
    bar._mainSlider = AddMarker(object, "MainSlider");
    bar._finishSlider = AddMarker(object, "FinishSlider", "crystal");
    bar._shopSlider = AddMarker(object, "ShopSlider", "shop");
    return object;
}

Object& AddProgressSlider(Object& screen, const Place& place) {
    Object& object = SliderBar(screen, "ProgressSlider", place, kGreen).Owner();

    // Careful play cuts more than four cubes in five; a hero who only hops on cuts half to four in five, and almost
    // any play one in ten. The marks are kept 16 apart, or they would overlap on the bar.
    auto& info = object.Add<LevelProgressSliderInfo>();
    // The assignment inside the call stores the threshold and passes the same number on as the
    // mark's place, so the two cannot drift apart. At a width of 440, the 16 points between the
    // last two marks come to 70.4, just more than a star's 68.
    info.firstStar = AddStarMark(object, "FirstStar", info.percentageForFirstStar = 10);
    info.secondStar = AddStarMark(object, "SecondStar", info.percentageForSecondStar = 66);
    info.lastStar = AddStarMark(object, "LastStar", info.percentageForLastStar = 82);
    info.activeStar = "star";
    return object;
}

Object& AddNotes(Object& screen) {
    Object& panel = Node(screen, "Panel_Notes");
    auto& note = panel.Add<ScreenNote>();
    Object& holder = Node(panel, "Notes", Top(0, 540, 520, 110));
    // Both words fill this one holder, and the animator sits on the holder, so one trigger pops up
    // whichever word is active.
    note._noteHolder = holder;
    note._stabbedNote =
        Text(holder, "Stabbed", "STABBED", Fill(), Outlined(76, Rgb(0xffe27a))).Owner().SetActive(false);
    note._rescuedNote =
        Text(holder, "Rescued", "RESCUED", Fill(), Outlined(76, Rgb(0xa6ff8a))).Owner().SetActive(false);
    note._noteAnimator = PopsUp(holder, "Play", 4);

    Object& smiles = Node(panel, "Smiles", Top(0, 440, 110, 110));
    // Each name serves both as the child's name and as its picture. The smiles lie on top of one
    // another, so one at a time should be active.
    for (const char* smile : {"smile_grin", "smile_cool", "smile_wink", "smile_stars"}) {
        note._smiles.emplace_back(Icon(smiles, smile, smile, Fill()).Owner().SetActive(false));
    }
    note._smileAnimator = PopsUp(smiles, "Play", -8, 0.08f);

    // The order in the list is left, right, middle.
    for (const float x : {-190.f, 190.f, 0.f}) note._starObjects.emplace_back(AddNoteStar(panel, x));
    AddStickers(panel);
    return panel;
}

}  // namespace bv
