#include "game/match/audio/audio_fade_out.h"

#include "engine/audio/audio_source.h"
#include "engine/core/runtime.h"

namespace railhead::AudioFadeOut {
namespace {

/// The volume that a source had before fading began, and which fade is lowering it now.
class Fading : public Behaviour {
public:
    Ref<AudioSource> source;
    float startVolume = 0;
    float written = 0;
    int latest = 0;
    bool underWay = false;
};

/// One fade's hold on a source. It lives in the routine, so it also ends when that is stopped with its scene.
class Fade {
public:
    explicit Fade(AudioSource& source) : state_(StateOf(source)), number_(++state_->latest) {
        if (!std::exchange(state_->underWay, true)) state_->startVolume = state_->written = source.Volume();
    }
    Fade(const Fade&) = delete;
    ~Fade() {
        if (!IsInCharge()) return;
        state_->source->SetVolume(state_->startVolume);
        state_->underWay = false;
    }

    bool IsInCharge() const { return state_ && state_->source && state_->latest == number_; }

    /// False once the source is silent.
    bool Lower(float fraction) {
        AudioSource& source = *state_->source;
        // The player has moved the volume slider meanwhile.
        if (source.Volume() != state_->written) state_->startVolume = source.Volume();
        if (source.Volume() <= 0) return false;
        source.SetVolume(source.Volume() - state_->startVolume * fraction);
        state_->written = source.Volume();
        return true;
    }

private:
    static Fading& StateOf(AudioSource& source) {
        Object& object = source.GetObject();
        for (const Ref<Fading>& state : object.GetAllInChildren<Fading>()) {
            if (state->source == &source) return *state;
        }
        return object.Add<Fading>([&](Fading& state) { state.source = source; });
    }

    Ref<Fading> state_;
    int number_;
};

}  // namespace

Routine FadeOut(Ref<AudioSource> source, float FadeTime, float delay) {
    return FadeOutAndPlay(std::move(source), FadeTime, delay, {});
}

Routine FadeOutAndPlay(Ref<AudioSource> source, float FadeTime, float delay, ClipList clips) {
    co_await Seconds(delay);
    Fade fade(*source);
    while (fade.Lower(DeltaTime() / FadeTime)) {
        co_await NextFrame();
        if (!fade.IsInCharge()) co_return;
    }
    source->Stop();
    if (clips.empty()) co_return;
    source->clip = RandomClip(clips);
    source->Play();
}

}  // namespace railhead::AudioFadeOut
