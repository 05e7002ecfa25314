/*
 * Evaluates numbers and colours between keys sorted by time. Both kinds find the first key after
 * the given time by binary search and hold the end values outside the keys; in between, curves use
 * cubic pieces and gradients blend linearly.
 */
#include "engine/animation/curve.h"

#include <algorithm>
#include <stdexcept>

namespace railhead {
namespace {

// Equal times are refused as well, because a span of zero would end up as a divisor.
template <class Key>
void RequireRisingTimes(const std::vector<Key>& keys) {
    if (keys.empty() || std::ranges::adjacent_find(keys, std::greater_equal(), &Key::time) != keys.end()) {
        throw std::invalid_argument("a curve or gradient needs keys with rising times");
    }
}

/// The index of the first key after `time`.
template <class Key>
std::size_t NextKey(const std::vector<Key>& keys, float time) {
    // A time exactly on a key yields the key after it; 0 means before the first key, and the size
    // means at or past the last.
    return std::ranges::upper_bound(keys, time, {}, &Key::time) - keys.begin();
}

float Slope(const Curve::Key& from, const Curve::Key& to) {
    return (to.value - from.value) / (to.time - from.time);
}

}  // namespace

// With one key, `Evaluate` returns at one of its ends and never asks for a slope, which takes two.
Curve::Curve(float constant) : keys_{{0, constant}} {}

Curve::Curve(std::initializer_list<Key> keys) : keys_(keys) {
    RequireRisingTimes(keys_);
}

float Curve::Evaluate(float time) const {
    const std::size_t next = NextKey(keys_, time);
    if (next == 0) return keys_.front().value;
    if (next == keys_.size()) return keys_.back().value;

    // A cubic Hermite piece.
    const Key& from = keys_[next - 1];
    const Key& to = keys_[next];
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    // For keys (0, 0) and (2, 4), time 0.5 gives t = 0.25 and eased = 0.156, so 0.625 from the
    // values; the bend adds 2 * 0.1875 = 0.375, which makes 1, right on the straight line.
    const float eased = t * t * (3 - 2 * t);
    const float bend = t * (1 - t) * ((1 - t) * SlopeAt(next - 1) - t * SlopeAt(next));
    return from.value + (to.value - from.value) * eased + span * bend;
}

float Curve::SlopeAt(std::size_t index) const {
    if (index == 0) return Slope(keys_[0], keys_[1]);
    const float before = Slope(keys_[index - 1], keys_[index]);
    if (index + 1 == keys_.size()) return before;

    // Flat at a peak and the harmonic mean elsewhere: that is what keeps the curve from overshooting.
    const float after = Slope(keys_[index], keys_[index + 1]);
    // Slopes of 1 and 3 give 1.5. The test also keeps out a sum of zero.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

Gradient::Gradient(Colour constant) : stops_{{0, constant}} {}

Gradient::Gradient(std::initializer_list<Stop> stops) : stops_(stops) {
    RequireRisingTimes(stops_);
}

Colour Gradient::Evaluate(float time) const {
    const std::size_t next = NextKey(stops_, time);
    if (next == 0) return stops_.front().colour;
    if (next == stops_.size()) return stops_.back().colour;

    const Stop& from = stops_[next - 1];
    const Stop& to = stops_[next];
    return Lerp(from.colour, to.colour, InverseLerp(from.time, to.time, time));
}

}  // namespace railhead
