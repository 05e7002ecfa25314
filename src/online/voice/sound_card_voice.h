#pragma once

#include <memory>

#include "online/voice/voice_client.h"

namespace railhead {

class Audio;
class Microphone;

/// Voice through the runtime's own speaker and the computer's microphone; either may be missing.
/// The game gives it to its player: `voice.SetDevice(std::make_unique<SoundCardVoice>(audio))`.
class SoundCardVoice : public VoiceDevice {
public:
    explicit SoundCardVoice(Audio& audio);
    ~SoundCardVoice() override;

    void SetRecording(bool recording) override;
    std::vector<std::int16_t> TakeRecorded() override;
    void Play(std::span<const std::int16_t> samples) override;
    std::size_t Unplayed() override;

private:
    Audio& audio_;
    std::unique_ptr<Microphone> microphone_;
};

}  // namespace railhead
