#pragma once

#include "engine/core/math.h"
#include "protocol/message.h"
#include "protocol/value.h"

namespace railhead {

using protocol::FromValue;
using protocol::ToValue;
using protocol::Value;

/// Values by key: `{{"winner", "Red"}, {"progress", 100}}`.
using PropertyMap = protocol::Map;

namespace protocol {

template <>
struct Codec<Vec3> {
    static Value Write(const Vec3& content);
    static bool Read(const Value& value, Vec3& content);
};

template <>
struct Codec<Quat> {
    static Value Write(const Quat& content);
    static bool Read(const Value& value, Quat& content);
};

}  // namespace protocol

protocol::WireVector ToWire(Vec3 vector);
protocol::WireRotation ToWire(Quat rotation);
Vec3 FromWire(protocol::WireVector vector);
/// Always a true rotation, whatever was sent.
Quat FromWire(protocol::WireRotation rotation);

}  // namespace railhead
