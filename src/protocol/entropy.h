#pragma once

#include <cstdint>
#include <functional>
#include <span>

namespace railhead::protocol {

/// Fills a buffer with random bytes, for keys, salts and tickets.
using Entropy = std::function<void(std::span<std::uint8_t>)>;

/// The operating system's.
Entropy SystemEntropy();
/// The same bytes for the same seed: for simulated runs only. Copies draw from one stream.
Entropy SeededEntropy(std::uint64_t seed);

}  // namespace railhead::protocol
