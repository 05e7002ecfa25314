#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"

namespace railhead {

struct AudioClip;
class AudioSource;

using ClipList = std::vector<const AudioClip*>;

/// How something sounds, and the source that `AudioManager` has set up for it.
struct Sound {
    /// Empty until it is first played.
    Ref<AudioSource> source;
    const AudioClip* clip = nullptr;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
};

/// A sound from nowhere in particular, found by its name.
struct Sound2D : Sound {
    std::string name;
};

/// A sound that follows an object.
struct Sound3D : Sound {
    float spatialBlend = 1;
};

/// One of the clips at random, or null when there are none.
const AudioClip* RandomClip(const ClipList& clips);

}  // namespace railhead
