#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/speaker.h"
#include "engine/core/event.h"
#include "engine/core/system.h"

namespace railhead {

/// Keeps track of what a runtime's sources are playing and, if it has a speaker, makes it heard.
class Audio : public System {
public:
    /// A positional sound is at full volume within the first distance and silent beyond the second.
    static constexpr float kFullVolumeDistance = 5;
    static constexpr float kSilentDistance = 30;

    float masterVolume = 1;
    /// Raised for every clip that starts, heard or not.
    Event<const AudioClip&> started;

    explicit Audio(Runtime& runtime) : runtime_(runtime) {}

    /// Null is silence.
    void SetSpeaker(std::unique_ptr<Speaker> speaker);
    Speaker* GetSpeaker() const { return speaker_.get(); }

    void Run(Phase phase) override;

private:
    friend class AudioListener;
    friend class AudioSource;

    enum class Voices { Main, All };

    /// One playing clip. Its source stops it before going away.
    struct Voice {
        const AudioSource* source;
        const AudioClip* clip;
        bool isMain = false;
        float gain = 1;
        float secondsPlayed = 0;
        bool isNew = true;
        Speaker::Channel channel{};
    };

    void Start(const Voice& voice);
    void Stop(const AudioSource& source, Voices which);
    bool IsPlaying(const AudioSource& source) const;
    /// False once the voice has ended.
    bool Advance(Voice& voice);
    Speaker::Mix MixOf(const Voice& voice) const;

    Runtime& runtime_;
    std::unique_ptr<Speaker> speaker_;
    Ref<AudioListener> listener_;
    std::vector<Voice> voices_;
};

}  // namespace railhead
