#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace railhead {

class Assets;

/// A decoded sound, mono or stereo. Only mono clips take a direction.
struct AudioClip {
    std::string name;
    int sampleRate = 0;
    int channels = 1;
    /// Interleaved.
    std::vector<std::int16_t> samples;

    /// Reads "sounds/NAME.wav", or "sounds/NAME.opus" where there is one.
    static AudioClip Load(Assets& assets, std::string_view name);

    float Seconds() const {
        return static_cast<float>(samples.size() / channels) / static_cast<float>(sampleRate);
    }
};

/// The shared clip of that name among the current runtime's assets; never null.
const AudioClip* LoadSound(std::string_view name);

}  // namespace railhead
