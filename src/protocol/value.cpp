/*
 * Implements the ordered map and the comparison, number conversion and printing of values. A map
 * is a plain vector searched from the front, so insertion order is what iteration, equality and
 * printed text follow. ToString visits a value's content with a printer that calls ToString again
 * for nested lists and maps.
 */
#include "protocol/value.h"

#include <fmt/format.h>

#include <algorithm>

namespace railhead::protocol {
namespace {

// Suffixes keep the types apart: 1 prints as 1b for a byte, 1 for an int, 1f for a float and 1d
// for a double. Text is quoted and escaped.
struct Printer {
    std::string operator()(std::monostate) const { return "null"; }
    std::string operator()(std::uint8_t byte) const { return fmt::format("{}b", byte); }
    std::string operator()(float number) const { return fmt::format("{}f", number); }
    std::string operator()(double number) const { return fmt::format("{}d", number); }
    std::string operator()(const std::string& text) const { return fmt::format("{:?}", text); }
    std::string operator()(const Bytes& bytes) const { return "0x" + ToHex(bytes); }
    std::string operator()(const WireVector& v) const { return fmt::format("({}, {}, {})", v.x, v.y, v.z); }
    std::string operator()(const WireRotation& q) const {
        return fmt::format("({}, {}, {}, {})", q.x, q.y, q.z, q.w);
    }
    std::string operator()(const List& list) const {
        std::vector<std::string> items;
        for (const Value& item : list) items.push_back(ToString(item));
        return fmt::format("[{}]", fmt::join(items, ", "));
    }
    std::string operator()(const Map& map) const {
        std::vector<std::string> entries;
        for (const auto& [key, value] : map) entries.push_back(fmt::format("{:?}: {}", key, ToString(value)));
        return fmt::format("{{{}}}", fmt::join(entries, ", "));
    }
    // Takes what has no overload of its own, bool and int; an exact non-template overload wins
    // over it.
    std::string operator()(const auto& plain) const { return fmt::to_string(plain); }
};

}  // namespace

// Defined here because Value is still incomplete where the header declares Map.
Map::Map() = default;

Map::Map(std::initializer_list<Entry> entries) {
    // A repeated name keeps its first place and takes its last value: a=1, b=2, a=3 gives a=3,
    // b=2.
    for (const auto& [key, value] : entries) Set(key, value);
}

// The pointer holds until the map gains or loses an entry.
const Value* Map::Find(std::string_view key) const {
    const auto found = std::ranges::find(entries_, key, &Entry::first);
    return found == entries_.end() ? nullptr : &found->second;
}

void Map::Set(std::string key, Value value) {
    const auto found = std::ranges::find(entries_, key, &Entry::first);
    if (found == entries_.end()) {
        entries_.emplace_back(std::move(key), std::move(value));
    } else {
        found->second = std::move(value);
    }
}

bool Map::Erase(std::string_view key) {
    const auto found = std::ranges::find(entries_, key, &Entry::first);
    if (found == entries_.end()) return false;
    // Later entries move up in order. A name set again after this goes to the end.
    entries_.erase(found);
    return true;
}

std::size_t Map::size() const {
    return entries_.size();
}

bool Map::empty() const {
    return entries_.empty();
}

std::vector<Map::Entry>::const_iterator Map::begin() const {
    return entries_.begin();
}

std::vector<Map::Entry>::const_iterator Map::end() const {
    return entries_.end();
}

bool Map::operator==(const Map& other) const {
    return entries_ == other.entries_;
}

// Get matches exact types, so a bool gives nothing. Each of the four types fits a double without
// loss.
std::optional<double> Value::Number() const {
    if (const auto* number = Get<std::uint8_t>()) return *number;
    if (const auto* number = Get<int>()) return *number;
    if (const auto* number = Get<float>()) return *number;
    if (const auto* number = Get<double>()) return *number;
    return std::nullopt;
}

bool Value::operator==(const Value& other) const {
    // Variants of different types are unequal, so byte 1 differs from int 1.
    return storage_ == other.storage_;
}

std::string ToString(const Value& value) {
    return std::visit(Printer{}, value.Content());
}

}  // namespace railhead::protocol
