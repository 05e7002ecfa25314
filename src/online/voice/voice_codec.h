#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>

#include "protocol/bytes.h"

struct OpusDecoder;
struct OpusEncoder;

namespace railhead {

/// Voice is mono, 16 bits, in frames of 20 ms.
inline constexpr int kVoiceSampleRate = 48'000;
inline constexpr int kVoiceFrameSamples = kVoiceSampleRate / 50;
using VoiceFrame = std::array<std::int16_t, kVoiceFrameSamples>;

/// Compresses what the microphone hears.
class VoiceEncoder {
public:
    VoiceEncoder();

    protocol::Bytes Encode(const VoiceFrame& frame);

private:
    std::unique_ptr<OpusEncoder, void (*)(OpusEncoder*)> encoder_;
};

/// Turns one speaker's unevenly arriving frames back into even sound. It holds a few back against jitter and
/// makes up for those that are lost.
class JitterBuffer {
public:
    JitterBuffer();

    /// Frames come in the order they were spoken, but any may be missing.
    void Add(int number, protocol::Bytes frame);
    /// The next 20 ms; nothing while the speaker is silent or the buffer is filling.
    std::optional<VoiceFrame> Next();
    /// Nothing is waiting and nothing is playing.
    bool IsSpent() const { return !playing_ && waiting_.empty(); }

private:
    struct Waiting {
        protocol::Bytes frame;
        int lostBefore = 0;
    };

    VoiceFrame Decode(protocol::ByteView frame, bool predecessor);

    std::unique_ptr<OpusDecoder, void (*)(OpusDecoder*)> decoder_;
    std::deque<Waiting> waiting_;
    std::int64_t expected_ = 0;
    bool playing_ = false;
    int heldFor_ = 0;
    /// Frames made up since the buffer ran dry. They count against the next gap.
    int improvised_ = 0;
};

}  // namespace railhead
