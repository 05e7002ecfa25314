#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "protocol/realtime.h"

namespace railhead::protocol {

/// The state of one client's simulated line to the host, the same in both directions. It may change at any
/// time.
struct LineFaults {
    /// Each way takes `delay` and up to `jitter` more, so jitter also reorders.
    Time delay{};
    Time jitter{};
    /// The share of datagrams that vanish, and of those that arrive twice.
    double loss = 0;
    double duplicates = 0;
    /// Nothing passes.
    bool cut = false;
};

/// Throws the dice for simulated datagrams.
class LineDice {
public:
    explicit LineDice(std::uint64_t seed) : engine_(seed) {}

    /// After how long each copy of a datagram arrives: no copy, one or two.
    std::vector<Time> Delays(const LineFaults& faults);

private:
    double Fraction();

    std::mt19937_64 engine_;
};

}  // namespace railhead::protocol
