/*
 * Makes two sources of random bytes behind one function type: libsodium's generator and a
 * repeatable Mersenne Twister.
 */
#include "protocol/entropy.h"

#include <sodium.h>

#include <memory>
#include <random>
#include <stdexcept>

namespace railhead::protocol {

Entropy SystemEntropy() {
    // Calling sodium_init again is harmless: it then returns 1, so only a negative result is a
    // failure.
    if (sodium_init() < 0) throw std::runtime_error("The system gives no random numbers");
    return [](std::span<std::uint8_t> bytes) { randombytes_buf(bytes.data(), bytes.size()); };
}

Entropy SeededEntropy(std::uint64_t seed) {
    return [stream = std::make_shared<std::mt19937_64>(seed)](std::span<std::uint8_t> bytes) {
        for (auto& byte : bytes) byte = static_cast<std::uint8_t>((*stream)());
    };
}

}  // namespace railhead::protocol
