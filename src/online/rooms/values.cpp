/*
 * Converts vectors and rotations between the engine's types and their wire forms, and lets a Value
 * hold them through the Codec specialisations, which build on ToWire and FromWire. A failed Read
 * returns false and leaves content untouched.
 */
#include "online/rooms/values.h"

#include <cmath>

namespace railhead {

protocol::WireVector ToWire(Vec3 vector) {
    return {vector.x, vector.y, vector.z};
}

protocol::WireRotation ToWire(Quat rotation) {
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

Vec3 FromWire(protocol::WireVector vector) {
    return {vector.x, vector.y, vector.z};
}

Quat FromWire(protocol::WireRotation rotation) {
    constexpr float kLengthTolerance = 0.01f;
    // The constructor takes w first, while the wire form puts it last.
    const Quat sent(rotation.w, rotation.x, rotation.y, rotation.z);
    // All zeros has length 0 and becomes no rotation; so does NaN, because its comparison is
    // false.
    return std::abs(glm::length(sent) - 1) < kLengthTolerance ? sent : kNoRotation;
}

namespace protocol {

Value Codec<Vec3>::Write(const Vec3& content) {
    return ToWire(content);
}

bool Codec<Vec3>::Read(const Value& value, Vec3& content) {
    const auto* vector = value.Get<WireVector>();
    if (vector) content = FromWire(*vector);
    return vector != nullptr;
}

Value Codec<Quat>::Write(const Quat& content) {
    return ToWire(content);
}

bool Codec<Quat>::Read(const Value& value, Quat& content) {
    const auto* rotation = value.Get<WireRotation>();
    if (rotation) content = FromWire(*rotation);
    return rotation != nullptr;
}

}  // namespace protocol
}  // namespace railhead
