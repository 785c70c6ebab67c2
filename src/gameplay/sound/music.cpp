/*
 * Chooses and starts the music loop, and lets other objects switch it. LevelLoopForScrees finds a
 * LoopEnable by object name, which finds the BackGroundSound in the same way and passes the
 * request on at the end of the frame. BackGroundSound then waits some frames more before it
 * touches the audio source. Either lookup may come back empty, and the request is then dropped.
 */
#include "gameplay/sound/music.h"

#include "engine/scene/find.h"
#include "services/config/morvenex_config.h"

namespace bv {
namespace {

constexpr int kFramesBeforeMusic = 10;

/// Looks only until it has been found.
template <class T>
Ref<T> FindOnce(Ref<T>& cached, const char* objectName) {
    if (cached) return cached;
    if (const Ref<Object> object = FindByName(objectName)) cached = object->Get<T>();
    return cached;
}

}  // namespace

void BackGroundSound::OnStart() {
    _loopNumber = _baseWrapper->GetInt(LoopNumProperty, 0);
    _audioSource = Owner().Get<AudioSource>();
    _morvenexConfig = MorvenexRemoteConfigFactory::Create();
}

void BackGroundSound::ChangeLoop(int number) {
    // Stored as well as kept in the field, since OnStart reads the number back from there.
    _baseWrapper->SetInt(LoopNumProperty, number);
    _loopNumber = number;
    PlayMusic(_baseWrapper->GetSoundSettings());
}

Routine BackGroundSound::PlayMusicSoon(bool enabled) {
    for (int frame = 0; frame < kFramesBeforeMusic; ++frame) co_await NextFrame();
    // The switch is as it was at the call, but the loop number is read only now: ChangeLoop with 2
    // and then 3, less than ten frames apart, plays loop 3 both times.
    if (enabled && _morvenexConfig->BackgroundMusicLoopEnabled()) {
        _audioSource->clip = _loopNumber < 0 ? _crystaslLoop : _loops.at(_loopNumber);
        _audioSource->Play();
    } else {
        _audioSource->Stop();
    }
}

Routine LoopEnable::TurnLoopLate(bool enabled) {
    co_await EndOfFrame();
    if (FindOnce(_backGroundSound, BackGroundSoundName)) _backGroundSound->PlayMusic(enabled);
}

// The setting is read late too, since the tap that asks for this may be about to change it.
Routine LoopEnable::FollowSettingsLate() {
    co_await EndOfFrame();
    if (FindOnce(_backGroundSound, BackGroundSoundName))
        _backGroundSound->PlayMusic(_baseWrapper->GetSoundSettings());
}

Routine LoopEnable::ChangeLoopLate(int number) {
    co_await EndOfFrame();
    if (FindOnce(_backGroundSound, BackGroundSoundName)) _backGroundSound->ChangeLoop(number);
}

Ref<LoopEnable> LevelLoopForScrees::LoopController() {
    return FindOnce(_loopEnable, "LoopHandler");
}

void LevelLoopForScrees::DisactiveLoop() {
    if (LoopController()) _loopEnable->TurnLoop(false);
}

void LevelLoopForScrees::ActiveLoop() {
    if (LoopController()) _loopEnable->PlayLoopWithSoundSettings();
}

}  // namespace bv
