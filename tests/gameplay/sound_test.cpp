/*
 * Checks what the level's sounds, music and haptics send to the audio and device services.
 * SoundStage loads a scene with just the sounds and records the name of each sound played and the
 * strength of each rumble, and the tests compare these lists with what a run of calls should give.
 * Two tests open the recording output instead and measure the mixed samples. The haptic tests
 * depend on whether the device can hum, which the stage decides when it is built.
 */
#include <map>

#include <gmock/gmock.h>

#include "content/sounds/level_sounds.h"
#include "engine/core/clock.h"
#include "engine/scene/scenes.h"
#include "gameplay/sound/asmr_controller.h"
#include "gameplay/sound/indexed_sounds.h"
#include "gameplay/sound/music.h"
#include "gameplay/sound/sound_controller.h"
#include "platform/device/device.h"
#include "support/clip_checks.h"
#include "support/test_game.h"

namespace bv {
namespace {

using Names = std::vector<std::string>;
using Strengths = std::vector<float>;

// Strengths as the device receives them. A hum has no end of its own here: it is ended by a
// further rumble of strength 0.
constexpr float kSelection = 0.25f, kLightImpact = 0.4f, kHum = 0.36f, kStop = 0;

// Stands in for a device that can hold a continuous rumble, so that the hum can be tested on a
// machine without one.
class HummingDevice final : public HapticEligibility {
    bool SimpleIOS() const override { return true; }
    bool Continuous() const override { return true; }
};

/// The level's sounds, and a record of what is heard and felt.
struct SoundStage : TestGame {
    Names heard;
    float lastVolume = 0, lastPitch = 0;
    Strengths felt;

    explicit SoundStage(const TextRecord& remote = {}, bool hums = false) : TestGame({}, remote) {
        // The listeners are added before the scene is loaded, so sounds made while it starts are
        // recorded too. They capture this, so the stage has to stay where it was built.
        Use<Audio>().played.Add([this](const Sound& sound, float volume, float pitch) {
            heard.push_back(sound.name);
            lastVolume = volume;
            lastPitch = pitch;
        });
        Use<Device>().rumbled.Add([this](float strength, float) { felt.push_back(strength); });
        Use<Scenes>().Define("Sounds", AddLevelSounds);
        Use<Scenes>().Load("Sounds");
        Tick();
        // Needs the tick above: Feel() dereferences what it finds, so the controller must already
        // be in the scene.
        if (hums) Feel()._eligibility = std::make_unique<HummingDevice>();
        Tick(2);
    }

