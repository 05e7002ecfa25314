/*
 * Decodes an Opus or WAV asset into 16-bit samples with libsndfile. The asset is first read whole
 * into memory, and the decoder reaches it through callbacks that get the same `MemoryFile` as
 * their user pointer. Whatever cannot be accepted is thrown as `AssetError`, so a clip that is
 * returned has one or two channels and at least one frame.
 */
#include "engine/audio/audio_clip.h"

#include <sndfile.h>

#include <algorithm>
#include <cstring>

#include "engine/core/assets.h"
#include "engine/core/runtime.h"

namespace railhead {
namespace {

/// A file in memory, as the decoder wants to see it.
struct MemoryFile {
    std::string bytes;
    sf_count_t position = 0;

    static MemoryFile& From(void* self) { return *static_cast<MemoryFile*>(self); }
    static sf_count_t Size(void* self) { return std::ssize(From(self).bytes); }
    static sf_count_t Tell(void* self) { return From(self).position; }

    static sf_count_t Seek(sf_count_t offset, int whence, void* self) {
        const sf_count_t origin = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? Tell(self) : Size(self);
        // Kept within the file, so that `Read` never works out a negative remainder: seeking to
        // 110 in a file of 100 bytes lands on 100.
        return From(self).position = std::clamp<sf_count_t>(origin + offset, 0, Size(self));
    }

    static sf_count_t Read(void* target, sf_count_t count, void* self) {
        // Comes to 0 at the end of the file, which tells the decoder that nothing is left.
        count = std::min(count, Size(self) - Tell(self));
        std::memcpy(target, From(self).bytes.data() + Tell(self), count);
        From(self).position += count;
        return count;
    }
};

}  // namespace

AudioClip AudioClip::Load(Assets& assets, std::string_view name) {
    constexpr sf_count_t kMostFrames = 48000 * 600;

    std::string path = fmt::format("sounds/{}.opus", name);
    if (!assets.Has(path)) path = fmt::format("sounds/{}.wav", name);
    // Declared before `file`, so that it outlives the decoder that reads from it.
    MemoryFile memory{assets.Read(path)};

    SF_VIRTUAL_IO access{MemoryFile::Size, MemoryFile::Seek, MemoryFile::Read, nullptr, MemoryFile::Tell};
    SF_INFO format{};
    const std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> file(
        sf_open_virtual(&access, SFM_READ, &format, &memory), sf_close);
    // Bounds the resize below: 48000 * 600 lets through 28,800,000 frames, which is ten minutes at
    // 48 kHz.
    if (!file || format.channels > 2 || format.frames <= 0 || format.frames > kMostFrames) {
        throw AssetError(fmt::format("{} is damaged or is not a mono or stereo sound", path));
    }

    AudioClip clip{std::string(name), format.samplerate, format.channels};
    clip.samples.resize(format.frames * format.channels);
    if (sf_readf_short(file.get(), clip.samples.data(), format.frames) != format.frames) {
        throw AssetError(fmt::format("{} is cut short", path));
    }
    return clip;
}

const AudioClip* LoadSound(std::string_view name) {
    return &Runtime::Current().GetAssets().Get<AudioClip>(name);
}

}  // namespace railhead
