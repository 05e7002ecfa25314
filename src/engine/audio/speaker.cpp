/*
 * Plays clips and one stream through OpenAL. Playing a clip claims one of a fixed set of sources
 * and numbers that playing; later calls find the slot by the number, which matches nothing once
 * the slot is claimed again. OpenAL's source and buffer calls act on the thread's current context,
 * so public methods call `Select` before making them. Clip buffers are kept until the speaker
 * closes, while stream blocks are freed once played.
 */
#include "engine/audio/speaker.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace railhead {

struct Speaker::Device {
    ALCdevice* handle;
    ALCcontext* context;
};

namespace {

constexpr int kChannels = 48;
constexpr float kLowestPitch = 0.05f;
/// A stereo pair stands about this far to each side, in radians.
constexpr float kWidestAngle = 0.6f;

int IntOf(ALuint source, ALenum property) {
    ALint value = 0;
    alGetSourcei(source, property, &value);
    return value;
}

bool IsSounding(ALuint source) {
    return IntOf(source, AL_SOURCE_STATE) == AL_PLAYING;
}

ALuint MakeBuffer(std::span<const std::int16_t> samples, int channels, int sampleRate) {
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size_bytes()), sampleRate);
    return buffer;
}

void Apply(ALuint source, const Speaker::Mix& mix) {
    const float angle = mix.pan * kWidestAngle;
    alSourcef(source, AL_GAIN, std::max(mix.gain, 0.0f));
    // A mix carries its pitch as the source has it, so zero and negative values are raised here.
    alSourcef(source, AL_PITCH, std::max(mix.pitch, kLowestPitch));
    // A point on the unit circle around a listener who looks along negative z. Pan 0 gives (0, 0,
    // -1), straight ahead; pan 1 gives about (0.56, 0, -0.83), ahead and to the right.
    alSource3f(source, AL_POSITION, std::sin(angle), 0, -std::cos(angle));
    alSourcei(source, AL_LOOPING, mix.loop);
}

// Takes over `device`: the speaker closes it later, or it is closed here if it gets no context.
// `attributes` holds pairs of name and value, ended by a 0.
std::unique_ptr<Speaker> Open(ALCdevice* device, const int* attributes) {
    if (!device) return nullptr;
    if (ALCcontext* context = alcCreateContext(device, attributes)) {
        return std::make_unique<Speaker>(std::make_unique<Speaker::Device>(device, context));
    }
    alcCloseDevice(device);
    return nullptr;
}

}  // namespace

