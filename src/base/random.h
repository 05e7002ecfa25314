#pragma once

#include <array>
#include <cstdint>
#include <iterator>
#include <stdexcept>

namespace railhead {

/// A seeded random source that gives the same numbers on every platform. Not for secrets.
class Random {
public:
    explicit Random(std::uint64_t seed);

    /// A seed from the operating system, for runs that need not repeat.
    static std::uint64_t FreshSeed();

    std::uint64_t Next();

    /// From `min` up to but excluding `max`; `min` when the range is empty.
    int Range(int min, int max);
    /// From `min` to `max`, both included.
    float Range(float min, float max);
    bool Chance(double probability);

    auto& Pick(auto& items) {
        if (std::empty(items)) throw std::out_of_range("picked from an empty list");
        return items[Range(0, static_cast<int>(std::size(items)))];
    }

private:
    std::array<std::uint64_t, 4> state_;
};

}  // namespace railhead
