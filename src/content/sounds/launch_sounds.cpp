/*
 * Makes the clips for the flying finishes from a few layered voices each. A clip is synthesised
 * once, on the first call, but is returned by value, so every caller receives its own AudioClip
 * object.
 */
#include "content/sounds/launch_sounds.h"

namespace bv::launch_sounds {

using enum Wave;

AudioClip Ready() {
    static const AudioClip clip =
        MakeClip({"Ready", {{Triangle, 0, 0.12f, Note(72)}, {Triangle, 0.1f, 0.3f, Note(79)}}, 0.2f});
    return clip;
}

AudioClip Magnet() {
    // The bell at 0.75 overlaps the end of the rising tone at 0.8, so the pull ends in a catch
    // without a gap.
    static const AudioClip clip = MakeClip(
        {"Magnet", {{Triangle, 0, 0.8f, 140, 520, 0.4f, 0.1f, 1, 0.08f}, {Bell, 0.75f, 0.3f, 660, 0, 0.4f}}, 0.2f});
    return clip;
}

AudioClip Hurl() {
    static const AudioClip clip = MakeClip(
        {"Hurl", {{Sine, 0, 0.2f, 180, 70, 0.6f}, {Noise, 0, 0.8f, 500, 2600, 0.5f, 0.12f, 2, 0, 2}}, 0.2f});
    return clip;
}

AudioClip LiftOff() {
    // The low drop is over at 0.5, while the noise carries on to 1.3 and the rising tone to 1.2.
    static const AudioClip clip = MakeClip({"LiftOff",
                                            {{Sine, 0, 0.5f, 110, 38, 0.7f},
                                             {Noise, 0, 1.3f, 220, 900, 0.6f, 0.02f, 2},
                                             {Sine, 0.1f, 1.1f, 500, 1500, 0.1f, 0.2f, 2}},
                                            0.3f});
    return clip;
}

AudioClip Ring() {
    static const AudioClip clip = MakeClip(
        {"HeightRing", {{Bell, 0, 0.25f, Note(84), 0, 0.3f}, {Bell, 0.05f, 0.3f, Note(91), 0, 0.3f}}, 0.3f});
    return clip;
}

AudioClip Crash() {
    static const AudioClip clip = MakeClip(
        {"Crash",
         {{Sine, 0, 0.25f, 150, 55, 0.6f}, {Noise, 0, 0.3f, 1400, 500}, {Noise, 0.09f, 0.2f, 2400, 900, 0.25f}},
         0.25f});
    return clip;
}

AudioClip DrumBeat() {
    // The high, faint noise lasts until 1.02 and so outlives the drum tone, which stops at 0.7.
    static const AudioClip clip = MakeClip(
        {"DrumBeat",
         {{Sine, 0, 0.7f, 120, 52, 0.8f}, {Noise, 0, 0.08f, 700, 300, 0.3f}, {Noise, 0.02f, 1, 6500, 0, 0.16f}},
         0.35f});
    return clip;
}

}  // namespace bv::launch_sounds
