/*
 * Plays synthesised sounds through OpenAL on a fixed pool of sources. `Start` takes a slot and
 * returns a rising channel number, by which `Adjust` and `Stop` find it again until the slot is
 * reused. An `AudioSource` remembers its channel and the clock ticks at which its sounds end, so
 * it can tell whether it is playing without asking OpenAL. With no output open, sounds are still
 * announced and timed, but channel 0 is returned and nothing is heard.
 */
#include "engine/audio/audio.h"

#include <array>
#include <map>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include "engine/core/clock.h"
#include "engine/core/log.h"

namespace bv {
namespace {

/// Without a sound card the system's sound libraries fill the terminal, and have no common switch against it.
ALCdevice* OpenSpeakersQuietly() {
    // The first descriptor keeps the real error stream, to be put back after the device has
    // opened.
    const int terminal = dup(STDERR_FILENO), nowhere = open("/dev/null", O_WRONLY);
    // Redirects only if both descriptors were obtained, since otherwise the stream could not be
    // restored. It is muted for the whole process meanwhile.
    const bool muffled = terminal >= 0 && nowhere >= 0 && dup2(nowhere, STDERR_FILENO) >= 0;
    ALCdevice* device = alcOpenDevice(nullptr);
    if (muffled) dup2(terminal, STDERR_FILENO);
    close(nowhere);
    close(terminal);
    return device;
}

}  // namespace

struct Audio::Mixer {
    struct Slot {
        ALuint source = 0;
        Channel channel = 0;
    };

    // The context must be current before any source can be generated.
    Mixer(ALCdevice* opened, ALCcontext* made) : device(opened), context(made) {
        alcMakeContextCurrent(context);
        for (Slot& slot : slots) alGenSources(1, &slot.source);
    }

    // Sources go before buffers, because OpenAL refuses to delete a buffer that is still attached
    // to a source. The context is released before it is destroyed, and the device is closed last.
    ~Mixer() {
        for (Slot& slot : slots) alDeleteSources(1, &slot.source);
        for (auto& [clip, buffer] : buffers) alDeleteBuffers(1, &buffer);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
        alcCloseDevice(device);
    }

    // A clip is synthesised on first use and its buffer kept as long as the mixer. OpenAL never
    // hands out buffer name 0, so the 0 of a fresh map entry means not yet made. The size is in
    // bytes: 1000 samples of 16 bits are 2000.
    ALuint BufferOf(const AudioClip& clip) {
        ALuint& buffer = buffers[clip];
        if (buffer == 0) {
            const std::vector<std::int16_t> pcm = clip->Synthesise();
            alGenBuffers(1, &buffer);
            alBufferData(buffer, AL_FORMAT_MONO16, pcm.data(), static_cast<ALsizei>(pcm.size() * 2),
                         Sound::kSampleRate);
        }
        return buffer;
    }

    static ALint Read(const Slot& slot, ALenum what) {
        ALint value = 0;
        alGetSourcei(slot.source, what, &value);
        return value;
    }

    /// An idle one, or else the one whose sound began first and is no loop.
    Slot& FreeSlot() {
        // Tuples compare from left to right, and false sorts before true. If all slots are busy,
        // with a loop on channel 3 and single sounds on 7 and 9 among them, 7 is taken before 9
        // and before the loop. If all of them loop, the oldest loop gives way.
        return *std::ranges::min_element(slots, {}, [](const Slot& slot) {
            const bool busy = Read(slot, AL_SOURCE_STATE) == AL_PLAYING;
            return std::tuple(busy, busy && Read(slot, AL_LOOPING), slot.channel);
        });
    }

    // Slots never used also hold 0, so 0 must not match. A channel whose slot has since been
    // reused is not found either, which keeps a late `Stop` from cutting off another sound.
    Slot* Find(Channel channel) {
        const auto found = std::ranges::find(slots, channel, &Slot::channel);
        return channel == 0 || found == slots.end() ? nullptr : &*found;
    }

