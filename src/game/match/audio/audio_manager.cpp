/*
 * Plays sound records through audio sources that are made on demand. The flat sounds get theirs on
 * this object when it is created, while a 3D record gets one at its first play, on the object
 * named in that play. Both kinds go through SetUp, which leaves the source in the record for later
 * plays and stops to find.
 */
#include "game/match/audio/audio_manager.h"

#include <algorithm>

#include "base/log.h"
#include "engine/audio/audio_source.h"
#include "game/common/long_lived.h"

namespace railhead {
namespace {

// Volume, pitch and blend are copied only when the source is made, so changing the record
// afterwards does not alter a source it already has.
AudioSource& SetUp(Sound& sound, Object& object, float spatialBlend) {
    if (sound.source) return *sound.source;
    AudioSource& source = object.Add<AudioSource>();
    source.spatialBlend = spatialBlend;
    source.clip = sound.clip;
    source.SetVolume(sound.volume);
    source.pitch = sound.pitch;
    source.loop = sound.loop;
    sound.source = source;
    return source;
}

}  // namespace

void AudioManager::OnCreate() {
    if (!BecomeLongLived(*this)) return;
    for (Sound2D& sound : sounds) SetUp(sound, GetObject(), 0);
}

void AudioManager::Play3DSound(Sound3D& sound, Object& object) {
    SetUp(sound, object, sound.spatialBlend).Play();
}

void AudioManager::Play3DSound(Sound3D& sound, Object& object, const AudioClip* clip) {
    SetUp(sound, object, sound.spatialBlend).clip = clip;
    sound.source->Play();
}

void AudioManager::Play3DSound(Sound3D& sound, Object& object, const AudioClip* clip, bool loop) {
    // The loop setting goes onto the source before it starts. The inner call finds that source
    // already made, so it does not put the record's own setting back.
    SetUp(sound, object, sound.spatialBlend).loop = loop;
    Play3DSound(sound, object, clip);
}

void AudioManager::Play3DSoundRandom(Sound3D& sound, Object& object, const ClipList& clips) {
    Play3DSound(sound, object, RandomClip(clips));
}

void AudioManager::Stop3DSound(Sound3D& sound) {
    if (sound.source) sound.source->Stop();
}

void AudioManager::Play2DSound(std::string_view name) {
    const Sound2D* sound = FindSound(name);
    if (!sound) return;
    sound->source->Play();
    log::Debug("started playing");
}

void AudioManager::Play2DSound(const AudioClip& clip) {
    const auto found = std::ranges::find(sounds, &clip, &Sound2D::clip);
    // A clip that no record holds is looked up by its own name, which may still match a record or
    // else logs the warning.
    Play2DSound(found == sounds.end() ? clip.name : found->name);
}

void AudioManager::Stop2DSound(std::string_view name) {
    if (const Sound2D* sound = FindSound(name)) sound->source->Stop();
}

Sound2D* AudioManager::FindSound(std::string_view name) {
    const auto found = std::ranges::find(sounds, name, &Sound2D::name);
    if (found != sounds.end()) return &*found;
    log::Warning("Sound: {} not found!", name);
    return nullptr;
}

}  // namespace railhead
