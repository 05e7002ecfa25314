#pragma once

// A record is a plain struct that lists its members once, in the order they are written:
//
//     struct Range {
//         int min = 0;
//         int max = 0;
//         void Members(auto& member) {
//             member("min", min);
//             member("max", max);
//         }
//     };
//
// Members may be bools, numbers, enums (as integers), strings, `Json`, records, and optionals, vectors and
// string-keyed maps of those.

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <type_traits>

#include "base/json.h"

namespace railhead {

template <class T>
Json ToJson(const T& value);

/// Reads `json` into `value`; false when something in it has the wrong type or does not fit.
/// Unknown members are ignored. A missing or null member keeps the value it has.
template <class T>
[[nodiscard]] bool FromJson(const Json& json, T& value);

namespace detail {

template <class T, template <class...> class Template>
inline constexpr bool kIs = false;
template <template <class...> class Template, class... Args>
inline constexpr bool kIs<Template<Args...>, Template> = true;

struct MemberWriter {
    Json object = Json::Object();

    template <class T>
    void operator()(std::string_view name, const T& value) {
        object.Set(name, ToJson(value));
    }
};

struct MemberReader {
    const Json& object;
    bool valid = true;

    template <class T>
    void operator()(std::string_view name, T& value) {
        const Json& member = object[name];
        if (!member.IsNull() && !FromJson(member, value)) valid = false;
    }
};

}  // namespace detail

template <class T>
Json ToJson(const T& value) {
    if constexpr (std::is_enum_v<T>) {
        return static_cast<std::int64_t>(value);
    } else if constexpr (detail::kIs<T, std::optional>) {
        return value ? ToJson(*value) : Json();
    } else if constexpr (detail::kIs<T, std::vector>) {
        Json items = Json::List();
        for (const auto& item : value) items.Add(ToJson(item));
        return items;
    } else if constexpr (detail::kIs<T, std::map>) {
        Json object = Json::Object();
        for (const auto& [name, item] : value) object.Set(name, ToJson(item));
        return object;
    } else if constexpr (std::is_constructible_v<Json, T>) {
        return Json(value);
    } else {
        // One `Members` serves reading and writing; the writer changes nothing.
        detail::MemberWriter writer;
        const_cast<T&>(value).Members(writer);
        return std::move(writer.object);
    }
}

template <class T>
bool FromJson(const Json& json, T& value) {
    if constexpr (std::is_same_v<T, Json>) {
        value = json;
        return true;
    } else if constexpr (std::is_same_v<T, bool>) {
        value = json.Bool();
        return json.IsBool();
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> number{};
        const bool valid = FromJson(json, number);
        value = static_cast<T>(number);
        return valid;
    } else if constexpr (std::is_integral_v<T>) {
        value = static_cast<T>(json.Integer());
        return json.IsNumber() && std::in_range<T>(json.Integer());
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!json.IsNumber() || std::abs(json.Number()) > std::numeric_limits<T>::max()) return false;
        value = static_cast<T>(json.Number());
        return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
        value = json.String();
        return json.IsString();
    } else if constexpr (detail::kIs<T, std::optional>) {
        if (json.IsNull()) {
            value.reset();
            return true;
        }
        // Read into a local first: g++ 12 takes an emplace into a just-reset optional for a use of its old
        // contents.
        typename T::value_type read{};
        const bool good = FromJson(json, read);
        value = std::move(read);
        return good;
    } else if constexpr (detail::kIs<T, std::vector>) {
        value.clear();
        for (const Json& item : json.Items()) {
            typename T::value_type read{};
            if (!FromJson(item, read)) return false;
            value.push_back(std::move(read));
        }
        return json.IsArray();
    } else if constexpr (detail::kIs<T, std::map>) {
        value.clear();
        for (const auto& [name, item] : json.Entries()) {
            if (!FromJson(item, value[name])) return false;
        }
        return json.IsObject();
    } else {
        detail::MemberReader reader{json};
        value.Members(reader);
        return reader.valid && json.IsObject();
    }
}

template <class T>
std::string WriteRecord(const T& record) {
    return ToJson(record).Text();
}

/// Missing members read as they are in a new `T`: zero, unless the struct says otherwise.
template <class T>
Result<T> ReadRecord(std::string_view text) {
    const Result<Json> json = Json::Parse(text);
    if (!json) return Failure{json.Message()};
    T record{};
    if (!FromJson(*json, record)) return Failure{"the JSON does not have the expected shape"};
    return record;
}

}  // namespace railhead
