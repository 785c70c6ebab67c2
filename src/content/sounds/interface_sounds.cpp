/*
 * Makes the clips for buttons, pop-ups and crystals, and offers a way to play a clip without an
 * object. Each clip is made on first use and then shared by reference. The melodic ones come from
 * Bells, which spaces a list of notes evenly.
 */
#include "content/sounds/interface_sounds.h"

#include "engine/audio/audio.h"
#include "engine/core/locator.h"

namespace bv::sounds {
namespace {

/// Small bells, one after another.
std::vector<Voice> Bells(std::initializer_list<float> notes, float gap, float length, float volume) {
    std::vector<Voice> voices;
    for (const float note : notes) {
        // The number of voices so far is the index of this note. With a gap of 0.08, four notes
        // start at 0, 0.08, 0.16 and 0.24; an empty list gives no voices.
        const float at = gap * static_cast<float>(voices.size());
        voices.push_back({.wave = Wave::Bell, .at = at, .length = length, .pitch = Note(note), .volume = volume});
    }
    return voices;
}

}  // namespace

const AudioClip& ButtonClick() {
    static const AudioClip clip =
        MakeClip({"ButtonClick",
                  {{.length = 0.07f, .pitch = 520, .endPitch = 820, .volume = 0.32f},
                   {.wave = Wave::Noise, .length = 0.02f, .pitch = 3200, .volume = 0.08f}}});
    return clip;
}

const AudioClip& SwitchFlip() {
    static const AudioClip clip =
        MakeClip({"SwitchFlip",
                  {{.wave = Wave::Triangle, .length = 0.04f, .pitch = 700, .volume = 0.28f},
                   {.wave = Wave::Triangle, .at = 0.07f, .length = 0.06f, .pitch = 1050, .volume = 0.28f}}});
    return clip;
}

const AudioClip& PopUpOpen() {
    static const AudioClip clip = MakeClip(
        {"PopUpOpen",
         {{.wave = Wave::Noise, .length = 0.2f, .pitch = 700, .endPitch = 2600, .volume = 0.1f, .attack = 0.07f},
          {.at = 0.1f, .length = 0.16f, .pitch = 390, .endPitch = 660, .volume = 0.18f}},
         0.15f});
    return clip;
}

const AudioClip& TitleChime() {
    static const AudioClip clip = MakeClip({"TitleChime", Bells({72, 76, 79, 84}, 0.08f, 0.6f, 0.16f), 0.35f});
    return clip;
}

const AudioClip& CrystalsScatter() {
    // The notes leap up and down so that the crystals seem to scatter, where CrystalsFly climbs
    // steadily.
    static const AudioClip clip =
        MakeClip({"CrystalsScatter", Bells({96, 91, 100, 93, 98, 88, 95}, 0.03f, 0.22f, 0.22f), 0.25f});
    return clip;
}

const AudioClip& CrystalsFly() {
    static const AudioClip clip =
        MakeClip({"CrystalsFly", Bells({79, 81, 84, 86, 88, 91, 93, 96}, 0.055f, 0.3f, 0.24f), 0.3f});
    return clip;
}

void Play(const AudioClip& clip) {
    // Goes straight to the audio service, with no AudioSource in between. The caller gets nothing
    // back by which to stop the sound.
    Use<Audio>().Start(clip, 1, 1, false);
}

}  // namespace bv::sounds
