/*
 * Turns values into a plain run of bytes and back, with no tags or padding. Everything is built on
 * single bytes and on 32-bit words with the lowest byte first, so the result does not depend on
 * the machine's byte order.
 */
#include "online/objects/state_stream.h"

#include <bit>
#include <cmath>

#include "online/rooms/values.h"

namespace railhead {
namespace {

constexpr int kBitsPerByte = 8;
constexpr int kBitsPerWord = 32;

}  // namespace

void StateWriter::Write(bool value) {
    record_.push_back(value ? 1 : 0);
}

void StateWriter::Write(std::uint8_t value) {
    record_.push_back(value);
}

void StateWriter::Write(int value) {
    for (int shift = 0; shift < kBitsPerWord; shift += kBitsPerByte) {
        // The cast keeps the lowest eight bits: 258 is written as 2, 1, 0, 0.
        record_.push_back(static_cast<std::uint8_t>(value >> shift));
    }
}

void StateWriter::Write(float value) {
    // ReadFloat throws on NaN and infinity, which would cost the rest of the object's record, so
    // zero is sent instead.
    Write(std::bit_cast<int>(std::isfinite(value) ? value : 0.0f));
}

void StateWriter::Write(Vec3 value) {
    for (const float part : {value.x, value.y, value.z}) Write(part);
}

void StateWriter::Write(Quat value) {
    for (const float part : {value.x, value.y, value.z, value.w}) Write(part);
}

bool StateReader::ReadBool() {
    return ReadByte() != 0;
}

std::uint8_t StateReader::ReadByte() {
    // Every read ends up here, so a number cut short throws at its first absent byte.
    if (rest_.empty()) throw MalformedState();
    const std::uint8_t byte = rest_.front();
    rest_ = rest_.subspan(1);
    return byte;
}

int StateReader::ReadInt() {
    // Unsigned, so that a high byte of 128 or more can be shifted into the top bits without
    // overflowing an int.
    std::uint32_t word = 0;
    for (int shift = 0; shift < kBitsPerWord; shift += kBitsPerByte)
        word |= std::uint32_t{ReadByte()} << shift;
    return static_cast<int>(word);
}

float StateReader::ReadFloat() {
    const float value = std::bit_cast<float>(ReadInt());
    if (!std::isfinite(value)) throw MalformedState();
    return value;
}

// Braces evaluate from left to right; parentheses would not.
Vec3 StateReader::ReadVector() {
    return Vec3{ReadFloat(), ReadFloat(), ReadFloat()};
}

Quat StateReader::ReadRotation() {
    return FromWire(protocol::WireRotation{ReadFloat(), ReadFloat(), ReadFloat(), ReadFloat()});
}

}  // namespace railhead