    ALCdevice* device;
    ALCcontext* context;
    std::array<Slot, 32> slots;
    std::map<AudioClip, ALuint> buffers;
    Channel lastChannel = 0;
};

Audio::Audio() = default;
Audio::~Audio() = default;

bool Audio::Open(Output output) {
    // The environment is set before a device is opened, as the library reads it when it starts up.
    // The final 0 respects a log level the user has set, while the 1 below overrides their driver.
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    if (output == Output::Recording) setenv("ALSOFT_DRIVERS", "null", 1);
    ALCdevice* device = output == Output::Speakers ? OpenSpeakersQuietly() : alcLoopbackOpenDeviceSOFT(nullptr);
    if (!device) return false;

    std::vector<ALCint> settings{ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE};
    // A loopback device has no format of its own, so the context must state one; the buffer in
    // `Record` relies on it being mono and 16 bits.
    if (output == Output::Recording) {
        settings.insert(settings.end(), {ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                         ALC_SHORT_SOFT, ALC_FREQUENCY, Sound::kSampleRate});
    }
    // The list of settings ends at a zero.
    settings.push_back(0);
    ALCcontext* context = alcCreateContext(device, settings.data());
    if (!context) {
        alcCloseDevice(device);
        return false;
    }
    _mixer = std::make_unique<Mixer>(device, context);
    // Applies a volume that was set before there was a mixer to take it.
    SetVolume(_volume);
    return true;
}

// Renders the next stretch of sound on demand, so successive calls continue one another. Half a
// second gives half of `kSampleRate` samples, rounded down.
std::vector<std::int16_t> Audio::Record(float seconds) {
    if (!_mixer) Throw<std::logic_error>("No output is open to record from");
    std::vector<std::int16_t> samples(static_cast<std::size_t>(seconds * Sound::kSampleRate));
    alcRenderSamplesSOFT(_mixer->device, samples.data(), static_cast<ALCsizei>(samples.size()));
    return samples;
}

void Audio::SetVolume(float volume) {
    _volume = volume;
    if (_mixer) alListenerf(AL_GAIN, volume);
}

void Audio::SetPaused(bool paused) {
    if (_mixer) paused ? alcDevicePauseSOFT(_mixer->device) : alcDeviceResumeSOFT(_mixer->device);
}

Audio::Channel Audio::Start(const AudioClip& clip, float volume, float pitch, bool loop) {
    // Comes before the mixer check, so listeners learn of sounds even when there is no output.
    played(*clip, volume * _volume, pitch);
    if (!_mixer) return 0;
    Mixer::Slot& slot = _mixer->FreeSlot();
    slot.channel = ++_mixer->lastChannel;
    // A source must be stopped before its buffer can be exchanged.
    alSourceStop(slot.source);
    alSourcei(slot.source, AL_BUFFER, static_cast<ALint>(_mixer->BufferOf(clip)));
    alSourcei(slot.source, AL_LOOPING, loop);
    // Finds the slot by its channel, so the new number must already be in place.
    Adjust(slot.channel, volume, pitch);
    alSourcePlay(slot.source);
    return slot.channel;
}

void Audio::Adjust(Channel channel, float volume, float pitch) {
    if (const Mixer::Slot* slot = _mixer ? _mixer->Find(channel) : nullptr) {
        alSourcef(slot->source, AL_GAIN, volume);
        alSourcef(slot->source, AL_PITCH, pitch);
    }
}

void Audio::Stop(Channel channel) {
    if (const Mixer::Slot* slot = _mixer ? _mixer->Find(channel) : nullptr) alSourceStop(slot->source);
}

// The old sound ends even if there is no clip or the source is inactive. One-shots play on.
void AudioSource::Play() {
    Stop();
    if (!clip || !ActiveAndEnabled()) return;
    _playing.value.channel = Use<Audio>().Start(clip, volume, pitch, loop);
    _playing.value.clipEnd = loop ? INT64_MAX : EndOf(*clip);
}

// The channel is not kept, so neither `Stop` nor later changes of volume reach a one-shot. Of
// several, the latest end counts.
void AudioSource::PlayOneShot(const AudioClip& sound, float volumeScale) {
    if (!sound) Throw<std::invalid_argument>("Asked to play an empty clip");
    Use<Audio>().Start(sound, volume * volumeScale, pitch, false);
    _playing.value.oneShotEnd = std::max(_playing.value.oneShotEnd, EndOf(*sound));
}

// Leaves 0 behind, which makes a second call harmless. The end of the one-shots stays, so
// `IsPlaying` may remain true.
void AudioSource::Stop() {
    Use<Audio>().Stop(std::exchange(_playing.value.channel, 0));
    _playing.value.clipEnd = 0;
}

bool AudioSource::IsPlaying() const {
    return Time().tick < std::max(_playing.value.clipEnd, _playing.value.oneShotEnd);
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

// Passes changes of volume and pitch on to the clip while it runs.
void AudioSource::OnLayout() {
    if (Time().tick < _playing.value.clipEnd) Use<Audio>().Adjust(_playing.value.channel, volume, pitch);
}

// Rounded up to whole ticks: 1.5 seconds at pitch 2 last 0.75, which at 50 ticks a second would be
// 37.5 and so 38. The lower bound on pitch avoids dividing by zero.
std::int64_t AudioSource::EndOf(const Sound& sound) const {
    return Time().tick + static_cast<int>(std::ceil(sound.Duration() / std::max(pitch, 0.01f) * kTicksPerSecond));
}

}  // namespace bv
