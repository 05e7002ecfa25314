/*
 * Picks a random clip, answering an empty list before the random source is asked.
 */
#include "game/common/sound.h"

#include "engine/core/runtime.h"

namespace railhead {

const AudioClip* RandomClip(const ClipList& clips) {
    return clips.empty() ? nullptr : Runtime::Current().GetRandom().Pick(clips);
}

}  // namespace railhead
