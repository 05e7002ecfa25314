#include "online/voice/voice_codec.h"

#include <opus.h>

#include <algorithm>
#include <new>
#include <utility>

#include "protocol/voice_messages.h"

namespace railhead {
namespace {

constexpr int kBitRate = 24'000;
constexpr int kComplexity = 5;
constexpr int kExpectedLossPercent = 15;

constexpr int kFramesHeldBack = 3;
/// A scrap of speech shorter than that is played after so many turns of waiting for more.
constexpr int kMostHeldTurns = 10;
/// Beyond this the delay is worse than a skip.
constexpr std::size_t kMaxWaitingFrames = 15;
/// A longer gap is a pause in the speech.
constexpr int kMaxConcealedFrames = 5;

}  // namespace

VoiceEncoder::VoiceEncoder()
    : encoder_(opus_encoder_create(kVoiceSampleRate, 1, OPUS_APPLICATION_VOIP, nullptr),
               opus_encoder_destroy) {
    if (!encoder_) throw std::bad_alloc();
    opus_encoder_ctl(encoder_.get(), OPUS_SET_BITRATE(kBitRate));
    opus_encoder_ctl(encoder_.get(), OPUS_SET_COMPLEXITY(kComplexity));
    // Each frame carries a coarse copy of the one before.
    opus_encoder_ctl(encoder_.get(), OPUS_SET_INBAND_FEC(1));
    opus_encoder_ctl(encoder_.get(), OPUS_SET_PACKET_LOSS_PERC(kExpectedLossPercent));
}

protocol::Bytes VoiceEncoder::Encode(const VoiceFrame& frame) {
    protocol::Bytes bytes(protocol::voice::kMaxFrameBytes);
    const int size = opus_encode(encoder_.get(), frame.data(), kVoiceFrameSamples, bytes.data(),
                                 static_cast<int>(bytes.size()));
    bytes.resize(std::max(size, 0));
    return bytes;
}

JitterBuffer::JitterBuffer()
    : decoder_(opus_decoder_create(kVoiceSampleRate, 1, nullptr), opus_decoder_destroy) {
    if (!decoder_) throw std::bad_alloc();
}

void JitterBuffer::Add(int number, protocol::Bytes frame) {
    const std::int64_t gap = number - std::exchange(expected_, std::int64_t{number} + 1);
    const bool concealable = !IsSpent() && gap > 0 && gap <= kMaxConcealedFrames;
    const int lost = concealable ? std::max(0, static_cast<int>(gap) - improvised_) : 0;
    improvised_ = 0;
    waiting_.push_back({std::move(frame), lost});
    if (waiting_.size() > kMaxWaitingFrames)
        waiting_.erase(waiting_.begin(), waiting_.end() - kFramesHeldBack);
}

std::optional<VoiceFrame> JitterBuffer::Next() {
    if (!playing_) {
        if (waiting_.empty()) return std::nullopt;
        // Counted in frames that have come, not in turns: a player that starts asks for several at once.
        if (waiting_.size() < kFramesHeldBack && heldFor_++ < kMostHeldTurns) return std::nullopt;
        playing_ = true;
        heldFor_ = 0;
    }
    if (waiting_.empty()) {
        playing_ = ++improvised_ < kMaxConcealedFrames;
        return Decode({}, false);
    }

    Waiting& next = waiting_.front();
    if (next.lostBefore > 0) {
        const bool justBefore = --next.lostBefore == 0;
        return justBefore ? Decode(next.frame, true) : Decode({}, false);
    }
    const VoiceFrame sound = Decode(next.frame, false);
    waiting_.pop_front();
    return sound;
}

/// Without bytes the decoder carries on from what it last played. A frame that it refuses is silence.
VoiceFrame JitterBuffer::Decode(protocol::ByteView frame, bool predecessor) {
    VoiceFrame sound{};
    const int samples = opus_decode(decoder_.get(), frame.data(), static_cast<int>(frame.size()),
                                    sound.data(), kVoiceFrameSamples, predecessor ? 1 : 0);
    return samples > 0 ? sound : VoiceFrame{};
}

}  // namespace railhead
