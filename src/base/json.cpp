/*
 * Keeps a JSON value in one variant and reads or changes it in place. The typed readers return the
 * held content when the type fits and an empty one otherwise, so lookups can be chained through
 * members that are absent. References and pointers handed out point into the value or at shared
 * constants; those into the value last only until it is changed or destroyed.
 */
#include "base/json.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace railhead {
namespace {

template <class T, class Variant>
const T& GetOrEmpty(const Variant& value) {
    static const T kEmpty{};
    const T* held = std::get_if<T>(&value);
    return held ? *held : kEmpty;
}

// One shared null lets `operator[]` and `At` return a reference when nothing is there:
// `json["a"]["b"]` on an empty object looks up "b" in this null and gets the same null again.
const Json& Null() {
    static const Json kNull;
    return kNull;
}

/// The double that prints as the float does: 0.1f becomes 0.1, not 0.10000000149.
double Widen(float value) {
    std::array<char, 32> digits{};
    // Without a precision, `to_chars` writes the shortest digits that identify the float; reading
    // those as a double gives the double nearest to that short decimal.
    const char* end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
    double wide = value;
    std::from_chars(digits.data(), end, wide);
    return wide;
}

}  // namespace

Json::Json() = default;
Json::Json(bool value) : value_(value) {}
Json::Json(std::int64_t value) : value_(value) {}
Json::Json(double value) : value_(value) {}
Json::Json(float value) : value_(Widen(value)) {}
Json::Json(std::string value) : value_(std::move(value)) {}
Json::Json(std::string_view value) : value_(std::string(value)) {}
Json::Json(const char* value) : value_(std::string(value)) {}
Json::Json(Array items) : value_(std::move(items)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

Json& Json::operator=(const Json& other) {
    // Copied first, because `other` may be a part of this value.
    return *this = Json(other);
}

Json Json::Object(std::initializer_list<Member> members) {
    Json object;
    object.value_ = Members(members);
    return object;
}

Json Json::List(std::initializer_list<Json> items) {
    return Json(Array(items));
}

bool Json::Bool() const {
    return GetOrEmpty<bool>(value_);
}

std::int64_t Json::Integer() const {
    // Returned directly, because a detour through double is exact only up to 2^53.
    if (IsInteger()) return std::get<std::int64_t>(value_);
    const double number = Number();
    if (std::isnan(number)) return 0;
    // The largest int64 has no exact double, so the test is against 2^63, the first value that
    // does not fit. -2^63 does fit. So 1e19 gives 9223372036854775807 and -2.9 gives -2.
    if (number >= 0x1p63) return std::numeric_limits<std::int64_t>::max();
    return static_cast<std::int64_t>(std::max(number, -0x1p63));
}

double Json::Number() const {
    return IsInteger() ? static_cast<double>(std::get<std::int64_t>(value_)) : GetOrEmpty<double>(value_);
}

float Json::Float() const {
    constexpr double kLargest = std::numeric_limits<float>::max();
    // Casting a double beyond the float range is undefined, so 1e300 is first brought down to the
    // largest float.
    return static_cast<float>(std::clamp(Number(), -kLargest, kLargest));
}

const std::string& Json::String() const {
    return GetOrEmpty<std::string>(value_);
}

const Json::Array& Json::Items() const {
    return GetOrEmpty<Array>(value_);
}

const Json::Members& Json::Entries() const {
    return GetOrEmpty<Members>(value_);
}

const Json* Json::Find(std::string_view name) const {
    // Searches in order, so the first of equal names wins. A value that is no object has no
    // entries and finds nothing.
    const auto found = std::ranges::find(Entries(), name, &Member::first);
    return found == Entries().end() ? nullptr : &found->second;
}

const Json& Json::operator[](std::string_view name) const {
    const Json* member = Find(name);
    return member ? *member : Null();
}

const Json& Json::At(std::size_t index) const {
    return index < Items().size() ? Items()[index] : Null();
}

Json& Json::Set(std::string_view name, Json value) {
    // `value` was passed by value, so it survives this even when it was copied from a part of the
    // old content.
    if (!IsObject()) value_.emplace<Members>();
    Members& members = std::get<Members>(value_);
    const auto found = std::ranges::find(members, name, &Member::first);
    if (found == members.end()) {
        members.emplace_back(name, std::move(value));
    } else {
        // A replaced member keeps its place in the order.
        found->second = std::move(value);
    }
    return *this;
}

Json& Json::Add(Json item) {
    if (!IsArray()) value_.emplace<Array>();
    std::get<Array>(value_).push_back(std::move(item));
    return *this;
}

void Json::Remove(std::string_view name) {
    if (!IsObject()) return;
    std::erase_if(std::get<Members>(value_), [name](const Member& member) { return member.first == name; });
}

bool Json::operator==(const Json& other) const {
    // The variant holds 1 and 1.0 as different types and would call them unequal. Other values
    // compare by type and content, and objects also by the order of their members.
    if (IsNumber() && other.IsNumber() && IsInteger() != other.IsInteger()) return Number() == other.Number();
    return value_ == other.value_;
}

}  // namespace railhead