    static ASMRController& Feel() { return *FindByType<ASMRController>(); }
};

// Gathers the clips from the four controllers that hold them. A SoundStage must be alive, as the
// instance and the look-ups are dereferenced unchecked.
std::vector<AudioClip> EventClips() {
    const SoundController& s = *SoundController::Instance;
    const InteractiveObstacleSound& o = *FindByType<InteractiveObstacleSound>();
    const HostagesSoundController& h = *FindByType<HostagesSoundController>();
    const ASMRController& a = SoundStage::Feel();
    std::vector clips{s._levelFinishSound,  s._finishLandingSound, s._keySound,    s._cristallSound,
                      s._loseSound,         s._driveInSound,       s._breakSound,  s._hostageSound,
                      s._returnInGameSound, o.buttonPush,          o.fireworks,    o.wick,
                      o.elevatorMove,       o.cannonShot,          o.cauldronDown, o.petardFlew,
                      o.fallAnvil,          o.rocketLaunch,        h.cageOpened,   h.hostageRelease,
                      a._audioCut,          a._audioCristall};
    // These two sounds are lists of variants, and each variant is checked like a clip of its own.
    for (const auto& list : {s._fallOnPlatformSound, s._crystalSound})
        clips.insert(clips.end(), list.begin(), list.end());
    return clips;
}

TEST(LevelSounds, EachIsItsOwnAndIsHeardWithoutClickOrClipping) {
    SoundStage stage;
    ExpectDistinctAndClean(EventClips());
}

TEST(LevelSounds, ALongCutThroughCrystalsDoesNotClip) {
    SoundStage stage;
    ASSERT_TRUE(Use<Audio>().Open(Audio::Output::Recording));
    int peak = 0;
    // Each pass records one tick of the mix and then moves the game on by one tick, so sound and
    // game keep step. The 120 passes ask for a cut every time and for a crystal 30 times.
    for (int tick = 0; tick < 120; ++tick, stage.Tick()) {
        stage.Feel().PlayCutSound();
        if (tick % 4 == 0) SoundController::Instance->CrystalSound(false);
        peak = std::max(peak, Peak(Use<Audio>().Record(kTickSeconds)));
    }
    // The lower bound shows that something was recorded at all; the upper one keeps the mix below
    // 32767, the limit of a 16-bit sample.
    EXPECT_GT(peak, 5000);
    EXPECT_LT(peak, 31000);
}

TEST(LevelSounds, MusicLoopsAreHeardAndJoinWithoutAClick) {
    SoundStage stage;
    ASSERT_TRUE(Use<Audio>().Open(Audio::Output::Recording));
    std::vector<AudioClip> loops = FindByType<BackGroundSound>()->_loops;
    loops.push_back(FindByType<BackGroundSound>()->_crystaslLoop);
    for (const AudioClip& loop : loops) {
        SCOPED_TRACE(loop->name);
        const Audio::Channel channel = Use<Audio>().Start(loop, 1, 1, true);
        // Records the loop once through. The half second after it can only be loud if the clip has
        // started again.
        EXPECT_LT(Peak(Use<Audio>().Record(loop->Duration())), 31000);
        EXPECT_GT(Peak(Use<Audio>().Record(0.5f)), 3000);
        // Without this the next loop would be measured together with this one.
        Use<Audio>().Stop(channel);
        const std::vector<std::int16_t> pcm = loop->Synthesise();
        // At the join the last sample is followed by the first, and a large step between them is
        // heard as a click. 600 is under 2 % of the 16-bit range.
        EXPECT_LT(std::abs(pcm.front() - pcm.back()), 600);
    }
}

TEST(SoundController, AddsASourceOnlyWhileAllAreBusy) {
    SoundStage stage;
    SoundController& sounds = *SoundController::Instance;
    // Three key sounds at once need three sources. After the wait of 3 they are free again, so the
    // second round must reuse them and the count stays 3 instead of growing to 6.
    for (int round = 0; round < 2; ++round, stage.Wait(3)) {
        for (int i = 0; i < 3; ++i) sounds.PlayKeySound();
        EXPECT_EQ(sounds.Owner().GetAll<AudioSource>().size(), 3u);
    }
}

TEST(SoundController, TheSoundAndHapticSwitchesAreIndependent) {
    for (const bool sound : {false, true}) {
        SoundStage stage;
        stage.State().SetSoundSettings(sound);
        // Haptics are set to the opposite of sound, so each pass has exactly one of them on and a
        // switch that affected both would show.
        stage.State().SetHapticSettings(!sound);
        SoundController::Instance->CrystalSound(true);
        stage.Feel().SetCristallsEffects();
        stage.Feel().PlayContinuousHaptic();
        stage.Tick(5);
        EXPECT_EQ(stage.heard.size(), sound ? 2u : 0u);
        EXPECT_EQ(stage.felt, (sound ? Strengths{} : Strengths{kSelection, kSelection, kLightImpact}));
    }
}

TEST(ObstacleSounds, OnlyADelayedOneKeepsItsVolumeAndNoneInheritsAPitch) {
    SoundStage stage;
    InteractiveObstacleSound& sounds = *FindByType<InteractiveObstacleSound>();
    SoundController::Instance->PlayDriveInSound();
    // The last argument is a delay. The rocket is asked for first but sounds after the elevator,
    // which is why the volume and pitch read at once below belong to the elevator.
    sounds.PlaySound(static_cast<int>(ObstacleSound::RocketLaunch), 0.75f, 0.5f);
    sounds.PlaySound(static_cast<int>(ObstacleSound::Elevator), 0.75f);
    // The elevator was asked for at 0.75 but plays at 0.25, and at pitch 1 although the drive-in
    // sound came before it.
    EXPECT_EQ(std::pair(stage.lastVolume, stage.lastPitch), std::pair(0.25f, 1.f));
    stage.Wait(0.6f);
    EXPECT_EQ(stage.heard, (Names{"DriveIn", "Elevator", "RocketLaunch"}));
    EXPECT_EQ(stage.lastVolume, 0.75f);
    EXPECT_THROW(sounds.PlaySound(0, 1, 0), std::out_of_range);
}

TEST(Music, PlaysOnlyWhenAllowedAndRemembersItsLoop) {
    for (const bool allowed : {false, true}) {
        SoundStage stage(TextRecord{{"bg_music_loop_enabled", allowed ? "true" : "false"}});
        LoopEnable& music = *FindByType<LoopEnable>();
        const AudioSource& source = *FindOn<AudioSource>("LoopController");
        music.ChangeLoop(2);
        stage.Tick(15);
        music.SetCrystalLoop();
        stage.Tick(15);
        EXPECT_EQ(stage.heard, (allowed ? Names{"Snow", "Crystal"} : Names{}));
        // The choice of the crystal loop is stored as -1 even when the remote setting keeps the
        // music silent.
        EXPECT_EQ(Prefs().GetInt("Loop"), -1);

        auto& screens = stage.AddRoot("Screen").Add<LevelLoopForScrees>();
        screens.DisactiveLoop();
        stage.Tick(15);
        EXPECT_FALSE(source.IsPlaying());
        screens.ActiveLoop();
        stage.Tick(15);
        EXPECT_EQ(source.IsPlaying(), allowed);
    }
}

TEST(CutFeedback, SoundsAndHapticsAreThinnedOut) {
    SoundStage stage;
    for (int tick = 0; tick < 12; ++tick, stage.Tick()) {
        stage.Feel().PlayCutSound();
        stage.Feel().SetCristallsEffects();
    }
    // Twelve requests on twelve ticks give six sounds, one for every second request.
    EXPECT_EQ(stage.heard, Names(6, "Cut"));
    EXPECT_THAT(stage.felt.size(), testing::AnyOf(3u, 4u));  // its pause is three ticks to the dot
}

TEST(CutFeedback, WithoutAHumItTapsEveryFewFrames) {
    // A skip of 3 gives 12 / 3 = 4 taps. Zero and negative values act like 1, a tap on every tick.
    for (const auto& [skip, taps] : std::map<std::string, int>{{"3", 4}, {"1", 12}, {"0", 12}, {"-5", 12}}) {
        SoundStage stage(TextRecord{{"haptic_frames_skip", skip}});
        for (int tick = 0; tick < 12; ++tick, stage.Tick()) stage.Feel().PlayContinuousHaptic();
        stage.Feel().StopContinuousHaptic();
        // Time for a late tap to show up: after the stop nothing more may be felt.
        stage.Tick(10);
        EXPECT_EQ(stage.felt, Strengths(taps, kLightImpact)) << skip;
    }
}

TEST(CutFeedback, AHumStartsOnceAndAlwaysEnds) {
    SoundStage stage({}, true);
    Strengths expected;
    for (int cut = 0; cut < 50; ++cut) {
        stage.Feel().PlayContinuousHaptic();
        // The second call finds the hum running and must add nothing to the record.
        stage.Feel().PlayContinuousHaptic();
        // The last hum is ended by destroying the controller, which must send the stop as well. It
        // has to be the last pass, since Feel() finds no controller afterwards.
        cut < 49 ? stage.Feel().StopContinuousHaptic() : DestroyNow(stage.Feel().Owner());
        expected.insert(expected.end(), {kHum, kStop});
    }
    stage.Tick();
    EXPECT_EQ(stage.felt, expected);
}

}  // namespace
}  // namespace bv
