/*
 * Builds the audio services in a bare world and checks how sounds, music fades and haptics behave
 * over simulated time. The managers are reached through their static instances, which the fixture
 * sets up before each test. Fades run as routines of a separate object, so they can overlap or be
 * cut off by destroying it.
 */
#include <gtest/gtest.h>

#include "content/common/audio_services.h"
#include "engine/audio/audio_source.h"
#include "engine/device/device.h"
#include "game/match/audio/audio_fade_out.h"
#include "game/match/audio/audio_manager.h"
#include "game/match/audio/music_manager.h"
#include "game/match/audio/ui_audio_manager.h"
#include "game/match/audio/vibrations_manager.h"
#include "support/world.h"

namespace railhead::test {
namespace {

class GameAudio : public testing::Test {
protected:
    GameAudio() {
        world.runtime.Build([this] { BuildAudioServices(world.runtime.GetScenes().Active()); });
    }

    World world;
};

TEST_F(GameAudio, ARecordKeepsItsOneSourceAndItsLoop) {
    AudioManager& audio = *AudioManager::instance;
    Object& cart = world.Create("cart");
    Sound3D sound;
    // Stopping a record that has not played yet must do no harm.
    audio.Stop3DSound(sound);
    audio.Play3DSound(sound, cart, audio.engineSound, true);
    // Playing the same record again, on another object and without a loop, must neither add a
    // source nor end the loop on the cart.
    audio.Play3DSound(sound, world.Create("other"), audio.weaponFoley1);
    world.Run(3s);
    EXPECT_EQ(cart.GetAllInChildren<AudioSource>(), std::vector{sound.source});
    EXPECT_TRUE(sound.source->IsPlaying());

    audio.Stop3DSound(sound);
    EXPECT_FALSE(sound.source->IsPlaying());
    audio.Play2DSound("bugle");
    EXPECT_TRUE(world.log.Has(LogLevel::Warning, "Sound: bugle not found!"));
}

TEST_F(GameAudio, TheMusicGetsItsVolumeBackHoweverAFadeEnds) {
    MusicManager& music = *MusicManager::instance;
    const Ref<AudioSource> source = music.audioSource;
    music.SetVolume(0.8f);
    auto& match = world.Create("match").Add<Behaviour>();

    match.StartRoutine(AudioFadeOut::FadeOut(source, 5, 0));
    world.Run(2.5s);
    // Half of the five seconds has passed, so 0.8 has fallen to 0.4.
    EXPECT_NEAR(source->Volume(), 0.4f, 0.01f);
    // This fade starts while the first is still running. The volume to restore is 0.8, not the 0.4
    // found at this moment.
    match.StartRoutine(AudioFadeOut::FadeOutAndPlay(source, 1, 0, music.Strings));
    world.Run(6s);
    EXPECT_EQ(source->clip, music.Strings.front());
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_FLOAT_EQ(source->Volume(), 0.8f);

    match.StartRoutine(AudioFadeOut::FadeOut(source, 5, 0));
    world.Run(4s);
    // Destroying the object ends its routine a second before the fade would finish, and the volume
    // must still come back.
    match.GetObject().Destroy();
    world.Step(2);
    EXPECT_FLOAT_EQ(source->Volume(), 0.8f);
}

TEST_F(GameAudio, HapticsStaySilentUntilSwitchedOn) {
    int pulses = 0;
    Use<Device>().vibrated.Subscribe(*VibrationsManager::instance, [&](const Vibration&) { ++pulses; });
    ClickFeedback();
    VibrationsManager::instance->on = true;
    ClickFeedback();
    // Only the call made after switching on counts.
    EXPECT_EQ(pulses, 1);
}

}  // namespace
}  // namespace railhead::test
