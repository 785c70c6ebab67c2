/*
 * Builds the short clips of the result screens from a few synthesised voices. Bell, Thump and Air
 * each shape one voice, and the public functions give the voices their start times and hand them
 * to MakeClip. Each clip sits in a function-local static, so it is made on the first call for it,
 * and later calls return a reference to the same one.
 */
#include "content/sounds/result_clips.h"

#include <array>

namespace bv::result_clips {
namespace {

Voice Bell(float at, float note, float length, float volume = 0.2f) {
    return {.wave = Wave::Bell, .at = at, .length = length, .pitch = Note(note), .volume = volume};
}

Voice Thump(float at, float volume) {
    return {.at = at, .length = 0.16f, .pitch = 130, .endPitch = 55, .volume = volume};
}

// The attack takes half the length, so the noise swells before it fades: at 0.28 s long it peaks
// at 0.14 s.
Voice Air(float at, float length, float from, float to, float volume) {
    return {.wave = Wave::Noise,
            .at = at,
            .length = length,
            .pitch = from,
            .endPitch = to,
            .volume = volume,
            .attack = length / 2,
            .decay = 2};
}

/// It swoops in, and rings as it lands.
AudioClip Star(float note) {
    // The air lasts 0.28 s, and the thump and the first bell start at that moment, so the landing
    // follows without a gap. The other bells add a fifth and an octave: Star(76) rings 76, 83 and
    // 88.
    return MakeClip({"ResultStar",
                     {Air(0, 0.28f, 700, 3200, 0.12f), Thump(0.28f, 0.3f), Bell(0.28f, note, 0.7f),
                      Bell(0.33f, note + 7, 0.7f, 0.14f), Bell(0.38f, note + 12, 0.8f, 0.1f)},
                     0.3f});
}

}  // namespace

const AudioClip& ProgressStar() {
    static const AudioClip clip =
        MakeClip({"ProgressStar", {Bell(0, 84, 0.3f), Bell(0.07f, 88, 0.3f), Bell(0.14f, 91, 0.6f)}, 0.25f});
    return clip;
}

const AudioClip& ResultStar(int index) {
    static const std::array clips{Star(76), Star(79), Star(84)};
    // The first call builds all three stars, whichever index it asks for. An index outside 0 to 2
    // makes at() throw.
    return clips.at(index);
}

const AudioClip& PartyPopper() {
    const Voice crack{.wave = Wave::Noise, .length = 0.09f, .pitch = 1800, .endPitch = 600, .volume = 0.35f};
    static const AudioClip clip =
        MakeClip({"PartyPopper", {crack, Thump(0, 0.3f), Air(0.04f, 0.5f, 6000, 3500, 0.06f)}, 0.25f});
    return clip;
}

const AudioClip& Heartbeat() {
    static const AudioClip clip = MakeClip({"Heartbeat", {Thump(0, 0.45f), Thump(0.2f, 0.3f)}, 0.1f});
    return clip;
}

const AudioClip& HeartBreak() {
    const Voice crack{.wave = Wave::Noise, .length = 0.06f, .pitch = 2600, .volume = 0.3f, .resonance = 4};
    const Voice sigh{.wave = Wave::Triangle,
                     .at = 0.05f,
                     .length = 0.4f,
                     .pitch = Note(64),
                     .endPitch = Note(55),
                     .volume = 0.18f};
    static const AudioClip clip = MakeClip({"HeartBreak", {crack, sigh}, 0.2f});
    return clip;
}

const AudioClip& Tick() {
    static const AudioClip clip =
        MakeClip({"MultiplierTick",
                  {{.wave = Wave::Triangle, .length = 0.07f, .pitch = 900, .endPitch = 600, .volume = 0.16f}}});
    return clip;
}

const AudioClip& Swish() {
    static const AudioClip clip =
        MakeClip({"Swish", {Air(0, 0.16f, 600, 2200, 0.14f), Bell(0.1f, 79, 0.2f, 0.1f)}, 0.1f});
    return clip;
}

}  // namespace bv::result_clips
