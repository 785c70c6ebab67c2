#pragma once

namespace bv {

class Scene;

/// Adds "SoundController", "ASMRController", "LoopController" and "LoopHandler".
void AddLevelSounds(Scene& scene);

}  // namespace bv
