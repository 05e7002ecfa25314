/*
 * Sends one-shots to three sources: one for the screens, one for the HUD and one for the music
 * that opens and closes a match. The menu volume reaches the first and the last of them.
 */
#include "game/match/audio/ui_audio_manager.h"

#include "engine/audio/audio_source.h"
#include "game/match/audio/audio_fade_out.h"
#include "game/match/audio/vibrations_manager.h"

namespace railhead {
namespace {

constexpr float kGameOverFadeTime = 5;
constexpr float kGameOverFadeDelay = 30;

}  // namespace

void UIAudioManager::OnCreate() {
    if (!instance) instance = this;
}

void UIAudioManager::PlayClip(const AudioClip* clip) {
    audioSource->PlayOneShot(clip);
}

void UIAudioManager::PlayOnHud(const AudioClip* clip) {
    audioSourceHud->PlayOneShot(clip);
}

void UIAudioManager::PlayGameOverMusic() {
    audioSourceMusic->PlayOneShot(RandomClip(clips.GameOverMusic));
    // The wait counts from the start of the music, so the source falls silent and stops about 35
    // seconds in.
    StartRoutine(AudioFadeOut::FadeOut(audioSourceMusic, kGameOverFadeTime, kGameOverFadeDelay));
}

void UIAudioManager::PlayGameIntroMusic() {
    audioSourceMusic->PlayOneShot(RandomClip(clips.GameIntroMusic));
}

void UIAudioManager::SetVolume(float value) {
    audioSource->SetVolume(value);
    audioSourceMusic->SetVolume(value);
}

void ClickFeedback() {
    UIAudioManager::instance->PlayClick1();
    VibrationsManager::instance->Selection();
}

}  // namespace railhead
