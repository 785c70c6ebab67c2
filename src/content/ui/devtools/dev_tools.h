#pragma once

#include "content/ui/kit.h"

// The testers' tools. They are in English only, and not in a distribution build.
namespace bv {

/// "DevCanvas", for the screens' scene. It stays all but empty until the first shake.
void AddDevTools(Scene& scene);

/// Fills an empty object on a canvas. Its "Button_CloseAdmin" deactivates it.
void BuildAdminPanel(Object& panel);
/// Over this level and all that follow, until it is tapped three times.
void ShowFpsOverlay();

namespace ui {

inline constexpr float kToolWidth = 730;  // of what is on a tool's window

/// A dimmer, and on it "Window" with a title and a button that closes it.
Object& ToolWindow(Object& parent, std::string title, std::string closeName, Action close);

}  // namespace ui
}  // namespace bv
