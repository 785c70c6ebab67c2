#pragma once

#include <string>

#include "engine/animation/animator.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"

// The builders that every screen is made with. Lengths are units of a canvas that is at least 834 by 1668.
namespace bv::ui {

inline constexpr Color kInk = Rgb(0x1d2a55), kSoftInk = Rgb(0x6473a3);
inline constexpr Color kPaper = Rgb(0xffffff), kWell = Rgb(0xe3eaf9);
inline constexpr Color kGreen = Rgb(0x4fd23c), kGold = Rgb(0xffbb1f), kBlue = Rgb(0x2fa4ff);
inline constexpr Color kRed = Rgb(0xff5364), kViolet = Rgb(0xa45bff), kGrey = Rgb(0xa7b2cf);

inline constexpr float kBannerHeight = 130;  // at the bottom of the screen, and kept clear
inline constexpr float kRound = 1000;        // a radius that gives round ends

/// Where a rectangle goes in its parent.
struct Place {
    Vec2 anchorMin, anchorMax, position, size;
};

// Each puts the middle of a rectangle that far from an edge or a corner, inward. From the middle, y is up.
Place Centre(float x, float y, float width, float height);
Place Top(float x, float down, float width, float height);
Place Bottom(float x, float up, float width, float height);
Place Left(float right, float y, float width, float height);
Place Right(float left, float y, float width, float height);
Place TopLeft(float right, float down, float width, float height);
Place TopRight(float left, float down, float width, float height);
Place BottomLeft(float right, float up, float width, float height);
Place BottomRight(float left, float up, float width, float height);
/// The whole parent, less a margin.
Place Fill(float margin = 0);
Place Fill(float left, float bottom, float right, float top);

Canvas& AddCanvas(Scene& scene, std::string name, int sortOrder = 0);
/// An empty rectangle.
Object& Node(Object& parent, std::string name, const Place& place = Fill());
Image& Shape(Object& parent, std::string name, const Place& place, Color color, float radius = 0);
/// A file of assets/icons.
Image& Icon(Object& parent, std::string name, std::string sprite, const Place& place, Color color = kWhite);

struct Lettering {
    Color color;
    TextStyle style;

    Lettering Aligned(Align horizontal) const;
};

/// Light with a dark outline, for over play and on buttons.
Lettering Outlined(float size, Color color = kWhite, Color outline = kInk);
/// For on paper.
Lettering Plain(float size, Color color = kInk);

Label& Text(Object& parent, std::string name, std::string text, const Place& place, const Lettering& lettering);
/// For a text that the game sets: the binders count plain labels only.
RichLabel& RichText(Object& parent, std::string name, std::string text, const Place& place,
                    const Lettering& lettering);

/// A rounded slab with a darker lip below and a soft shadow, which takes the finger.
Object& Panel(Object& parent, std::string name, const Place& place, Color color = kPaper, float radius = 48);
/// Darkens all that is behind it, and keeps the finger from it.
Image& Dimmer(Object& parent, std::string name = "Dimmer", float alpha = 0.72f);
/// An opaque gradient behind a whole screen. The level is not drawn while one is up.
Image& Backdrop(Object& parent, std::string name, Color top, Color bottom);

/// What is on a button. Its children are "Icon" and, if there is a text, the plain label "Text".
struct Face {
    std::string text, icon;
};

/// Green goes on; any other colour is for a lesser choice.
Button& ChunkyButton(Object& parent, std::string name, const Place& place, Color color, const Face& face = {});
/// Gold, with a play mark.
Button& RewardedButton(Object& parent, std::string name, const Place& place, std::string text);
/// Plain text, for declining.
Button& TextButton(Object& parent, std::string name, const Place& place, std::string text, Color color = kWhite);
/// A square one with a glyph or a picture.
Button& IconButton(Object& parent, std::string name, const Place& place, std::string icon, Color color = kBlue);

// The same out of an empty object, as a prefab is given one.
Object& MakeNode(Object& node, const Place& place);
Button& MakeChunky(Object& button, const Place& place, Color color, const Face& face);
Button& MakeTextButton(Object& button, const Place& place, std::string text, Color color = kWhite);

/// A track, and in it the image "Fill" that is returned. Set its `fillAmount`.
Image& Bar(Object& parent, std::string name, const Place& place, Color color);

// Each of these gives the object an animator that plays whenever the object is shown.
void PopIn(Object& object, float delay = 0);
void FadeIn(Object& object, float delay = 0);
void Pulse(Object& object, float amount = 0.06f);
void Spin(Object& object, float secondsForATurn);

}  // namespace bv::ui
