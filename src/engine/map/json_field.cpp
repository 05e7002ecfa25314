/*
 * Walks a parsed JSON document while building the path to each place, so that a failed check can
 * say where it happened. Indexing and Items make child fields with longer paths, the typed readers
 * check before they convert, and failures end in Require, which throws. A field refers to its Json
 * without owning it, so the document must outlive it.
 */
#include "engine/map/json_field.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/assets.h"

namespace railhead {

JsonField JsonField::operator[](std::string_view name) const {
    return JsonField(json_[name], place_.empty() ? std::string(name) : fmt::format("{}.{}", place_, name));
}

void JsonField::AllowOnly(std::initializer_list<std::string_view> names) const {
    Require(json_.IsObject(), "must be an object");
    for (const auto& [name, value] : json_.Entries()) {
        // Indexing first puts the stray member into the path, as in "props[2].colour is unknown".
        if (std::ranges::find(names, name) == names.end()) (*this)[name].Require(false, "is unknown");
    }
}

std::vector<JsonField> JsonField::Items() const {
    Require(json_.IsArray() || !IsGiven(), "must be a list");
    std::vector<JsonField> items;
    // The list's size before each insertion is the index of the new item, so paths count from [0].
    for (const Json& item : json_.Items())
        items.emplace_back(item, fmt::format("{}[{}]", place_, items.size()));
    return items;
}

std::string JsonField::Name() const {
    Require(!json_.String().empty(), "must be a name");
    return json_.String();
}

float JsonField::Number() const {
    Require(json_.IsNumber(), "must be a number");
    // The limit holds on both sides of zero: -1000 passes and -1000.5 does not.
    Require(std::abs(json_.Number()) <= kLargestNumber, "is too large");
    return json_.Float();
}

Vec2 JsonField::Pair() const {
    const std::vector<JsonField> numbers = Numbers(2);
    return {numbers[0].Number(), numbers[1].Number()};
}

Vec3 JsonField::Triple() const {
    const std::vector<JsonField> numbers = Numbers(3);
    return {numbers[0].Number(), numbers[1].Number(), numbers[2].Number()};
}

void JsonField::Require(bool holds, std::string_view rule) const {
    if (!holds) throw AssetError(fmt::format("{} {}", place_.empty() ? "the document" : place_, rule));
}

std::vector<JsonField> JsonField::Numbers(std::size_t count) const {
    // The count is checked here, so Pair and Triple can index the result without a check of their
    // own.
    if (json_.Items().size() != count) Require(false, fmt::format("must be a list of {} numbers", count));
    return Items();
}

}  // namespace railhead
