/*
 * Writes the background music as text patterns and renders it into looping clips. Each tune starts
 * a Score with a base note, adds melodic parts and drum beats one by one, and closes with Looped.
 * WorldLoops and CrystalLoop render on their first call and hand out the stored result from then
 * on.
 */
#include "content/sounds/music_loops.h"

#include "content/sounds/score.h"

// Each loop is four bars of eight steps.
namespace bv {
namespace {

using enum Wave;

// The melodic voices carry no pitch, since the pattern gives it; the drums below have a fixed one.
constexpr Voice kMarimba{.wave = Sine, .length = 0.15f, .volume = 0.3f, .decay = 5};
constexpr Voice kChime{.wave = Bell, .length = 0.6f, .volume = 0.17f, .decay = 5};
constexpr Voice kPluck{.wave = Triangle, .length = 0.1f, .volume = 0.16f, .decay = 5};
constexpr Voice kFlute{.length = 0.05f, .volume = 0.22f, .attack = 0.05f, .decay = 0.8f, .vibrato = 0.007f};
constexpr Voice kReed{.wave = Saw, .length = 0.04f, .volume = 0.15f, .attack = 0.02f, .decay = 1.5f};
constexpr Voice kBlip{.wave = Square, .length = 0, .volume = 0.08f, .decay = 4};
constexpr Voice kPad{.wave = Triangle, .length = 0.3f, .volume = 0.08f, .attack = 0.4f, .decay = 0.6f};
constexpr Voice kBass{.wave = Triangle, .length = 0.02f, .volume = 0.3f, .attack = 0.01f, .decay = 2};

constexpr Voice kKick{.length = 0.14f, .pitch = 130, .endPitch = 48, .volume = 0.35f};
constexpr Voice kTom{.length = 0.22f, .pitch = 190, .endPitch = 110, .volume = 0.22f};
constexpr Voice kBlock{.length = 0.05f, .pitch = 980, .endPitch = 860, .volume = 0.12f, .decay = 6};
constexpr Voice kClap{.wave = Noise, .length = 0.11f, .pitch = 1700, .volume = 0.1f, .decay = 6};
constexpr Voice kShaker{.wave = Noise, .length = 0.06f, .pitch = 6500, .volume = 0.05f, .attack = 0.012f};

AudioClip Meadow() {
    // Keep every melodic part at 32 steps, or the parts no longer end together. Mind the dash:
    // alone it holds a note, while "-5" is a note below the base. The last argument moves a whole
    // part, here by -12 and -24 to put the pluck and bass under the tune.
    return Score(72, 0.26f)
        .Play(kMarimba, "4 . 7 4 0 . 2 4 | 9 . 7 4 0 - . . | 5 . 9 12 9 . 7 5 | 2 4 2 -1 -5 - . .")
        .Play(kPluck, ". 4 . 7 . 4 . 7 | . 4 . 9 . 4 . 9 | . 5 . 9 . 5 . 9 | . 2 . 7 . 2 . 11", -12)
        .Play(kBass, "0 - . . 7 - . . | -3 - . . 4 - . . | -7 - . . 0 - . . | -5 - . . 2 - -1 .", -24)
        .Beat(kShaker, ".x")
        .Beat(kKick, "x...")
        .Looped("Meadow", 0.3f);
}

AudioClip Canyon() {
    // The last bar holds one flute note for six steps and then rests for two, a breath before the
    // tune comes round again.
    return Score(69, 0.28f)
        .Play(kFlute, "7 - - 12 10 7 5 - | 2 - - 5 2 - -2 - | 0 - 5 - 9 - 7 5 | 7 - - - - - . .")
        .Play(kPluck, ". 3 7 . . 3 7 . | . 2 5 . . 2 5 . | . 5 9 . . 5 9 . | . 2 7 . . 2 7 11", -12)
        .Play(kBass, "0 - . 0 7 - . . | -2 - . -2 5 - . . | 5 - . 5 0 - . . | 7 - . 7 2 - . .", -24)
        .Beat(kBlock, "x.xx")
        .Looped("Canyon", 0.5f);
}

AudioClip Snow() {
    // The pad has one note per bar, held for all eight steps, which keeps the sparse chime from
    // leaving holes.
    return Score(77, 0.32f)
        .Play(kChime, "7 . 4 . 11 . 7 . | 9 . . 7 4 . . . | 5 . 9 . 12 . 9 5 | 7 . . 4 2 . . .")
        .Play(kPad, "4 - - - - - - - | 0 - - - - - - - | 9 - - - - - - - | 11 - - - - - - -", -12)
        .Play(kBass, "0 - - - 7 - - - | -3 - - - 4 - - - | 5 - - - 0 - - - | 7 - - - 2 - - -", -24)
        .Beat(kShaker, "..xx")
        .Looped("Snow", 0.7f);
}

AudioClip NightCity() {
    // The blips are moved up by 12, unlike the accompaniment in the other tunes, and so leave the
    // range below to the reed and bass.
    return Score(62, 0.25f)
        .Play(kReed, "7 - . 10 12 - 10 7 | 8 - - 7 3 - . . | 7 - . 10 15 - 14 10 | 14 - - 12 10 - . .")
        .Play(kBlip, "0 3 7 12 0 3 7 12 | 0 3 8 12 0 3 8 12 | -2 3 7 10 -2 3 7 10 | -2 2 5 10 -2 2 5 10", 12)
        .Play(kBass, "0 . 0 12 0 . 0 12 | -4 . -4 8 -4 . -4 8 | 3 . 3 15 3 . 3 15 | -2 . -2 10 -2 . -2 10", -24)
        .Beat(kKick, "x.")
        .Beat(kClap, "..x.")
        .Beat(kShaker, ".x")
        .Looped("NightCity", 0.35f);
}

AudioClip Volcano() {
    // Kick and bass both strike on steps 1, 4 and 7 of a bar, and the tom answers on 3, 6 and 8.
    // Change one of these patterns and the others have to follow. Beat patterns here have 2, 4 or
    // 8 steps, so they fit a bar evenly.
    return Score(64, 0.24f)
        .Play(kMarimba, "0 . 0 3 7 . 5 3 | 1 . 1 5 8 . 7 5 | 0 . 3 7 12 . 10 7 | 10 8 7 5 1 - . .")
        .Play(kPad, "7 - - - - - - - | 8 - - - - - - - | 7 - - - - - - - | 5 - - - - - - -", -12)
        .Play(kBass, "0 - . 0 - . 0 . | 1 - . 1 - . 1 . | 0 - . 0 - . 0 . | -2 - . -2 - . 1 .", -24)
        .Beat(kKick, "x..x..x.")
        .Beat(kTom, "..x..x.x")
        .Looped("Volcano", 0.4f);
}

AudioClip Crystal() {
    // The pluck plays on every step without a rest, and the step value of 0.2 is the smallest of
    // the six tunes, so this one feels the busiest.
    return Score(74, 0.2f)
        .Play(kChime, "12 . . 11 . . 7 . | 14 . . 9 . . 6 . | 11 . . 7 . . 4 . | 9 . 11 . 14 . 18 .")
        .Play(kPluck, "0 4 7 11 12 11 7 4 | 2 6 9 12 14 12 9 6 | 4 7 11 14 16 14 11 7 | 2 6 9 12 14 12 9 6", -12)
        .Play(kBass, "0 - - . 0 - 7 . | 2 - - . 2 - 9 . | 4 - - . 4 - 11 . | 2 - - . 2 - 9 .", -24)
        .Beat(kKick, "x...")
        .Beat(kShaker, "..x.")
        .Looped("Crystal", 0.6f);
}

}  // namespace

const std::vector<AudioClip>& WorldLoops() {
    // All five are rendered together on the first call, so the whole cost falls there. The music
    // component receives them in this order.
    static const std::vector<AudioClip> loops{Meadow(), Canyon(), Snow(), NightCity(), Volcano()};
    return loops;
}

const AudioClip& CrystalLoop() {
    static const AudioClip loop = Crystal();
    return loop;
}

}  // namespace bv
