#pragma once

#include <cstdint>
#include <stdexcept>

#include "engine/core/math.h"
#include "protocol/bytes.h"

namespace railhead {

/// Packs one record of an object's state. Nothing marks the types, so the reader must ask for the same ones
/// in the same order.
class StateWriter {
public:
    void Write(bool value);
    void Write(std::uint8_t value);
    void Write(int value);
    void Write(float value);
    void Write(Vec3 value);
    void Write(Quat value);

    const protocol::Bytes& Record() const { return record_; }

private:
    protocol::Bytes record_;
};

/// Thrown by a `StateReader` whose record is too short or holds a number that is not finite. The record's
/// dispatcher catches it.
class MalformedState : public std::runtime_error {
public:
    MalformedState() : std::runtime_error("malformed state record") {}
};

/// Unpacks what a `StateWriter` wrote.
class StateReader {
public:
    StateReader(protocol::ByteView record, double sentAt) : rest_(record), sentAt_(sentAt) {}

    bool ReadBool();
    std::uint8_t ReadByte();
    int ReadInt();
    float ReadFloat();
    Vec3 ReadVector();
    Quat ReadRotation();

    /// The server time at which the owner wrote the record.
    double SentAt() const { return sentAt_; }

private:
    protocol::ByteView rest_;
    double sentAt_;
};

}  // namespace railhead
