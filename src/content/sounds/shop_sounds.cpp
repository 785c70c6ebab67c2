/*
 * Builds the clips of the shop, each on the first call for it, and returns references to them.
 * Some are written out voice by voice; the others start from Arpeggio, which spaces bell notes
 * evenly.
 */
#include "content/sounds/shop_sounds.h"

namespace bv::sounds {
namespace {

using enum Wave;

/// Bells, one after another.
Sound Arpeggio(std::string name, const std::vector<float>& notes, float gap, float length, float room) {
    // Note i starts at i * gap, so four notes with a gap of 0.045 start at 0, 0.045, 0.09 and
    // 0.135 s. They overlap where the length is greater than the gap.
    Sound sound{.name = std::move(name), .room = room};
    for (std::size_t i = 0; i < notes.size(); ++i) {
        sound.voices.push_back(
            {.wave = Bell, .at = i * gap, .length = length, .pitch = Note(notes[i]), .volume = 0.3f, .decay = 5});
    }
    return sound;
}

}  // namespace

const AudioClip& ShopPay() {
    static const AudioClip clip = MakeClip(Arpeggio("shop_pay", {95, 91, 88, 100}, 0.045f, 0.22f, 0.15f));
    return clip;
}

const AudioClip& ShopTab() {
    // The values go into Voice by position, so a new order of its fields would change the sound.
    static const AudioClip clip = MakeClip(
        {"shop_tab", {{Noise, 0, 0.11f, 900, 2600, 0.2f, 0.03f, 2, 0, 2}, {Sine, 0.02f, 0.08f, 520, 700, 0.3f}}});
    return clip;
}

const AudioClip& ShopWear() {
    static const AudioClip clip = MakeClip(
        {"shop_wear", {{Sine, 0, 0.12f, 330, 760, 0.45f}, {Triangle, 0.08f, 0.16f, Note(84), 0, 0.25f}}, 0.1f});
    return clip;
}

const AudioClip& ShopWearExclusive() {
    static const AudioClip clip =
        MakeClip(Arpeggio("shop_wear_exclusive", {74, 81, 86, 90, 93}, 0.05f, 0.5f, 0.35f));
    return clip;
}

const AudioClip& ShopNotch() {
    static const AudioClip clip = MakeClip({"shop_notch", {{Triangle, 0, 0.05f, 1250, 900, 0.3f, 0.002f, 6}}});
    return clip;
}

const AudioClip& ShopReveal() {
    // The lambda runs once, when the static is initialised, and adds the noise before MakeClip
    // takes the sound.
    static const AudioClip clip = MakeClip([] {
        Sound fanfare = Arpeggio("shop_reveal", {72, 76, 79, 84, 88}, 0.07f, 0.6f, 0.3f);
        fanfare.voices.push_back({Noise, 0, 0.18f, 2400, 700, 0.3f, 0.002f, 6});
        return fanfare;
    }());
    return clip;
}

}  // namespace bv::sounds
