#pragma once

namespace bv {

class BladeBuilder;
class Object;
class Scene;

/// Adds "Hero", his blade "Stick", and "CameraHolder" with the main camera.
void AddPlayer(Scene& scene);
/// Makes the object show a blade, in any skin, that is as long as the other object is scaled in y.
BladeBuilder& AddBladeBuilder(Object& visual, Object& length);

}  // namespace bv
