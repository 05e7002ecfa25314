#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "base/result.h"

namespace railhead {

/// A JSON value whose objects keep their members in order. Reading never throws: what is absent or of another
/// type reads as null, zero or empty.
class Json {
public:
    using Array = std::vector<Json>;
    using Member = std::pair<std::string, Json>;
    using Members = std::vector<Member>;

    static constexpr int kMaxDepth = 64;

    Json();
    Json(bool value);
    Json(std::int64_t value);
    template <std::integral T>
    Json(T value) : Json(static_cast<std::int64_t>(value)) {}
    Json(double value);
    /// Written with the fewest digits that read back as the same float.
    Json(float value);
    Json(std::string value);
    Json(std::string_view value);
    Json(const char* value);
    Json(Array items);
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();

    static Json Object(std::initializer_list<Member> members = {});
    static Json List(std::initializer_list<Json> items = {});

    /// Refuses invalid UTF-8 and nesting beyond `kMaxDepth`. Of repeated members the last one counts.
    static Result<Json> Parse(std::string_view text);

    /// On one line, or indented by `indent` spaces. Invalid UTF-8 is replaced.
    std::string Text(int indent = -1) const;

    bool IsNull() const { return std::holds_alternative<std::monostate>(value_); }
    bool IsBool() const { return std::holds_alternative<bool>(value_); }
    bool IsInteger() const { return std::holds_alternative<std::int64_t>(value_); }
    bool IsNumber() const { return IsInteger() || std::holds_alternative<double>(value_); }
    bool IsString() const { return std::holds_alternative<std::string>(value_); }
    bool IsArray() const { return std::holds_alternative<Array>(value_); }
    bool IsObject() const { return std::holds_alternative<Members>(value_); }

    bool Bool() const;
    /// Truncates a fraction and saturates at the ends of the range.
    std::int64_t Integer() const;
    double Number() const;
    float Float() const;
    const std::string& String() const;
    const Array& Items() const;
    const Members& Entries() const;

    const Json* Find(std::string_view name) const;
    const Json& operator[](std::string_view name) const;
    const Json& At(std::size_t index) const;

    /// Adds or replaces a member; any other value first becomes an empty object.
    Json& Set(std::string_view name, Json value);
    /// Appends an item; any other value first becomes an empty array.
    Json& Add(Json item);
    void Remove(std::string_view name);

    bool operator==(const Json& other) const;

private:
    friend class JsonBuilder;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Members> value_;
};

}  // namespace railhead
