/*
 * Runs voice chat from two phases of the frame. The network phase opens or closes the connection
 * to match the rooms credentials and sorts received speech into one jitter buffer per speaker. The
 * output phase encodes whole recorded frames for sending and mixes the buffers for the device.
 * open_ links the two: Handle sets it, and Speak and SendTokens send only while it is true.
 */
#include "online/voice/voice_client.h"

#include <algorithm>
#include <limits>

#include "engine/core/runtime.h"
#include "online/server_link.h"
#include "protocol/message.h"
#include "protocol/voice_messages.h"

namespace railhead {

namespace voice = protocol::voice;
using protocol::Connection;

namespace {

constexpr double kRetrySeconds = 3;
constexpr std::size_t kMaxSpeakers = 32;
/// Enough to play on until the next frame, even at 30 frames a second.
constexpr std::size_t kSamplesAhead = 3 * kVoiceFrameSamples;

// Clamps before the cast, since converting a float outside the integer's range is undefined. Two
// voices of 30000 and 10000 add up to 40000 and come out as 32767.
std::int16_t Clipped(float sample) {
    using Limits = std::numeric_limits<std::int16_t>;
    return static_cast<std::int16_t>(std::clamp<float>(sample, Limits::min(), Limits::max()));
}

}  // namespace

VoiceClient::VoiceClient(Runtime& runtime) : runtime_(runtime) {}

void VoiceClient::SetDevice(std::unique_ptr<VoiceDevice> device) {
    device_ = std::move(device);
    // Makes the next Speak see a change and start recording on the new device.
    encoder_.reset();
}

void VoiceClient::AddToken(const std::string& token) {
    if (HasToken(token)) return;
    tokens_.push_back(token);
    SendTokens();
}

void VoiceClient::RemoveToken(const std::string& token) {
    if (std::erase(tokens_, token) > 0) SendTokens();
}

bool VoiceClient::HasToken(const std::string& token) const {
    return std::ranges::find(tokens_, token) != tokens_.end();
}

void VoiceClient::Run(Phase phase) {
    if (phase == Phase::Network) {
        FollowRoomsConnection();
        Receive();
    } else if (phase == Phase::Output && device_) {
        Speak();
        PlayOthers();
    }
}

void VoiceClient::FollowRoomsConnection() {
    ServerLink* link = device_ ? runtime_.FindSystem<ServerLink>() : nullptr;
    const std::optional<protocol::Credentials> credentials = link ? link->RoomsCredentials() : std::nullopt;
    if (connection_) {
        // connection_ itself is released in Handle when the Closed event comes, and only then can
        // a new attempt begin.
        if (!credentials || credentials->userId != userId_) connection_->Close();
    } else if (credentials && !tokens_.empty() && runtime_.GetClock().time >= nextAttempt_) {
        // Set before the outcome is known, so a failed attempt at time 10 is not repeated before
        // 13.
        nextAttempt_ = runtime_.GetClock().time + kRetrySeconds;
        userId_ = credentials->userId;
        connection_ = link->Connect(protocol::ServiceId::Voice, *credentials);
    }
}

void VoiceClient::Receive() {
    // Tested on each round because handling a Closed event resets connection_.
    while (connection_) {
        const std::optional<Connection::Event> event = connection_->Poll();
        if (!event) return;
        std::visit([this](const auto& held) { Handle(held); }, *event);
    }
}

void VoiceClient::Handle(const Connection::Opened&) {
    open_ = true;
    // Tokens added before the connection opened were not sent, so the whole list goes now.
    SendTokens();
}

void VoiceClient::Handle(const Connection::Received& received) {
    auto speech = protocol::DecodeMessage<voice::Speech>(received.message);
    if (!speech) return connection_->Close(protocol::DisconnectCause::Malformed);
    // The limit bounds the map: with 32 speakers present a new one is ignored, while those already
    // known are still heard.
    if (deafened || (speakers_.size() >= kMaxSpeakers && !speakers_.contains(speech->speaker))) return;
    speakers_[speech->speaker].Add(speech->number, std::move(speech->frame));
}

void VoiceClient::Handle(const Connection::Closed&) {
    open_ = false;
    connection_.reset();
}

void VoiceClient::SendTokens() {
    if (open_) connection_->Send(protocol::EncodeMessage<voice::Request>(voice::SetTokens{tokens_}));
}

void VoiceClient::Speak() {
    const bool speaking = open_ && !muted;
    // encoder_ doubles as the record of whether the microphone is on. Each change starts with a
    // fresh encoder and drops leftover samples, so old sound is not sent later.
    if (speaking != encoder_.has_value()) {
        device_->SetRecording(speaking);
        encoder_ = speaking ? std::optional<VoiceEncoder>(std::in_place) : std::nullopt;
        recorded_.clear();
    }
    if (!speaking) return;

    std::ranges::copy(device_->TakeRecorded(), std::back_inserter(recorded_));
    VoiceFrame frame{};
    // Only whole frames are sent; of two and a half recorded frames, the half stays for the next
    // call.
    while (recorded_.size() >= frame.size()) {
        std::copy_n(recorded_.begin(), frame.size(), frame.begin());
        recorded_.erase(recorded_.begin(), recorded_.begin() + kVoiceFrameSamples);
        const voice::Speak request{nextFrame_++, encoder_->Encode(frame)};
        connection_->Send(protocol::EncodeMessage<voice::Request>(request), protocol::Delivery::Unreliable);
    }
    connection_->Flush();
}

void VoiceClient::PlayOthers() {
    // Drops what was buffered, so that it is not played late once deafened is unset.
    if (deafened) speakers_.clear();
    // Keeps the volume within 0 to 1: -0.5 and NaN give 0, and 1.5 gives 1.
    const float volume = remoteVolume > 0 ? std::min(remoteVolume, 1.0f) : 0;
    // Tops up to three frames: with one still unplayed, two are mixed. It stops early when no
    // speaker is left.
    for (std::size_t ahead = device_->Unplayed(); ahead < kSamplesAhead && !speakers_.empty();
         ahead += kVoiceFrameSamples) {
        std::array<float, kVoiceFrameSamples> mix{};
        for (auto& [userId, buffer] : speakers_) {
            // A speaker whose next frame is missing adds silence, without holding up the others.
            const VoiceFrame sound = buffer.Next().value_or(VoiceFrame{});
            for (std::size_t i = 0; i < mix.size(); ++i) mix[i] += volume * sound[i];
        }
        // Done after the mixing loop, since erasing inside it would invalidate its iterator.
        std::erase_if(speakers_, [](const auto& entry) { return entry.second.IsSpent(); });

        VoiceFrame mixed{};
        std::ranges::transform(mix, mixed.begin(), Clipped);
        device_->Play(mixed);
    }
}

}  // namespace railhead
