/*
 * Gives an animation track's value at a time by mixing the keys on either side, and holds the
 * first or last value outside them.
 */
#include "engine/model/clip.h"

#include <algorithm>

namespace railhead {

glm::vec4 Track::Sample(float time) const {
    const auto next = static_cast<std::size_t>(std::ranges::upper_bound(times, time) - times.begin());
    if (next == 0) return values.front();
    if (next == times.size()) return values.back();

    // The search leaves the earlier key at or before the time and the later one after it, so even
    // with repeated key times the divisor is above zero.
    const float share = (time - times[next - 1]) / (times[next] - times[next - 1]);
    const glm::vec4 from = values[next - 1];
    const glm::vec4 to = values[next];
    if (channel != Channel::Rotation) return glm::mix(from, to, share);
    // A quaternion and its negative are the same turn; flipping one takes the shorter way round.
    // Mixing shortens the result, hence the normalizing.
    return glm::normalize(glm::mix(from, glm::dot(from, to) < 0 ? -to : to, share));
}

}  // namespace railhead
