/*
 * Describes the chest sounds as lists of short synthesised voices, which MakeClip turns into
 * clips. Small helpers supply the recurring ingredients, and each public function places them in
 * time. A clip is made on the first call and kept in a static, so later calls return a reference
 * to the same one.
 */
#include "content/sounds/chest_clips.h"

namespace bv::chest_clips {
namespace {

Voice Click(float at, float pitch) {
    return {.wave = Wave::Noise, .at = at, .length = 0.05f, .pitch = pitch, .volume = 0.6f, .resonance = 5};
}

Voice Thud(float at, float volume) {
    return {.at = at, .length = 0.22f, .pitch = 150, .endPitch = 55, .volume = volume};
}

Voice Chime(float at, float note, float length = 0.6f) {
    return {.wave = Wave::Bell, .at = at, .length = length, .pitch = Note(note), .volume = 0.26f};
}

Voice Whoosh(float length, float from, float to) {
    // There is no start time, so it begins with the clip. It swells for a third of its length: 0.1
    // of a 0.3 second whoosh.
    return {.wave = Wave::Noise,
            .length = length,
            .pitch = from,
            .endPitch = to,
            .volume = 0.35f,
            .attack = length / 3,
            .decay = 2};
}

}  // namespace

const AudioClip& Key() {
    // Three clicks fall in pitch, and the chime shares the start of the last one, 0.16, as the
    // lock gives way.
    static const AudioClip clip = MakeClip(
        {"ChestKey", {Click(0, 3200), Click(0.07f, 2500), Click(0.16f, 1500), Chime(0.16f, 93, 0.2f)}, 0.1f});
    return clip;
}

const AudioClip& Open() {
    const Voice creak{.wave = Wave::Saw,
                      .length = 0.2f,
                      .pitch = 140,
                      .endPitch = 330,
                      .volume = 0.12f,
                      .decay = 1,
                      .vibrato = 0.1f};
    // The thud at 0.18 comes in just before the creak ends at 0.2.
    static const AudioClip clip =
        MakeClip({"ChestOpen", {Click(0, 900), creak, Whoosh(0.3f, 500, 3000), Thud(0.18f, 0.5f)}, 0.2f});
    return clip;
}

const AudioClip& Fall() {
    // The second thud has a third of the first one's volume, like a small bounce.
    static const AudioClip clip =
        MakeClip({"ChestFall",
                  {Thud(0, 0.9f), Click(0, 500), Click(0.05f, 4200), Click(0.11f, 5200), Thud(0.2f, 0.3f)},
                  0.15f});
    return clip;
}

const AudioClip& Flash() {
    // Chimes start 0.07 apart. The last three ring for a full second, so the clip's voices end at
    // 0.35 + 1 = 1.35.
    static const AudioClip clip = MakeClip({"ChestFlash",
                                            {Chime(0, 72), Chime(0.07f, 76), Chime(0.14f, 79), Chime(0.21f, 84, 1),
                                             Chime(0.28f, 88, 1), Chime(0.35f, 91, 1), Whoosh(0.5f, 4000, 9000)},
                                            0.4f});
    return clip;
}

const AudioClip& ShowPanel() {
    static const AudioClip clip =
        MakeClip({"ChestRoomPanel", {Whoosh(0.35f, 400, 2200), Chime(0.2f, 67), Chime(0.28f, 74)}, 0.3f});
    return clip;
}

const AudioClip& ShowSmallChest() {
    static const AudioClip clip =
        MakeClip({"SmallChest", {{.length = 0.09f, .pitch = 330, .endPitch = 720, .volume = 0.4f}}, 0.1f});
    return clip;
}

}  // namespace bv::chest_clips
