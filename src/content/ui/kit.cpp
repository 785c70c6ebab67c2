/*
 * Builds the interface out of a few layers that rest on each other. A Place says where a rectangle
 * goes, MakeNode turns it into a RectTransform, Shape and the text builders add something to draw,
 * and panels, buttons and bars are stacks of these. Parts are added from back to front, so the
 * order of the calls within a builder matters. The Make functions do the work on an object that
 * exists already, and their counterparts first add a child and then call them.
 */
#include "content/ui/kit.h"

#include "content/sounds/interface_sounds.h"

namespace bv::ui {
namespace {

// Callers give distances inward, while positions grow right and up, so the sign turns at the right
// and the top edge. Top(0, 135, 730, 46) gets the anchor (0.5, 1) and the position (0, -135). Both
// anchors are the same point, so the size is the rectangle's real size.
Place Pinned(const Vec2& anchor, float x, float y, float width, float height) {
    return {anchor, anchor, {anchor.x == 1 ? -x : x, anchor.y == 1 ? -y : y}, {width, height}};
}

template <class Kind>
Kind& AddText(Object& object, std::string text, const Lettering& lettering) {
    Kind& label = object.Add<Kind>();
    label.text = std::move(text);
    label.color = lettering.color;
    label.style = lettering.style;
    return label;
}

/// Makes the object take the finger, unseen.
Object& Touchable(Object& object) {
    // A clear image is enough to be hit. The visible shapes are separate children that do not take
    // touches, so the whole rectangle acts as one target.
    Image& area = object.Add<Image>();
    area.color = kClear;
    area.raycastTarget = true;
    return object;
}

/// Toward a deep blue, which keeps a colour alive where black would muddy it.
Color Shaded(Color color, float amount) {
    // An amount of 0 leaves the colour alone and 1 multiplies it fully. Blue is cut least, hence
    // the cool tint: white at 0.4 becomes about (0.78, 0.76, 0.85).
    return Lerp(color, color * Color{0.45f, 0.4f, 0.62f}, amount);
}

Button& ClickingButton(Object& object) {
    Button& button = object.Add<Button>();
    // Both kinds of button end here, so each has its click sound before the caller adds a handler.
    // Callers add to onClick and need not play it themselves.
    button.onClick.Add([] { sounds::Play(sounds::ButtonClick()); });
    return button;
}

}  // namespace

Place Centre(float x, float y, float width, float height) {
    return Pinned({0.5f, 0.5f}, x, y, width, height);
}

Place Top(float x, float down, float width, float height) {
    return Pinned({0.5f, 1}, x, down, width, height);
}

Place Bottom(float x, float up, float width, float height) {
    return Pinned({0.5f, 0}, x, up, width, height);
}

Place Left(float right, float y, float width, float height) {
    return Pinned({0, 0.5f}, right, y, width, height);
}

Place Right(float left, float y, float width, float height) {
    return Pinned({1, 0.5f}, left, y, width, height);
}

Place TopLeft(float right, float down, float width, float height) {
    return Pinned({0, 1}, right, down, width, height);
}

Place TopRight(float left, float down, float width, float height) {
    return Pinned({1, 1}, left, down, width, height);
}

Place BottomLeft(float right, float up, float width, float height) {
    return Pinned({0, 0}, right, up, width, height);
}

Place BottomRight(float left, float up, float width, float height) {
    return Pinned({1, 0}, left, up, width, height);
}

Place Fill(float margin) {
    return Fill(margin, margin, margin, margin);
}

Place Fill(float left, float bottom, float right, float top) {
    // The anchors span the parent, so the size is a difference from the parent's and the position
    // is how far the middle moves. Fill(0, 14, 0, 0) gives a position of (0, 7) and a size of (0,
    // -14). Negative margins reach outside the parent.
    return {{0, 0}, {1, 1}, Vec2(left - right, bottom - top) / 2.f, {-left - right, -bottom - top}};
}

Canvas& AddCanvas(Scene& scene, std::string name, int sortOrder) {
    Canvas& canvas = scene.AddRoot(std::move(name)).Add<Canvas>();
    canvas.sortOrder = sortOrder;
    return canvas;
}

Object& Node(Object& parent, std::string name, const Place& place) {
    return MakeNode(parent.AddChild(std::move(name)), place);
}

Object& MakeNode(Object& node, const Place& place) {
    node.Add<RectTransform>()
        .SetAnchors(place.anchorMin, place.anchorMax)
        .SetSizeDelta(place.size)
        .SetAnchoredPosition(place.position);
    return node;
}

Image& Shape(Object& parent, std::string name, const Place& place, Color color, float radius) {
    Image& image = Node(parent, std::move(name), place).Add<Image>();
    image.color = color;
    image.radius = radius;
    return image;
}

Image& Icon(Object& parent, std::string name, std::string sprite, const Place& place, Color color) {
    Image& image = Shape(parent, std::move(name), place, color);
    image.sprite = std::move(sprite);
    return image;
}

Lettering Lettering::Aligned(Align horizontal) const {
    Lettering aligned = *this;
    aligned.style.horizontal = horizontal;
    return aligned;
}

Lettering Outlined(float size, Color color, Color outline) {
    // The outline grows with the letters: size 44 gets 1.5 + 3.3 = 4.8. It is worked out once, so
    // changing the size of the style later does not change it.
    return {color, {.size = size, .outline = 1.5f + size * 0.075f, .outlineColor = outline}};
}

Lettering Plain(float size, Color color) {
    return {color, {.size = size}};
}

Label& Text(Object& parent, std::string name, std::string text, const Place& place, const Lettering& lettering) {
    return AddText<Label>(Node(parent, std::move(name), place), std::move(text), lettering);
}

RichLabel& RichText(Object& parent, std::string name, std::string text, const Place& place,
                    const Lettering& lettering) {
    return AddText<RichLabel>(Node(parent, std::move(name), place), std::move(text), lettering);
}

Object& Panel(Object& parent, std::string name, const Place& place, Color color, float radius) {
    Object& panel = Touchable(Node(parent, std::move(name), place));
    // The margins make the shadow 12 wider and 12 taller than the slab and move it 12 down. The
    // radius grows by the same 6 as the sides, so the corners run parallel.
    Image& shadow = Shape(panel, "Shadow", Fill(-6, -18, -6, 6), kInk.WithAlpha(0.3f), radius + 6);
    shadow.softness = 24;
    shadow.hollow = true;
    shadow.outline = 36;
    shadow.outlineColor = kInk;
    Shape(panel, "Lip", Fill(), Shaded(color, 0.4f), radius);
    // Ends 14 above the bottom, and the lip behind it shows through that strip. Content is placed
    // in the whole slab, lip included.
    Shape(panel, "Face", Fill(0, 14, 0, 0), color, radius).bottomColor = Shaded(color, 0.07f);
    return panel;
}

Image& Dimmer(Object& parent, std::string name, float alpha) {
    Image& dimmer = Shape(parent, std::move(name), Fill(), Rgb(0x111a3d, alpha));
    dimmer.raycastTarget = true;
    return dimmer;
}

Image& Backdrop(Object& parent, std::string name, Color top, Color bottom) {
    Image& backdrop = Shape(parent, std::move(name), Fill(), top);
    backdrop.bottomColor = bottom;
    backdrop.raycastTarget = true;
    return backdrop;
}

Button& ChunkyButton(Object& parent, std::string name, const Place& place, Color color, const Face& face) {
    return MakeChunky(parent.AddChild(std::move(name)), place, color, face);
}

Button& MakeChunky(Object& button, const Place& place, Color color, const Face& face) {
    Touchable(MakeNode(button, place));
    // Measured after the node is placed, and not read from the place, whose size is only a
    // difference when the button stretches with its parent. The parent must have its own rectangle
    // by then.
    const Vec2 size = RectOf(button).Size();
    // Both grow with the height up to 140, where they reach 42 and 14. A key 102 high has a radius
    // of 30.6 and a lip of 10.2.
    const float radius = std::min(size.y * 0.3f, 42.f), lip = std::min(size.y * 0.1f, 14.f);
    Image& base = Shape(button, "Lip", Fill(), Shaded(color, 0.62f), radius);
    base.outline = 4;
    base.outlineColor = kInk;
    // Set 4 inside the base so that the outline stays visible, with a radius smaller by the same 4
    // to keep the corners even.
    Shape(button, "Face", Fill(4, 4 + lip, 4, 4), color.Lighter(0.22f), radius - 4).bottomColor = color;
    Shape(button, "Shine", {{0, 1}, {1, 1}, {0, -16}, {-radius * 1.5f, 9}}, kWhite.WithAlpha(0.4f), kRound);

    // Icon and text are centred on the face, not on the whole button, so they sit half a lip
    // higher.
    const float middle = lip / 2, inner = size.y - lip;
    const float icon = face.icon.empty() ? 0 : inner * (face.text.empty() ? 0.66f : 0.52f);
    if (icon > 0) {
        Icon(button, "Icon", face.icon,
             face.text.empty() ? Centre(0, middle, icon, icon) : Left(26 + icon / 2, middle, icon, icon));
    }
    if (!face.text.empty()) {
        // The icon starts at 26 and the text at icon + 40, which leaves 14 between them. The
        // bottom margin is larger than the top one by the lip, which brings the text level with
        // the icon.
        Text(button, "Text", face.text, Fill(icon > 0 ? icon + 40 : 26, lip + 10, 26, 10),
             Outlined(std::min(inner * 0.44f, 60.f), kWhite, Shaded(color, 1).Darker(0.15f)));
    }
    return ClickingButton(button);
}

Button& RewardedButton(Object& parent, std::string name, const Place& place, std::string text) {
    return ChunkyButton(parent, std::move(name), place, kGold, {std::move(text), "video"});
}

Button& TextButton(Object& parent, std::string name, const Place& place, std::string text, Color color) {
    return MakeTextButton(parent.AddChild(std::move(name)), place, std::move(text), color);
}

Button& MakeTextButton(Object& button, const Place& place, std::string text, Color color) {
    Touchable(MakeNode(button, place));
    // White is taken to stand over play and gets an outline. Other colours are drawn plain and
    // slightly smaller.
    Text(button, "Text", std::move(text), Fill(8), color == kWhite ? Outlined(44) : Plain(42, color));
    return ClickingButton(button);
}

Button& IconButton(Object& parent, std::string name, const Place& place, std::string icon, Color color) {
    return ChunkyButton(parent, std::move(name), place, color, {.icon = std::move(icon)});
}

Image& Bar(Object& parent, std::string name, const Place& place, Color color) {
    Image& track = Shape(parent, std::move(name), place, Rgb(0x34447c), kRound);
    track.outline = 5;
    track.outlineColor = kInk;
    // Inset by 7, past the track's outline of 5. The track is this image's parent, so to move or
    // hide the whole bar, use the parent of what is returned.
    Image& fill = Shape(track.Owner(), "Fill", Fill(7), color.Lighter(0.35f), kRound);
    fill.bottomColor = color;
    fill.fill = Image::Fill::Rightward;
    return fill;
}

void PopIn(Object& object, float delay) {
    // The delay shifts both keys, so the growth takes 0.32 whatever the delay: with 0.5 it runs
    // from 0.5 to 0.82.
    object.Add<Animator>().AddState("Show").Scale(object, {{delay, 0}, {delay + 0.32f, 1, Ease::Overshoot}});
}

void FadeIn(Object& object, float delay) {
    object.Add<Animator>().AddState("Show").Alpha(object, {{delay, 0}, {delay + 0.25f, 1}});
}

void Pulse(Object& object, float amount) {
    // Ends at the scale it began with, so the loop has no jump.
    object.Add<Animator>().AddState("Pulse").Scale(object, {{0, 1}, {0.55f, 1 + amount}, {1.1f, 1}}).Loop();
}

void Spin(Object& object, float secondsForATurn) {
    object.Add<Animator>()
        .AddState("Spin")
        .Rotation(object, {{0, {}}, {secondsForATurn, {0, 0, -360}, Ease::Linear}})
        .Loop();
}

}  // namespace bv::ui
