#pragma once

#include "engine/scene/object.h"

// What the finishes put on the level's own canvas. Each belongs to the level, and goes with it.
namespace bv {

class FinalAimTask;

/// A bar with a sliding marker. It is inactive.
FinalAimTask& AddAimBar();
/// A dial with a swinging arrow. It shows when a finish asks for the aim.
void AddAimPanel();
/// A hand that taps, or one that presses and holds. They are inactive, and let the finger through.
Object& AddTapHint();
Object& AddHoldHint();
/// Gives the call that shows a reward, with a flourish each time. The banner stays up until the level ends, since
/// what it shows is what the level pays, or a total that goes on growing.
std::function<void(int)> AddPrizeBanner();

}  // namespace bv
