/*
 * Gives the protocol code its byte containers, views of text as bytes and back, and big-endian
 * numbers. The views copy nothing, so they hold only while the viewed memory stays alive and in
 * place.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace railhead::protocol {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

inline ByteView AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

inline std::string_view AsText(ByteView bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

template <class Unsigned>
void AppendBigEndian(Bytes& bytes, Unsigned number) {
    for (std::size_t left = sizeof(Unsigned); left > 0; --left) {
        // Highest byte first: a 16-bit 0x1234 is shifted by 8, then by 0, which appends 0x12 and
        // 0x34.
        bytes.push_back(static_cast<std::uint8_t>(number >> (8 * (left - 1))));
    }
}

/// Reads from the front of `bytes`, which must be long enough.
template <class Unsigned>
Unsigned ReadBigEndian(ByteView bytes) {
    Unsigned number = 0;
    for (const std::uint8_t byte : bytes.first(sizeof(Unsigned))) number = (number << 8) | byte;
    return number;
}

/// Two lower-case digits per byte.
std::string ToHex(ByteView bytes);
// Empty text gives empty bytes; an odd length or a character that is no hex digit gives nullopt.
std::optional<Bytes> FromHex(std::string_view digits);

}  // namespace railhead::protocol
