#pragma once

namespace bv {

class ISoundController {
public:
    virtual ~ISoundController() = default;
    /// Each implementation has its own enumeration of sounds.
    virtual void PlaySound(int sound, float volume) = 0;
};

}  // namespace bv
