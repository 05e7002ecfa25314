#pragma once

#include "engine/core/routine.h"
#include "game/common/sound.h"

// Fades of an audio source, for the caller to start on one of its own behaviours. However a fade ends, the
// source gets its volume back: the latest fade of a source takes over from earlier ones.
namespace railhead::AudioFadeOut {

/// After `delay`, lowers the volume to nothing over `FadeTime` and stops the source.
Routine FadeOut(Ref<AudioSource> source, float FadeTime, float delay);
/// The same, then plays one of `clips`.
Routine FadeOutAndPlay(Ref<AudioSource> source, float FadeTime, float delay, ClipList clips);

}  // namespace railhead::AudioFadeOut
