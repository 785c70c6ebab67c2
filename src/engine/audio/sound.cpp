/*
 * Turns a sound recipe into 16-bit mono samples. Synthesise sizes a buffer by how long the voices
 * and any echo ring, adds each voice into it, lays echoes over the sum, folds the result into the
 * final length, then scales down what is too loud and converts it. Nothing outlives a call and the
 * noise has a fixed seed, so the same recipe gives the same samples.
 */
#include "engine/audio/sound.h"

#include "engine/core/random.h"

namespace bv {
namespace {

constexpr float kRate = Sound::kSampleRate;
constexpr float kRoomSeconds = 0.45f, kReleaseSeconds = 0.012f, kLoudest = 0.9f;

float Tone(Wave wave, float phase, float progress) {
    const float angle = phase * 2 * kPi;
    switch (wave) {
        case Wave::Triangle: return std::abs(std::fmod(phase, 1.f) * 4 - 2) - 1;
        // The harsh waves get their first few partials only, which keeps them soft and free of aliasing.
        case Wave::Square: return std::sin(angle) + std::sin(angle * 3) / 3 + std::sin(angle * 5) / 6;
        case Wave::Saw:
            return 0.7f *
                   (std::sin(angle) + std::sin(angle * 2) / 2 + std::sin(angle * 3) / 3 + std::sin(angle * 4) / 5);
        case Wave::Bell: return std::sin(angle + 1.4f * (1 - progress) * (1 - progress) * std::sin(angle * 3.5f));
        default: return std::sin(angle);
    }
}

/// White noise through a band-pass filter.
class NoiseBand {
public:
    // Steps a two-integrator filter by one sample and takes its band output. Both members carry
    // over to the next call, so call it once per sample, in order.
    float Next(float pitch, float resonance) {
        // The cap keeps the angle short of a quarter turn, where the tangent shoots off to
        // infinity.
        const float g = std::tan(kPi * std::min(pitch / kRate, 0.45f));
        const float band = (_first + g * (_random.Range(-1.f, 1.f) - _second)) / (1 + g * (g + 1 / resonance));
        _second += 2 * g * band;
        _first = 2 * band - _first;
        return band * 0.8f / std::sqrt(g * resonance + 0.01f);
    }

private:
    RandomSource _random{7};
    float _first = 0, _second = 0;
};

void Mix(const Voice& voice, std::vector<float>& samples) {
    const auto first = static_cast<std::size_t>(voice.at * kRate),
               count = static_cast<std::size_t>(voice.length * kRate);
    // The pitch changes by an equal ratio per sample, so a glide from 880 to 220 Hz passes 440
    // halfway. A count of 0 leaves both factors meaningless, but the loop then never runs.
    const float glide = voice.endPitch > 0 ? std::pow(voice.endPitch / voice.pitch, 1.f / count) : 1;
    const float fade = std::exp(-voice.decay / count);
    NoiseBand noise;
    float phase = 0, pitch = voice.pitch, level = voice.volume;
    for (std::size_t i = 0; i < count && first + i < samples.size(); ++i, pitch *= glide, level *= fade) {
        const float time = i / kRate;
        const float wobble = voice.vibrato > 0 ? 1 + voice.vibrato * std::sin(time * 2 * kPi * 7) : 1;
        // Wrapping at 2 cycles, not 1, keeps Bell smooth: its partial at 3.5 times the pitch
        // completes 7 whole turns there.
        phase = std::fmod(phase + pitch * wobble / kRate, 2.f);
        const float edges = Clamp01(time / std::max(voice.attack, 0.001f)) *
                            Clamp01((voice.length - time) / std::max(kReleaseSeconds, voice.length * 0.15f));
        samples[first + i] += level * edges *
                              (voice.wave == Wave::Noise ? noise.Next(pitch * wobble, voice.resonance)
                                                         : Tone(voice.wave, phase, time / voice.length));
    }
}

void AddRoom(std::vector<float>& samples, float amount) {
    // Each delay reads this copy, so that no echo feeds another delay.
    const std::vector<float> dry = samples;
    for (const std::size_t delay : {1117, 1361, 1621, 1949}) {
        std::vector<float> echo(dry.size());
        float dull = 0;
        for (std::size_t i = delay; i < dry.size(); ++i) {
            dull += (dry[i - delay] + echo[i - delay] * 0.62f - dull) * 0.45f;
            echo[i] = dull;
            samples[i] += dull * amount * 0.25f;
        }
    }
}

float RingingTime(const Sound& sound) {
    float end = 0;
    for (const Voice& voice : sound.voices) end = std::max(end, voice.at + voice.length);
    return end + (sound.room > 0 ? kRoomSeconds : 0);
}

}  // namespace

float Note(float number) {
    return 440 * std::exp2((number - 69) / 12);
}

float Sound::Duration() const {
    return loopLength > 0 ? loopLength : RingingTime(*this);
}

std::vector<std::int16_t> Sound::Synthesise() const {
    std::vector<float> ringing(static_cast<std::size_t>(RingingTime(*this) * kRate) + 1);
    for (const Voice& voice : voices) Mix(voice, ringing);
    if (room > 0) AddRoom(ringing, room);

    std::vector<float> samples(static_cast<std::size_t>(Duration() * kRate) + 1);
    for (std::size_t i = 0; i < ringing.size(); ++i) {
        // Past the end of a loop the index wraps: with a 1 s loop, what rings at 1.1 s is added
        // near 0.1 s. The clamp ramps the last 12 ms to zero.
        samples[i % samples.size()] += ringing[i] * Clamp01((ringing.size() - 1 - i) / (kReleaseSeconds * kRate));
    }
    // Starting at 0.9 leaves quieter sounds as they are; a peak of 1.8 halves everything.
    float peak = kLoudest;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    std::vector<std::int16_t> pcm;
    pcm.reserve(samples.size());
    for (const float sample : samples)
        pcm.push_back(static_cast<std::int16_t>(sample / peak * kLoudest * INT16_MAX));
    return pcm;
}

}  // namespace bv
