/*
 * Turns a source's requests into voices of the runtime's `Audio`, which alone knows what is
 * sounding. Voices point back at their source, so disabling one stops them all.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio.h"
#include "engine/core/runtime.h"

namespace railhead {

void AudioSource::Play() {
    Audio& audio = GetRuntime().Use<Audio>();
    // Comes before the check, so that playing with no clip still ends the main voice. One-shots
    // sound on.
    audio.Stop(*this, Audio::Voices::Main);
    if (clip && IsEnabled() && GetObject().IsActive())
        audio.Start({.source = this, .clip = clip, .isMain = true});
}

void AudioSource::PlayOneShot(const AudioClip* oneShot, float gain) {
    if (!oneShot || !IsEnabled() || !GetObject().IsActive()) return;
    GetRuntime().Use<Audio>().Start({.source = this, .clip = oneShot, .gain = gain});
}

void AudioSource::Stop() {
    GetRuntime().Use<Audio>().Stop(*this, Audio::Voices::All);
}

bool AudioSource::IsPlaying() const {
    return GetRuntime().Use<Audio>().IsPlaying(*this);
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioListener::OnEnable() {
    GetRuntime().Use<Audio>().listener_ = this;
}

}  // namespace railhead
