/*
 * Plays randomly picked tracks through one audio source, so each pick replaces the clip of the one
 * before.
 */
#include "game/match/audio/music_manager.h"

#include "engine/audio/audio_source.h"

namespace railhead {

void MusicManager::OnCreate() {
    if (!instance) instance = this;
}

void MusicManager::PlayRandomMusic() {
    audioSource->clip = RandomClip(music);
    audioSource->Play();
}

void MusicManager::SetVolume(float value) {
    audioSource->SetVolume(value);
}

}  // namespace railhead
