#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/label.h"

// What a player would see of the running game. Nothing here changes it.
namespace bv::sight {

/// The active objects with that name, or whose path ends with it.
std::vector<Ref<Object>> FindActive(const std::string& name);

/// The pixel in the middle of an object on a canvas.
Vec2 CentreOf(Object& object);
/// Such as "covered by Canvas/Dimmer"; none if a tap on its middle would reach it.
std::optional<std::string> WhyNotTappable(Object& object);
/// The buttons, toggles and sliders that a tap would reach now, in drawing order.
std::vector<Ref<Object>> Buttons();
std::vector<Ref<TextGraphic>> Labels();

/// Of every pose and preference.
std::string Hash();

}  // namespace bv::sight
