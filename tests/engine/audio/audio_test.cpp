/*
 * Plays sounds through a loopback speaker and judges them by the peak level of each channel in the
 * rendered mix. The fixture renders one frame of sound for each world step, so the game's clock
 * and the sound's advance together. The tests at the end look at shipped sound files and at
 * loading a damaged one instead.
 */
#include "engine/audio/audio.h"

#include <gtest/gtest.h>

#include <cmath>

#include "base/files.h"
#include "engine/core/assets.h"
#include "support/temporary_folder.h"
#include "support/world.h"

namespace railhead::test {
namespace {

// A peak below this counts as silence.
constexpr float kSilence = 1e-4f;

AudioClip Tone(float seconds) {
    AudioClip tone{"tone", Speaker::kSampleRate};
    for (int i = 0; i < static_cast<int>(seconds * Speaker::kSampleRate); ++i) {
        // A sine wave of 120 samples a cycle, peaking at 6000 of the 32767 that 16 bits can hold.
        tone.samples.push_back(static_cast<std::int16_t>(6000 * std::sin(i * glm::two_pi<double>() / 120)));
    }
    return tone;
}

/// A source and a listener, heard through the loopback device.
class Hearing : public testing::Test {
protected:
    struct Levels {
        float left = 0;
        float right = 0;

        float Both() const { return std::hypot(left, right); }
    };

    void SetUp() override {
        audio.SetSpeaker(Speaker::OpenLoopback());
        ASSERT_TRUE(audio.GetSpeaker());
        source.clip = &tone;
    }

    /// Runs a tenth of a second, and gives the level of its last frame.
    Levels Listen() {
        std::vector<float> mix;
        for (int frame = 0; frame < 6; ++frame) {
            world.Step();
            // Each pass replaces the mix, so the first five frames only give a change of volume or
            // position time to settle.
            mix = audio.GetSpeaker()->Render(Speaker::kSampleRate / 60);
        }
        Levels peaks;
        // The samples are interleaved, left before right.
        for (std::size_t i = 0; i < mix.size(); i += 2) {
            peaks = {std::max(peaks.left, std::abs(mix[i])), std::max(peaks.right, std::abs(mix[i + 1]))};
        }
        return peaks;
    }

    // Declared before the world, so the clip outlives the source that points to it.
    const AudioClip tone = Tone(0.25f);
    World world;
    Audio& audio = world.runtime.Use<Audio>();
    Object& ear = world.Create("ear").Add<AudioListener>().GetObject();
    AudioSource& source = world.Create("source").Add<AudioSource>();
};

TEST_F(Hearing, APositionalSoundComesFromItsSideAndFadesWithDistance) {
    source.loop = true;
    source.spatialBlend = 1;
    source.GetObject().SetPosition({8, 0, 0});
    source.Play();
    const Levels near = Listen();
    // The source is 8 units to the right of a listener facing forward.
    EXPECT_GT(near.right, 1.5f * near.left);

    // Turning the listener around swaps the sides, and tilting it as well must not change the
    // level.
    ear.SetRotation(Euler(50, 180, 0));
    EXPECT_NEAR(Listen().left, near.right, 0.01f);

    source.GetObject().SetPosition({0, 0, 20});
    EXPECT_LT(Listen().Both(), near.Both() / 3);
    source.GetObject().SetPosition({0, 0, Audio::kSilentDistance});
    EXPECT_LT(Listen().Both(), kSilence);
    // Without spatial blend the distance no longer counts, so the same source is heard at full
    // level.
    source.spatialBlend = 0;
    EXPECT_GT(Listen().Both(), near.Both());
}

TEST_F(Hearing, VolumeFadesAPlayingSoundAndMutingSilencesIt) {
    source.loop = true;
    source.Play();
    const float full = Listen().Both();
    ASSERT_GT(full, 0.1f);
    source.SetVolume(0.5f);
    EXPECT_NEAR(Listen().Both(), full / 2, 0.01f);
    audio.masterVolume = 0;
    EXPECT_LT(Listen().Both(), kSilence);

    // Restored first, so that the next silence can only come from deactivating the object.
    audio.masterVolume = 1;
    source.GetObject().SetActive(false);
    EXPECT_LT(Listen().Both(), kSilence);
}

TEST_F(Hearing, PlayingRestartsWhileOneShotsOverlap) {
    source.Play();
    const float one = Listen().Both();
    source.Play();
    // The clip lasts 0.25 seconds and each Listen takes 0.1. Had the second Play not restarted it,
    // the sound would be over by the second Listen below. After a restart it ends during the
    // third.
    EXPECT_NEAR(Listen().Both(), one, 0.01f);
    EXPECT_NEAR(Listen().Both(), one, 0.01f);
    EXPECT_LT(Listen().Both(), kSilence);

    source.PlayOneShot(&tone);
    source.PlayOneShot(&tone);
    // Both start together, so their waves line up and the peaks add.
    EXPECT_NEAR(Listen().Both(), 2 * one, 0.02f);
}

TEST_F(Hearing, AStreamIsPlayedOnce) {
    audio.GetSpeaker()->Stream(tone.samples);
    EXPECT_GT(Listen().Both(), 0.1f);
    // 0.1 of the 0.25 seconds has been rendered, which leaves 0.15.
    EXPECT_NEAR(audio.GetSpeaker()->Unplayed(), 0.15 * Speaker::kSampleRate, 100);
    Listen();
    EXPECT_LT(Listen().Both(), kSilence);
    EXPECT_EQ(audio.GetSpeaker()->Unplayed(), 0u);
}

TEST_F(Hearing, WithoutADeviceASoundStillTakesItsTime) {
    audio.SetSpeaker(nullptr);
    // Half the pitch doubles the 0.25 second clip to 0.5, so it still plays at 0.45 seconds and
    // has ended by 0.55.
    source.pitch = 0.5f;
    source.Play();
    world.Run(0.45s);
    EXPECT_TRUE(source.IsPlaying());
    world.Run(0.1s);
    EXPECT_FALSE(source.IsPlaying());
}

TEST(Sounds, EveryShippedOneIsAudibleAndNeverClips) {
    int count = 0;
    const std::filesystem::path folder = AssetFolder() / "sounds";
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
        if (file.is_directory()) continue;
        const std::string name = file.path().lexically_relative(folder).replace_extension();
        const auto [lowest, highest] = std::ranges::minmax(Assets::Shipped()->Get<AudioClip>(name).samples);
        // Compared as int, because the negated lowest 16-bit sample, 32768, does not fit in 16
        // bits.
        EXPECT_GT(std::max<int>(highest, -lowest), 1500) << name;
        EXPECT_LT(std::max<int>(highest, -lowest), 32000) << name;
        ++count;
    }
    // Keeps an empty folder from passing the test.
    EXPECT_GT(count, 0);
}

TEST(Sounds, ADamagedFileIsAnError) {
    const TemporaryFolder folder;
    // The file opens with the marks of a WAV file, but what follows is no sound.
    ASSERT_TRUE(WriteFileAtomically(folder / "sounds/bell.wav", "RIFF....WAVEnot a sound"));
    EXPECT_THROW(Assets(folder.Path()).Get<AudioClip>("bell"), AssetError);
}

}  // namespace
}  // namespace railhead::test
