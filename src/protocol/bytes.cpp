/*
 * Converts between bytes and hexadecimal text with libsodium; text that is not made of whole digit
 * pairs gives nothing, not a partial result.
 */
#include "protocol/bytes.h"

#include <sodium.h>

namespace railhead::protocol {

std::string ToHex(ByteView bytes) {
    // sodium_bin2hex also writes a terminating zero: two bytes need five characters, and the fifth
    // is dropped again.
    std::string digits(bytes.size() * 2 + 1, '\0');
    sodium_bin2hex(digits.data(), digits.size(), bytes.data(), bytes.size());
    digits.pop_back();
    return digits;
}

std::optional<Bytes> FromHex(std::string_view digits) {
    if (digits.empty()) return Bytes();
    if (digits.size() % 2 != 0) return std::nullopt;
    Bytes bytes(digits.size() / 2);
    if (sodium_hex2bin(bytes.data(), bytes.size(), digits.data(), digits.size(), nullptr, nullptr, nullptr) !=
        0) {
        return std::nullopt;
    }
    return bytes;
}

}  // namespace railhead::protocol
