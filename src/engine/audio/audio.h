#pragma once

#include <memory>
#include <vector>

#include "engine/audio/sound.h"
#include "engine/scene/object.h"

namespace bv {

/// The way to the speakers. Until it is opened, sounds play unheard. Reach it with `Use<Audio>()`.
class Audio {
public:
    enum class Output { Speakers, Recording };
    using Channel = int;  // 0 is none

    /// Each sound as it starts, with its volume and pitch.
    Event<const Sound&, float, float> played;

    Audio();
    ~Audio();

    /// False if there is no such device.
    bool Open(Output output);
    /// The next that much of what is heard, for an output that records.
    std::vector<std::int16_t> Record(float seconds);

    float Volume() const { return _volume; }
    void SetVolume(float volume);
    void SetPaused(bool paused);

    Channel Start(const AudioClip& clip, float volume, float pitch, bool loop);
    void Adjust(Channel channel, float volume, float pitch);
    void Stop(Channel channel);

private:
    struct Mixer;

    std::unique_ptr<Mixer> _mixer;
    float _volume = 1;
};

/// Plays sounds. Whether it is playing goes by game time, so that play is the same with and without a sound card.
class AudioSource final : public Component {
public:
    AudioClip clip;
    float volume = 1, pitch = 1;
    bool loop = false, playOnEnable = false;

    /// Plays `clip` from its beginning.
    void Play();
    /// Plays over whatever is playing, and to its end.
    void PlayOneShot(const AudioClip& sound, float volumeScale = 1);
    /// Stops `clip`.
    void Stop();
    bool IsPlaying() const;

private:
    struct Playing {
        Audio::Channel channel = 0;
        std::int64_t clipEnd = 0, oneShotEnd = 0;  // ticks
    };

    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void OnLayout() override;
    std::int64_t EndOf(const Sound& sound) const;

    NotCloned<Playing> _playing;
};

}  // namespace bv
