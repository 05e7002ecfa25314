#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/system.h"
#include "online/voice/voice_codec.h"
#include "protocol/connection.h"

namespace railhead {

class Runtime;
class ServerLink;

/// The microphone and the loudspeaker as voice chat needs them, at kVoiceSampleRate.
class VoiceDevice {
public:
    virtual ~VoiceDevice() = default;

    /// The microphone is open only in between true and false.
    virtual void SetRecording(bool recording) = 0;
    /// The samples recorded since the last call; none where there is no microphone.
    virtual std::vector<std::int16_t> TakeRecorded() = 0;

    virtual void Play(std::span<const std::int16_t> samples) = 0;
    /// How many of the samples given to Play have not been heard yet.
    virtual std::size_t Unplayed() = 0;
};

/// Voice chat within the current room. It is connected whenever the rooms client is, provided that it has a
/// device and a token; a runtime without a device, such as a bot's, only keeps the settings.
class VoiceClient : public System {
public:
    /// Nothing is recorded while this is set.
    bool muted = true;
    /// Nothing is played while this is set.
    bool deafened = false;
    /// Of all other voices, from 0 to 1.
    float remoteVolume = 1;

    explicit VoiceClient(Runtime& runtime);

    void SetDevice(std::unique_ptr<VoiceDevice> device);

    /// Players hear each other when they share a token.
    void AddToken(const std::string& token);
    void RemoveToken(const std::string& token);
    bool HasToken(const std::string& token) const;

    bool IsConnected() const { return open_; }

    void Run(Phase phase) override;

private:
    void FollowRoomsConnection();
    void Receive();
    void Handle(const protocol::Connection::Opened&);
    void Handle(const protocol::Connection::Received& received);
    void Handle(const protocol::Connection::Closed&);
    void SendTokens();
    void Speak();
    void PlayOthers();

    Runtime& runtime_;
    std::unique_ptr<VoiceDevice> device_;
    std::vector<std::string> tokens_;

    std::unique_ptr<protocol::Connection> connection_;
    std::string userId_;
    bool open_ = false;
    double nextAttempt_ = 0;

    /// Present while the microphone is open.
    std::optional<VoiceEncoder> encoder_;
    std::vector<std::int16_t> recorded_;
    int nextFrame_ = 0;
    std::map<std::string, JitterBuffer> speakers_;
};

}  // namespace railhead
