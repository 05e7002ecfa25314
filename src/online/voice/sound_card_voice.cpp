/*
 * Joins voice chat to the microphone, held only while recording, and to the speaker borrowed from
 * Audio, doing without whichever is missing.
 */
#include "online/voice/sound_card_voice.h"

#include "base/log.h"
#include "engine/audio/audio.h"
#include "engine/audio/microphone.h"

namespace railhead {

// Samples pass to the speaker without resampling, so differing rates would change their pitch.
static_assert(kVoiceSampleRate == Speaker::kSampleRate);

SoundCardVoice::SoundCardVoice(Audio& audio) : audio_(audio) {}

// Microphone is complete only in this source file, as its unique_ptr requires.
SoundCardVoice::~SoundCardVoice() = default;

void SoundCardVoice::SetRecording(bool recording) {
    microphone_ = recording ? Microphone::Open() : nullptr;
    if (recording && !microphone_) log::Info("There is no microphone, so voice chat only listens");
}

std::vector<std::int16_t> SoundCardVoice::TakeRecorded() {
    return microphone_ ? microphone_->Take() : std::vector<std::int16_t>();
}

void SoundCardVoice::Play(std::span<const std::int16_t> samples) {
    if (Speaker* speaker = audio_.GetSpeaker()) speaker->Stream(samples);
}

std::size_t SoundCardVoice::Unplayed() {
    Speaker* speaker = audio_.GetSpeaker();
    return speaker ? speaker->Unplayed() : 0;
}

}  // namespace railhead
