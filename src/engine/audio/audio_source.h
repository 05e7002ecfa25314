#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/behaviour.h"
#include "engine/core/math.h"

namespace railhead {

/// Plays clips at its object. It falls silent when it is disabled or its object is deactivated.
class AudioSource : public Behaviour {
public:
    const AudioClip* clip = nullptr;
    float pitch = 1;
    bool loop = false;
    /// From 0, the same everywhere, to 1, heard from where the object is.
    float spatialBlend = 0;
    bool playOnEnable = false;

    /// Applies to one-shots too, also while they sound.
    void SetVolume(float volume) { volume_ = Clamp01(volume); }
    float Volume() const { return volume_; }

    /// Starts `clip` from its beginning, also when it is already playing.
    void Play();
    /// Sounds on top of whatever is playing. A null clip plays nothing.
    void PlayOneShot(const AudioClip* oneShot, float gain = 1);
    /// Ends one-shots too.
    void Stop();
    /// Follows the runtime's clock, so it answers alike with and without a sound device.
    bool IsPlaying() const;

private:
    void OnEnable() override;
    void OnDisable() override;

    float volume_ = 1;
};

/// The ear: sounds to its object's right come from the right. The one enabled last counts.
class AudioListener : public Behaviour {
public:
    /// When set, distances are measured from here instead, as suits a camera high above the action.
    Ref<Object> focus;

private:
    void OnEnable() override;
};

}  // namespace railhead
