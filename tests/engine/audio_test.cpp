/*
 * Tests playback by recording the output and measuring its loudness and pitch, and tests synthesis
 * on the samples directly. The fixture opens the audio in recording mode and gives a source a
 * steady tone, which tests then alter, loop or destroy before they listen again.
 */
#include "engine/audio/audio.h"

#include <gtest/gtest.h>

#include "engine/core/locator.h"
#include "support/test_engine.h"

namespace bv {
namespace {

struct Heard {
    float level = 0, hertz = 0;
};

class AudioTest : public testing::Test {
protected:
    void SetUp() override {
        // Stands in SetUp because a fatal assertion cannot be used in a constructor; if it fails,
        // the test body is skipped.
        ASSERT_TRUE(Use<Audio>().Open(Audio::Output::Recording));
        source.clip = MakeClip({"Tone", {{.length = 0.5f, .pitch = 400, .decay = 0}}});
    }

    /// A tenth of a second, once the last change has settled.
    Heard Listen() {
        engine.Tick();
        // Recorded and thrown away, so that the change is not measured.
        Use<Audio>().Record(0.05f);
        const std::vector<std::int16_t> samples = Use<Audio>().Record(0.1f);
        Heard heard;
        for (std::size_t i = 1; i < samples.size(); ++i) {
            heard.level = std::max(heard.level, std::abs(samples[i] / 32768.f));
            // Each upward zero crossing is one cycle, and one cycle in a tenth of a second is 10
            // hertz: 40 crossings make 400. A tolerance of 15 thus forgives one miscounted cycle.
            if (samples[i - 1] < 0 && samples[i] >= 0) heard.hertz += 10;
        }
        return heard;
    }

    static constexpr float kSilence = 1e-3f;
    TestEngine engine;
    AudioSource& source = engine.AddRoot("Source").Add<AudioSource>();
};

TEST_F(AudioTest, VolumesMultiplyAndPitchRaisesTheTone) {
    source.Play();
    const Heard plain = Listen();
    EXPECT_GT(plain.level, 0.2f);
    EXPECT_NEAR(plain.hertz, 400, 15);

    source.volume = 0.5f;
    source.pitch = 1.5f;
    Use<Audio>().SetVolume(0.5f);
    const Heard changed = Listen();
    // Half of a half is a quarter. The tone need not be restarted, as both listenings use only
    // about 0.375 of its 0.5 seconds.
    EXPECT_NEAR(changed.level, plain.level / 4, 0.01f);
    EXPECT_NEAR(changed.hertz, 600, 15);

    Use<Audio>().SetVolume(0);
    source.PlayOneShot(source.clip);
    EXPECT_LT(Listen().level, kSilence);
}

TEST_F(AudioTest, ALoopOutlastsAFloodOfOneShotsButNotItsObject) {
    source.loop = true;
    source.Play();
    const AudioClip tick = MakeClip({"Tick", {{.length = 0.05f}}});
    for (int i = 0; i < 100; ++i) source.PlayOneShot(tick);
    // Outlasts the short ticks and also the half-second clip, so a tone heard afterwards must come
    // from the loop.
    Use<Audio>().Record(1);
    EXPECT_NEAR(Listen().hertz, 400, 15);

    Destroy(source.Owner());
    EXPECT_LT(Listen().level, kSilence);
}

TEST_F(AudioTest, ASourcePlaysForItsLengthInGameTimeWhateverIsHeard) {
    // At double pitch the half-second clip lasts 0.25 seconds, between the two checks.
    source.pitch = 2;
    source.Play();
    engine.Wait(0.2f);
    EXPECT_TRUE(source.IsPlaying());
    engine.Wait(0.1f);
    EXPECT_FALSE(source.IsPlaying());
}

TEST(Sound, EveryWaveIsHeardNeverClipsAndEndsInSilence) {
    for (const Wave wave : {Wave::Sine, Wave::Triangle, Wave::Square, Wave::Saw, Wave::Bell, Wave::Noise}) {
        const Voice loud{.wave = wave, .endPitch = 3000, .volume = 3};
        const std::vector<std::int16_t> samples = Sound{"Loud", {loud, loud}, 0.5f}.Synthesise();
        const auto [least, most] = std::ranges::minmax(samples);
        // Two voices at volume 3 must still peak at nine tenths of full scale. The signs also
        // promote both values to int, so that INT16_MIN can be negated and max gets equal types.
        EXPECT_NEAR(std::max(-least, +most), 0.9 * INT16_MAX, 2);
        EXPECT_EQ(samples.front(), 0);
        EXPECT_EQ(samples.back(), 0);
    }
}

}  // namespace
}  // namespace bv
