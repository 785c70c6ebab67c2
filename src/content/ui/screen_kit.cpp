/*
 * Builds the pieces that screens are put together from: animated parts, veils, preset tables,
 * pop-ups and small readouts. Each is wired once as its screen is built, and its animator states,
 * listeners or tables do the work afterwards. Parts and veils share one scheme: a Show state, and
 * a state started by UIBaseClass::HideAnimatorTrigger whose keys end at UIBaseClass::kHideSeconds.
 * The order of calls matters, because plain labels are numbered by their place in the tree and
 * MainPreset lists just the children it finds when it is called.
 */
#include "content/ui/screen_kit.h"

#include "content/sounds/interface_sounds.h"
#include "content/ui/chest_show.h"
#include "engine/core/log.h"
#include "screens/effects/dark_background.h"

namespace bv::ui {
namespace {

constexpr float kPopUpLift = 30;  // the banner takes the bottom of the screen

// Counts components, not objects, and the cast lets a class derived from Label count too. The walk
// never asks whether a child is active, which is how spare labels under an inactive holder still
// use up indices.
int LabelsIn(const Object& object) {
    int count = 0;
    for (const auto& component : object.Components())
        count += dynamic_cast<const Label*>(component.get()) != nullptr;
    for (int i = 0; i < object.ChildCount(); ++i) count += LabelsIn(object.Child(i));
    return count;
}

// Counts the labels met before this object when the tree is walked parent first, then children in
// order. If 10 come before the parent, the parent has one itself, and two earlier siblings hold 3
// and 1, the result is 15.
int LabelsBefore(const Object& object) {
    const Ref<Object> parent = object.Parent();
    if (!parent) return 0;
    int count = LabelsBefore(*parent) + (parent->Get<Label>() ? 1 : 0);
    for (int i = 0; &parent->Child(i) != &object; ++i) count += LabelsIn(parent->Child(i));
    return count;
}

/// Where a part comes from.
Vec3 Offstage(Entrance entrance) {
    switch (entrance) {
        case Entrance::Drop: return {0, 160, 0};
        case Entrance::Rise: return {0, -160, 0};
        case Entrance::FromLeft: return {-200, 0, 0};
        case Entrance::FromRight: return {200, 0, 0};
        default: return {};
    }
}

}  // namespace

// The next index is the one a label appended to the parent would get. With 170 labels up to there
// and an index of 177, seven spares take 170 to 176. Call it right before adding the label, since
// a label put in earlier in the tree afterwards would shift the later ones.
void SkipLabelsTo(Object& parent, int index) {
    const int next = LabelsBefore(parent) + LabelsIn(parent);
    if (next > index) {
        const Object& last = parent.ChildCount() > 0 ? parent.Child(parent.ChildCount() - 1) : parent;
        Throw("label {} is taken: those up to the end of {} run to {}", index, last.Path(), next - 1);
    }
    if (next == index) return;
    Object& spares = parent.AddChild("SpareLabels").SetActive(false);
    for (int i = next; i < index; ++i) spares.AddChild("Spare").Add<Label>();
}

Object& Part(Object& object, Entrance entrance, float delay) {
    constexpr float kIn = 0.34f, kOut = UIBaseClass::kHideSeconds;
    Animator& animator = object.Add<Animator>();
    // The fade takes half the time of the movement, so the overshoot is seen at full opacity. With
    // a delay of 0.5 the part is opaque at 0.67 and at rest at 0.84.
    Clip& show = animator.AddState("Show").Alpha(object, {{delay, 0}, {delay + kIn / 2, 1}});
    Clip& hide = animator.AddTriggeredState(UIBaseClass::HideAnimatorTrigger).Alpha(object, {{0, 1}, {kOut, 0}});
    if (entrance == Entrance::Pop) {
        show.Scale(object, {{delay, 0.3f}, {delay + kIn, 1, Ease::Overshoot}});
        hide.Scale(object, {{0, 1}, {kOut, 0.6f, Ease::In}});
    } else if (entrance != Entrance::Fade) {
        show.Offset(object, {{delay, Offstage(entrance)}, {delay + kIn, {}, Ease::Overshoot}});
        hide.Offset(object, {{0, {}}, {kOut, Offstage(entrance), Ease::In}});
    }
    // What is on its way out takes no second tap.
    const Ref<CanvasGroup> group = object.Get<CanvasGroup>();
    // Show has to undo what Hide did to the group, or a part shown a second time would ignore
    // taps.
    show.Call(0, [group] { group->interactable = true; });
    hide.Call(0, [group] { group->interactable = false; });
    object.Add<UIBaseClass>();
    return object;
}

Object& Veil(Object& screen, float alpha) {
    Object& veil = Node(screen, "Background");
    auto& fade = veil.Add<DarkBackground>();
    fade._color = Dimmer(veil).color;
    // With the default alpha of 0.7 the speed is 0.07 and the limit 0.665.
    fade._dimmingSpeed = alpha / 10;
    fade._maxAlpha = alpha * 0.95f;
    // The hide state leaves the alpha at 0, so showing the veil again has to put it back to 1.
    veil.Add<Animator>().AddState("Show").Alpha(veil, {{0, 1}});
    veil.Get<Animator>()
        ->AddTriggeredState(UIBaseClass::HideAnimatorTrigger)
        .Alpha(veil, {{0, 1}, {UIBaseClass::kHideSeconds, 0}});
    veil.Add<UIBaseClass>();
    return veil;
}

Preset::Preset(Object& panel, bool adsExist) : _table(panel.Add<ScreenStatePreset>()) {
    _table.AdsExist = adsExist;
}

Preset& Preset::Show(Object& element, float delay) {
    _table.UiElements.push_back({.Rect = RectOf(element), .StartTime = delay});
    return *this;
}

Preset& Preset::Slide(Object& element, const Vec2& from, float delay) {
    // The place is read here, so the element must already stand where it should end up. From a
    // place of (0, 100) and an offset of (0, -300), it begins at (0, -200).
    const Vec2 place = RectOf(element).AnchoredPosition();
    // The speeds belong to the table, not to the element, so elements that slide in the same table
    // share them.
    _table.MovementMinSpeed = _table.MovementDeltaSpeed = 0.04f;
    _table.MovementMaxSpeed = 0.2f;
    _table.UiElements.push_back({RectOf(element), true, delay, true, place + from, {{delay, place}}});
    return *this;
}

Preset& Preset::Hide(Object& element) {
    _table.UiElements.push_back({.Rect = RectOf(element), .IsActive = false});
    return *this;
}

Object& PresetPanel(Object& screen, std::string name, PanelKind kind) {
    Object& panel = Node(screen, std::move(name)).SetActive(kind.main);
    auto& reader = panel.Add<ScreenStateReader>();
    reader._mainPreset = kind.main;
    reader._adsDependent = kind.adsDependent;
    return panel;
}

Object& MainPreset(Object& screen) {
    Object& panel = PresetPanel(screen, "MainPreset", {.main = true});
    Preset preset(panel);
    // The panel is itself an active child of the screen by now; the test for a reader keeps it out
    // of its own table.
    for (const Ref<Object>& child : screen.Children()) {
        if (child->ActiveSelf() && child->Get<RectTransform>() && !child->Get<ScreenStateReader>())
            preset.Show(*child);
    }
    return panel;
}

Place PopUp::At(float x, float down, float width, float height) const {
    // The window's centre is at kPopUpLift. For a window 800 high the top edge is at 430, so 6
    // down gives 424.
    return Centre(x, kPopUpLift + size.y / 2 - down, width, height);
}

PopUp AddPopUp(Object& screen, const Vec2& size, std::string title, Color color) {
    Veil(screen);
    Object& window = Panel(screen, "Window", Centre(0, kPopUpLift, size.x, size.y));
    // Without a title there is no ribbon and so no plain label, which changes the indices of the
    // labels that follow.
    if (!title.empty()) Ribbon(window, std::move(title), Top(0, 0, size.x - 270, 116), color, 56);
    auto& sound = window.Add<AudioSource>();
    sound.clip = sounds::PopUpOpen();
    sound.playOnEnable = true;
    return {Part(window, Entrance::Rise), size};
}

Button& CloseButton(Object& screen, const PopUp& popUp) {
    Button& close = IconButton(screen, "Button_Close", popUp.At(popUp.size.x / 2 - 14, 6, 100, 104), "close", kRed);
    // The same entrance as the window's, also without a delay, keeps the button on its corner
    // while both move.
    Part(close.Owner(), Entrance::Rise);
    return close;
}

Slider& SliderBar(Object& parent, std::string name, const Place& place, Color color) {
    Image& fill = Bar(parent, std::move(name), place, color);
    fill.fillAmount = 0;
    Slider& slider = fill.Owner().Parent()->Add<Slider>();
    slider.interactable = false;
    // The normalised value makes the bar right for other ranges than 0 to 1: 30 on a slider from 0
    // to 120 fills a quarter.
    slider.onValueChanged.Add(
        [fill = Ref(fill), slider = Ref(slider)](float) { fill->fillAmount = slider->NormalizedValue(); });
    return slider;
}

DynamicChangeableNumber& CrystalCounter(Object& parent, std::string name, const Place& place) {
    const float height = place.size.y;
    Image& plate = Shape(parent, std::move(name), place, Rgb(0x34447c), kRound);
    plate.outline = 5;
    plate.outlineColor = kInk;
    Object& crystal =
        Icon(plate.Owner(), "Icon", "crystal", Left(height * 0.36f, 2, height * 1.15f, height * 1.15f)).Owner();
    Object& number =
        RichText(plate.Owner(), "Number", "0", Fill(height * 0.9f, 4, height * 0.26f, 4), Outlined(height * 0.58f))
            .Owner();
    // One trigger drives both tracks, and both end at a scale of 1, so repeated changes never
    // leave the number or the crystal enlarged.
    number.Add<Animator>()
        .AddTriggeredState(DynamicChangeableNumber::ChangeAnimatorTrigger)
        .Scale(number, {{0, 1.16f}, {0.14f, 1}})
        .Scale(crystal, {{0, 1.2f}, {0.2f, 1}});
    return number.Add<DynamicChangeableNumber>();
}

DiamondFlightManager& CrystalFlight(Object& parent, std::string name, const Place& place) {
    Object& object = Node(parent, std::move(name), place);
    auto& flight = object.Add<DiamondFlightManager>();
    flight._emptyTransform = Node(object, "Pivot", Centre(0, 0, 0, 0));
    flight._randomRadius = {60, 260};
    flight.onTopOfAll = true;
    flight._diamondPrefab = {"Diamond", [](Object& crystal) {
                                 crystal.Add<RectTransform>().SetSizeDelta(Vec2(64));
                                 crystal.Add<Image>().sprite = "crystal";
                                 crystal.Add<FlyingDiamond>()._StartSize = {0.7f, 1.1f};
                             }};
    return flight;
}

}  // namespace bv::ui
