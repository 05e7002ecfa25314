#include "engine/audio/audio.h"

#include <algorithm>

#include "engine/core/runtime.h"

namespace railhead {
namespace {

/// How far to the side a sound must be to come from halfway round.
constexpr float kHalfPanDistance = 9;

}  // namespace

void Audio::SetSpeaker(std::unique_ptr<Speaker> speaker) {
    speaker_ = std::move(speaker);
    for (Voice& voice : voices_) {
        voice.channel = {};
        // Loops start over on the new speaker; what else was sounding is lost.
        if (voice.isMain && voice.source->loop) voice.isNew = true;
    }
}

void Audio::Run(Phase phase) {
    if (phase != Phase::Output) return;
    for (Voice& voice : voices_) {
        if (!Advance(voice)) voice.source = nullptr;
    }
    std::erase_if(voices_, [](const Voice& voice) { return !voice.source; });
}

void Audio::Start(const Voice& voice) {
    voices_.push_back(voice);
    started.Raise(*voice.clip);
}

void Audio::Stop(const AudioSource& source, Voices which) {
    std::erase_if(voices_, [&](const Voice& voice) {
        if (voice.source != &source || (which == Voices::Main && !voice.isMain)) return false;
        if (speaker_) speaker_->Stop(voice.channel);
        return true;
    });
}

bool Audio::IsPlaying(const AudioSource& source) const {
    return std::ranges::find(voices_, &source, &Voice::source) != voices_.end();
}

// A clip starts on the speaker only here, so that it is heard where its object ends up in that frame.
// One that runs out is left to finish by the speaker's own clock.
bool Audio::Advance(Voice& voice) {
    const AudioSource& source = *voice.source;
    if (!source.IsRunning()) {
        if (speaker_) speaker_->Stop(voice.channel);
        return false;
    }
    if (std::exchange(voice.isNew, false)) {
        if (speaker_) voice.channel = speaker_->Play(*voice.clip, MixOf(voice));
        return true;
    }

    if (speaker_) speaker_->Adjust(voice.channel, MixOf(voice));
    voice.secondsPlayed += runtime_.GetClock().delta * std::max(source.pitch, 0.0f);
    if (voice.isMain && source.loop)
        voice.secondsPlayed = std::fmod(voice.secondsPlayed, voice.clip->Seconds());
    return voice.secondsPlayed < voice.clip->Seconds();
}

Speaker::Mix Audio::MixOf(const Voice& voice) const {
    const AudioSource& source = *voice.source;
    Speaker::Mix mix{.gain = voice.gain * source.Volume() * masterVolume,
                     .pitch = source.pitch,
                     .loop = voice.isMain && source.loop};
    if (source.spatialBlend <= 0 || !listener_) return mix;

    const Object& ear = listener_->GetObject();
    const Vec3 offset =
        source.GetObject().Position() - (listener_->focus ? *listener_->focus : ear).Position();
    const float nearness = InverseLerp(kSilentDistance, kFullVolumeDistance, glm::length(offset));
    const float aside = glm::dot(offset, ear.Right());
    mix.gain *= Lerp(1, nearness * nearness, source.spatialBlend);
    mix.pan = Clamp01(source.spatialBlend) * aside / (std::abs(aside) + kHalfPanDistance);
    return mix;
}

}  // namespace railhead
