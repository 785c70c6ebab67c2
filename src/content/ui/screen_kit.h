#pragma once

#include "content/ui/kit.h"
#include "screens/effects/changeable_number.h"
#include "screens/effects/diamond_flight.h"
#include "screens/framework/screen_presets.h"

// What the screens of "ScreenScene" share. screens/settings_screen.cpp is a short example.
namespace bv::ui {

/// Adds unseen labels to the parent, so that the next plain label in it has that index on its canvas.
/// Throws if the labels up to here have run past it.
void SkipLabelsTo(Object& parent, int index);

enum class Entrance { Fade, Pop, Drop, Rise, FromLeft, FromRight };

/// Makes a child of a screen come in whenever it is activated, and leave when the screen is hidden. This takes the
/// object's animator, and its position too unless it fades or pops.
Object& Part(Object& object, Entrance entrance, float delay = 0);
/// "Background": darkens what is behind the screen, and keeps the finger from it.
Object& Veil(Object& screen, float alpha = 0.7f);

/// Adds a table to a preset panel: `Preset(panel).Show(title).Show(next, 0.5f).Hide(video)`.
class Preset {
public:
    /// In a panel that depends on ads, each table says which case it is for.
    explicit Preset(Object& panel, bool adsExist = false);

    Preset& Show(Object& element, float delay = 0);
    /// Begins that far from its place, and slides there.
    Preset& Slide(Object& element, const Vec2& from, float delay = 0);
    Preset& Hide(Object& element);

private:
    ScreenStatePreset& _table;
};

struct PanelKind {
    bool main = false;  // comes back with its screen; any other is inactive until the screen's logic wants it
    bool adsDependent = false;
};

/// A child of the screen that applies one of its `Preset`s whenever it is enabled.
Object& PresetPanel(Object& screen, std::string name, PanelKind kind = {});
/// The main panel of a plain screen, which brings back every child that is active as this is called.
Object& MainPreset(Object& screen);

struct PopUp {
    Object& window;
    Vec2 size;

    /// A place on the window, that far below its top edge, for a child of the screen.
    Place At(float x, float down, float width, float height) const;
};

/// A veil, and "Window" with a ribbon. A title is one plain label. Add the rest to the screen, rising as well.
PopUp AddPopUp(Object& screen, const Vec2& size, std::string title, Color color = kBlue);
/// "Button_Close", on the window's corner.
Button& CloseButton(Object& screen, const PopUp& popUp);

/// An empty `Bar` that follows a slider, which no finger moves.
Slider& SliderBar(Object& parent, std::string name, const Place& place, Color color);

/// A crystal and a number on a dark plate. The number is the rich label "Number", which twitches as it counts.
DynamicChangeableNumber& CrystalCounter(Object& parent, std::string name, const Place& place);
/// Crystals scatter round the middle of the place, and fly over everything else.
DiamondFlightManager& CrystalFlight(Object& parent, std::string name, const Place& place);

}  // namespace bv::ui
