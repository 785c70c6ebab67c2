/*
 * Composes the sounds of the daily screens from noise, plain tones and bells. Each function fills
 * a Sound inside a lambda that is called on the spot, which allows loops and calls to Ring while
 * the static clip is still made just once.
 */
#include "content/sounds/daily_sounds.h"

namespace bv::sounds {
namespace {

using enum Wave;

void Ring(Sound& sound, float at, float note, float length, float volume = 0.26f) {
    sound.voices.push_back({.wave = Bell, .at = at, .length = length, .pitch = Note(note), .volume = volume});
}

}  // namespace

const AudioClip& MissionsDealt() {
    static const AudioClip clip = MakeClip([] {
        Sound sound{.name = "missions_dealt", .room = 0.12f};
        for (const float card : {0.f, 1.f, 2.f, 3.f}) {
            // Unnamed values run in the order wave, start, length, pitch, end pitch, volume,
            // attack, decay, vibrato, resonance.
            sound.voices.push_back({Noise, card * 0.08f, 0.1f, 1100, 2800, 0.14f, 0.03f, 2, 0, 2});
            // The note follows its card's swish by 0.06: card 3 swishes at 0.24 and sounds note 67
            // + 9 = 76 at 0.30.
            sound.voices.push_back({Triangle, 0.06f + card * 0.08f, 0.09f, Note(67 + card * 3), 0, 0.18f});
        }
        return sound;
    }());
    return clip;
}

const AudioClip& PrizeStamp() {
    static const AudioClip clip = MakeClip([] {
        Sound sound{
            "prize_stamp", {{Sine, 0.16f, 0.16f, 190, 70, 0.5f}, {Noise, 0.16f, 0.06f, 1500, 600, 0.2f}}, 0.25f};
        Ring(sound, 0, 79, 0.25f);
        Ring(sound, 0.08f, 84, 0.3f);
        // Lands 0.01 after the stamp's blow at 0.16, so the two are heard as one.
        Ring(sound, 0.17f, 91, 0.6f);
        return sound;
    }());
    return clip;
}

const AudioClip& GrandPrize() {
    static const AudioClip clip = MakeClip([] {
        Sound sound{.name = "grand_prize", .room = 0.35f};
        for (const float beat : {0.f, 0.11f, 0.22f})
            sound.voices.push_back({Triangle, beat, 0.1f, Note(67), 0, 0.3f});
        // The chord enters at 0.34, about one beat after the third repeated note at 0.22.
        for (const float note : {60.f, 72.f, 76.f, 79.f}) {
            sound.voices.push_back({Triangle, 0.34f, 0.9f, Note(note), 0, 0.16f, 0.01f, 3, 0.004f});
        }
        Ring(sound, 0.4f, 88, 0.5f, 0.16f);
        Ring(sound, 0.48f, 91, 0.5f, 0.16f);
        Ring(sound, 0.56f, 96, 0.8f, 0.16f);
        return sound;
    }());
    return clip;
}

const AudioClip& GoodMorning() {
    static const AudioClip clip = MakeClip([] {
        Sound sound{"good_morning", {{Noise, 0, 0.25f, 700, 3000, 0.12f, 0.12f, 2}}, 0.35f};
        Ring(sound, 0.1f, 77, 0.4f);
        Ring(sound, 0.22f, 81, 0.4f);
        Ring(sound, 0.34f, 84, 0.4f);
        // A gap of 0.18 instead of 0.12 sets the last and longest bell apart.
        Ring(sound, 0.52f, 89, 0.9f);
        return sound;
    }());
    return clip;
}

}  // namespace bv::sounds
