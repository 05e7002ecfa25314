#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "protocol/bytes.h"

namespace railhead::protocol {

/// A position or direction as it travels.
struct WireVector {
    float x = 0, y = 0, z = 0;
    bool operator==(const WireVector&) const = default;
};

/// A rotation (a quaternion) as it travels.
struct WireRotation {
    float x = 0, y = 0, z = 0, w = 1;
    bool operator==(const WireRotation&) const = default;
};

class Value;
using List = std::vector<Value>;

/// Values by name, in the order in which the names were first set.
class Map {
public:
    using Entry = std::pair<std::string, Value>;

    Map();
    Map(std::initializer_list<Entry> entries);

    /// Null when there is no such key.
    const Value* Find(std::string_view key) const;
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    void Set(std::string key, Value value);
    /// Whether the key was there.
    bool Erase(std::string_view key);

    std::size_t size() const;
    bool empty() const;
    std::vector<Entry>::const_iterator begin() const;
    std::vector<Entry>::const_iterator end() const;

    /// Equal maps have the same entries in the same order.
    bool operator==(const Map& other) const;

private:
    std::vector<Entry> entries_;
};

/// Anything a message can carry. The type survives the trip: byte 1, int 1 and float 1 stay three values.
class Value {
public:
    using Storage = std::variant<std::monostate, bool, std::uint8_t, int, float, double, std::string, Bytes,
                                 WireVector, WireRotation, List, Map>;

    Value() = default;
    Value(std::nullptr_t) {}
    Value(bool value) : storage_(value) {}
    Value(std::uint8_t value) : storage_(value) {}
    Value(int value) : storage_(value) {}
    Value(float value) : storage_(value) {}
    Value(double value) : storage_(value) {}
    Value(const char* value) : storage_(std::string(value)) {}
    Value(std::string_view value) : storage_(std::string(value)) {}
    Value(std::string value) : storage_(std::move(value)) {}
    Value(Bytes value) : storage_(std::move(value)) {}
    Value(WireVector value) : storage_(value) {}
    Value(WireRotation value) : storage_(value) {}
    Value(List value) : storage_(std::move(value)) {}
    Value(Map value) : storage_(std::move(value)) {}
    /// Any other pointer would silently become a bool.
    Value(const void*) = delete;

    bool IsNull() const { return storage_.index() == 0; }

    /// The content if it has exactly this type, else null.
    template <class T>
    const T* Get() const {
        return std::get_if<T>(&storage_);
    }

    /// The content if it has exactly this type, else the fallback.
    template <class T>
    T Or(T fallback) const {
        const T* content = Get<T>();
        return content ? *content : std::move(fallback);
    }

    /// A byte, int, float or double as a double.
    std::optional<double> Number() const;

    const Storage& Content() const { return storage_; }

    bool operator==(const Value& other) const;

private:
    Storage storage_;
};

/// For logs and test failures.
std::string ToString(const Value& value);

inline constexpr std::size_t kMaxMessageBytes = 256 * 1024;
inline constexpr std::size_t kMaxNesting = 16;
inline constexpr std::size_t kMaxValuesPerMessage = 32 * 1024;
inline constexpr std::size_t kMaxMapEntries = 1024;

/// MessagePack. A non-finite number is written as 0, because the receiver would hang up on it.
Bytes Encode(const Value& value);

/// Nothing unless the bytes are exactly one value within the limits above, with finite numbers and distinct
/// keys.
std::optional<Value> Decode(ByteView bytes);

}  // namespace railhead::protocol
