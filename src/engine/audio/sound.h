#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace bv {

enum class Wave { Sine, Triangle, Square, Saw, Bell, Noise };

/// One enveloped tone, or one burst of noise. Times are in seconds and pitches in hertz.
struct Voice {
    Wave wave = Wave::Sine;
    float at = 0, length = 0.2f;
    float pitch = 440;   // of noise: the middle of its band
    float endPitch = 0;  // where it glides to, if anywhere
    float volume = 0.5f;
    float attack = 0.004f;
    float decay = 4;      // how steeply it dies away over its length; 0 holds it
    float vibrato = 0;    // depth, as a share of the pitch
    float resonance = 1;  // of noise: the higher, the narrower its band
};

/// A sound as a recipe. It is synthesised when it is first heard.
struct Sound {
    static constexpr int kSampleRate = 44100;

    std::string name;
    std::vector<Voice> voices;
    float room = 0;        // how much reverberation, from 0 to 1
    float loopLength = 0;  // of a loop; what rings past it is heard at its beginning

    float Duration() const;
    /// Mono. Never clips, and unless it is a loop begins and ends in silence.
    std::vector<std::int16_t> Synthesise() const;
};

using AudioClip = std::shared_ptr<const Sound>;

inline AudioClip MakeClip(Sound sound) {
    return std::make_shared<const Sound>(std::move(sound));
}

/// The pitch of a note, where 60 is middle C and each step a semitone.
float Note(float number);

}  // namespace bv
