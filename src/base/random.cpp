/*
 * Expands a seed into four words of state and derives all draws from `Next`, which advances them.
 * Equal seeds repeat the same results only if the same calls follow in the same order. The state
 * has no lock.
 */
#include "base/random.h"

#include <algorithm>
#include <bit>
#include <random>

namespace railhead {

// The generator is xoshiro256**, seeded through SplitMix64. The standard distributions are not used because
// their results differ between standard libraries.
Random::Random(std::uint64_t seed) {
    for (std::uint64_t& word : state_) {
        // Advancing the seed gives each word a different input, and the mixing is one-to-one, so
        // the words differ. They cannot all be zero, a state that `Next` would never leave.
        word = seed += 0x9E3779B97F4A7C15;
        word = (word ^ word >> 30) * 0xBF58476D1CE4E5B9;
        word = (word ^ word >> 27) * 0x94D049BB133111EB;
        word ^= word >> 31;
    }
}

std::uint64_t Random::FreshSeed() {
    std::random_device device;
    return std::uint64_t{device()} << 32 | device();
}

std::uint64_t Random::Next() {
    const std::uint64_t result = std::rotl(state_[1] * 5, 7) * 9;
    // Saved before `state_[1]` changes below; the order of these steps defines the sequence.
    const std::uint64_t shifted = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= shifted;
    state_[3] = std::rotl(state_[3], 45);
    return result;
}

int Random::Range(int min, int max) {
    // Returns without a draw, so an empty range does not advance the sequence.
    if (max <= min) return min;
    // Subtracted in 64 bits, as the span can exceed an int. For -2 to 3 it is 5, and a draw of 13
    // gives -2 + 3 = 1.
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

float Random::Range(float min, float max) {
    constexpr double kLargestDraw = (1 << 24) - 1;
    // The top 24 bits divided by their largest value reach 1 exactly, which is how `max` can come
    // up.
    const double fraction = static_cast<double>(Next() >> 40) / kLargestDraw;
    return static_cast<float>(min + (static_cast<double>(max) - min) * fraction);
}

bool Random::Chance(double probability) {
    // The top 53 bits give a fraction from 0 to just below 1, so probability 0 never succeeds and
    // 1 always does.
    return static_cast<double>(Next() >> 11) * 0x1p-53 < probability;
}

}  // namespace railhead