std::unique_ptr<Speaker> Speaker::OpenDefault() {
    constexpr std::array kAttributes{ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
    return Open(alcOpenDevice(nullptr), kAttributes.data());
}

std::unique_ptr<Speaker> Speaker::OpenLoopback() {
    constexpr std::array kAttributes{ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                     ALC_FLOAT_SOFT,           ALC_FREQUENCY,   kSampleRate,
                                     ALC_OUTPUT_LIMITER_SOFT,  ALC_TRUE,        0};
    return Open(alcLoopbackOpenDeviceSOFT(nullptr), kAttributes.data());
}

Speaker::Speaker(std::unique_ptr<Device> device) : device_(std::move(device)), slots_(kChannels) {
    Select();
    // The gain in a mix already accounts for distance, so OpenAL must not weaken sounds by their
    // position as well.
    alDistanceModel(AL_NONE);
    for (Slot& slot : slots_) alGenSources(1, &slot.source);
    alGenSources(1, &stream_);
    // The speaker may be opened on one thread and used on another.
    alcSetThreadContext(nullptr);
}

Speaker::~Speaker() {
    Select();
    // Sources go before buffers, because OpenAL does not delete a buffer that a source still uses.
    for (const Slot& slot : slots_) alDeleteSources(1, &slot.source);
    alDeleteSources(1, &stream_);
    for (const auto& [clip, buffer] : buffers_) alDeleteBuffers(1, &buffer);
    for (const Block& block : streamed_) alDeleteBuffers(1, &block.buffer);
    // The thread lets go of the context before it is destroyed, and the context goes before its
    // device.
    alcSetThreadContext(nullptr);
    alcDestroyContext(device_->context);
    alcCloseDevice(device_->handle);
}

Speaker::Channel Speaker::Play(const AudioClip& clip, const Mix& mix) {
    Select();
    Slot* slot = Claim(mix);
    if (!slot) return {};
    // Counting starts at 1, so the empty channel, 0, never names a playing. From here on the
    // slot's previous number is dead.
    slot->channel = Channel{++playings_};
    slot->mix = mix;
    // The claimed slot may still be sounding, and OpenAL does not change the buffer of a playing
    // source.
    alSourceStop(slot->source);
    alSourcei(slot->source, AL_BUFFER, static_cast<ALint>(BufferOf(clip)));
    Apply(slot->source, mix);
    alSourcePlay(slot->source);
    return slot->channel;
}

void Speaker::Adjust(Channel channel, const Mix& mix) {
    Slot* slot = Find(channel);
    if (!slot) return;
    Select();
    slot->mix = mix;
    Apply(slot->source, mix);
}

void Speaker::Stop(Channel channel) {
    const Slot* slot = Find(channel);
    if (!slot) return;
    Select();
    // The slot keeps its number but is free to be claimed, since `Claim` goes by the state of the
    // source.
    alSourceStop(slot->source);
}

void Speaker::Stream(std::span<const std::int16_t> samples) {
    if (samples.empty()) return;
    Select();
    // Asked before the played blocks are released. If the stream had stopped by now, all its old
    // blocks count as played and are gone before it is started again from the front of the queue.
    const bool wasSounding = IsSounding(stream_);
    ReleasePlayedBlocks();
    streamed_.push_back({MakeBuffer(samples, 1, kSampleRate), samples.size()});
    alSourceQueueBuffers(stream_, 1, &streamed_.back().buffer);
    // Should it run dry during this call, it stays stopped until the next, and never repeats a block.
    if (!wasSounding) alSourcePlay(stream_);
}

std::size_t Speaker::Unplayed() {
    Select();
    ReleasePlayedBlocks();
    std::size_t queued = 0;
    for (const Block& block : streamed_) queued += block.samples;
    // The offset counts from the front of the queue, so a block that ended since the release is
    // still subtracted. With two blocks of 480 queued and an offset of 100, 860 are left. The
    // minimum keeps the unsigned difference from wrapping.
    return queued - std::min<std::size_t>(queued, IntOf(stream_, AL_SAMPLE_OFFSET));
}

std::vector<float> Speaker::Render(int frames) {
    std::vector<float> mix(static_cast<std::size_t>(frames) * 2);
    alcRenderSamplesSOFT(device_->handle, mix.data(), frames);
    return mix;
}

void Speaker::Select() const {
    alcSetThreadContext(device_->context);
}

unsigned Speaker::BufferOf(const AudioClip& clip) {
    // A clip seen for the first time gets a 0 here, which is never the name of a real buffer. The
    // key is the clip's address, so a clip must stay in place and unchanged while the speaker
    // lives.
    unsigned& buffer = buffers_[&clip];
    if (buffer == 0) buffer = MakeBuffer(clip.samples, clip.channels, clip.sampleRate);
    return buffer;
}

Speaker::Slot* Speaker::Find(Channel channel) {
    const auto found = std::ranges::find(slots_, channel, &Slot::channel);
    // Slots that have not been used hold the empty channel, so looking for it would otherwise find
    // one of them.
    return channel == Channel{} || found == slots_.end() ? nullptr : &*found;
}

// Takes the first silent slot, if there is one. Otherwise the quietest one-shot gives way to any
// loop, or to a one-shot at least as loud: if it has gain 0.3, a one-shot of 0.2 gets null but a
// loop of 0.2 gets the slot. Loops are never displaced.
Speaker::Slot* Speaker::Claim(const Mix& mix) {
    Slot* quietest = nullptr;
    for (Slot& slot : slots_) {
        if (!IsSounding(slot.source)) return &slot;
        if (!slot.mix.loop && (!quietest || slot.mix.gain < quietest->mix.gain)) quietest = &slot;
    }
    return quietest && (mix.loop || quietest->mix.gain <= mix.gain) ? quietest : nullptr;
}

void Speaker::ReleasePlayedBlocks() {
    for (int played = IntOf(stream_, AL_BUFFERS_PROCESSED); played > 0; --played) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(stream_, 1, &buffer);
        alDeleteBuffers(1, &buffer);
        // Blocks leave OpenAL's queue in the order they joined it, so the first entry is the one
        // just unqueued.
        streamed_.erase(streamed_.begin());
    }
}

}  // namespace railhead
