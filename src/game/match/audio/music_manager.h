#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/instance.h"
#include "game/common/sound.h"

namespace railhead {

/// Plays the music of the menus and the matches.
class MusicManager : public Behaviour {
public:
    static constexpr Instance<MusicManager> instance{};

    Ref<AudioSource> audioSource;
    ClipList music;
    /// The tracks for when the cart can be pushed.
    ClipList Strings;

    void PlayRandomMusic();
    void SetVolume(float value);

private:
    void OnCreate() override;
};

}  // namespace railhead
