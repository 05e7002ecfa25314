#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "base/json.h"
#include "engine/core/math.h"

namespace railhead {

/// A place in a hand-written JSON document. Reading it as something it is not throws an `AssetError` that
/// names the place, like "props[3].at must be a list of 2 numbers".
class JsonField {
public:
    /// No measure in a map is larger.
    static constexpr float kLargestNumber = 1000;

    explicit JsonField(const Json& json, std::string place = {}) : json_(json), place_(std::move(place)) {}

    JsonField operator[](std::string_view name) const;
    bool IsGiven() const { return !json_.IsNull(); }
    /// Requires an object without other members than these, which catches misspellings.
    void AllowOnly(std::initializer_list<std::string_view> names) const;
    /// Empty when not given.
    std::vector<JsonField> Items() const;

    std::string Name() const;
    float Number() const;
    float NumberOr(float fallback) const { return IsGiven() ? Number() : fallback; }
    Vec2 Pair() const;
    Vec3 Triple() const;

    /// `rule` continues a sentence that starts with this place.
    void Require(bool holds, std::string_view rule) const;

private:
    std::vector<JsonField> Numbers(std::size_t count) const;

    const Json& json_;
    std::string place_;
};

}  // namespace railhead
