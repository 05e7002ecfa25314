#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace railhead {

/// A sound device with a fixed number of channels, and one stream for sound that arrives as it is played.
class Speaker {
public:
    static constexpr int kSampleRate = 48000;

    struct Mix {
        float gain = 1;
        float pitch = 1;
        /// From -1, left, to 1, right.
        float pan = 0;
        bool loop = false;
    };

    /// Names one playing of a clip. Once that is over, using it does nothing.
    enum class Channel : std::uint64_t {};

    /// Null where there is no sound card.
    static std::unique_ptr<Speaker> OpenDefault();
    /// A speaker that plays only into `Render`.
    static std::unique_ptr<Speaker> OpenLoopback();

    /// An open device of the sound library.
    struct Device;

    explicit Speaker(std::unique_ptr<Device> device);
    Speaker(const Speaker&) = delete;
    ~Speaker();

    /// With all channels busy, the quietest one that does not loop gives way to a louder sound.
    Channel Play(const AudioClip& clip, const Mix& mix);
    void Adjust(Channel channel, const Mix& mix);
    void Stop(Channel channel);

    /// Appends mono samples at `kSampleRate` to the stream.
    void Stream(std::span<const std::int16_t> samples);
    /// How many streamed samples are still to be heard.
    std::size_t Unplayed();

    /// The next `frames` of a loopback speaker's mix: left and right, interleaved.
    std::vector<float> Render(int frames);

private:
    struct Slot {
        unsigned source = 0;
        Channel channel{};
        Mix mix;
    };

    struct Block {
        unsigned buffer = 0;
        std::size_t samples = 0;
    };

    void Select() const;
    unsigned BufferOf(const AudioClip& clip);
    Slot* Find(Channel channel);
    Slot* Claim(const Mix& mix);
    void ReleasePlayedBlocks();

    std::unique_ptr<Device> device_;
    std::vector<Slot> slots_;
    std::uint64_t playings_ = 0;
    std::unordered_map<const AudioClip*, unsigned> buffers_;
    unsigned stream_ = 0;
    std::vector<Block> streamed_;
};

}  // namespace railhead
