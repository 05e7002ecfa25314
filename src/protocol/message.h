#pragma once

#include <optional>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "protocol/members.h"
#include "protocol/value.h"

// A message is a plain struct, and the messages of one direction are a std::variant of such structs:
//
//     struct Publish { std::string channel; std::string text; };
//     using Request = std::variant<Subscribe, Publish>;
//
//     connection.Send(EncodeMessage<Request>(Publish{"all", "hello"}));
//     std::optional<Request> request = DecodeMessage<Request>(bytes);
//
// Members and alternatives travel by position, so reordering either calls for a new kProtocolVersion.

namespace railhead::protocol {

/// How a type becomes a Value and back. Specialise it to send a type that is not covered below.
/// Read returns false when the value does not have the shape of the type.
template <class T>
struct Codec;

template <class T>
Value ToValue(const T& content) {
    return Codec<T>::Write(content);
}

template <class T>
std::optional<T> FromValue(const Value& value) {
    T content{};
    if (!Codec<T>::Read(value, content)) return std::nullopt;
    return content;
}

namespace detail {

template <class T, class Variant>
inline constexpr bool kIsAlternative = false;
template <class T, class... Alternatives>
inline constexpr bool kIsAlternative<T, std::variant<Alternatives...>> = (std::is_same_v<T, Alternatives> ||
                                                                          ...);

template <class T>
concept Native = kIsAlternative<T, Value::Storage> && !std::is_same_v<T, std::monostate>;

template <class T>
bool ReadInto(const Value& value, T& content) {
    return Codec<T>::Read(value, content);
}

}  // namespace detail

template <>
struct Codec<Value> {
    static Value Write(const Value& content) { return content; }
    static bool Read(const Value& value, Value& content) {
        content = value;
        return true;
    }
};

template <detail::Native T>
struct Codec<T> {
    static Value Write(const T& content) { return Value(content); }
    static bool Read(const Value& value, T& content) {
        const T* found = value.Get<T>();
        if (found) content = *found;
        return found != nullptr;
    }
};

/// Any number that fits is let through: whoever switches on a received enum needs a default.
template <class T>
requires std::is_enum_v<T>
struct Codec<T> {
    static Value Write(T content) { return Value(static_cast<int>(content)); }
    static bool Read(const Value& value, T& content) {
        const int* number = value.Get<int>();
        if (!number || !std::in_range<std::underlying_type_t<T>>(*number)) return false;
        content = static_cast<T>(*number);
        return true;
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static Value Write(const std::optional<T>& content) { return content ? ToValue(*content) : Value(); }
    static bool Read(const Value& value, std::optional<T>& content) {
        content.reset();
        return value.IsNull() || Codec<T>::Read(value, content.emplace());
    }
};

template <class T>
requires(!detail::Native<std::vector<T>>) struct Codec<std::vector<T>> {
    static Value Write(const std::vector<T>& content) {
        List list;
        list.reserve(content.size());
        for (const T& item : content) list.push_back(ToValue(item));
        return Value(std::move(list));
    }
    static bool Read(const Value& value, std::vector<T>& content) {
        const List* list = value.Get<List>();
        if (!list) return false;
        content.clear();
        for (const Value& item : *list) {
            T read{};
            if (!Codec<T>::Read(item, read)) return false;
            content.push_back(std::move(read));
        }
        return true;
    }
};

/// A plain struct is the list of its members.
template <class T>
requires(std::is_aggregate_v<T> && !detail::Native<T>) struct Codec<T> {
    static Value Write(const T& content) {
        const auto write = [](const auto&... member) {
            List list;
            list.reserve(sizeof...(member));
            (list.push_back(ToValue(member)), ...);
            return Value(std::move(list));
        };
        return std::apply(write, Members(content));
    }
    static bool Read(const Value& value, T& content) {
        const List* list = value.Get<List>();
        const auto read = [list](auto&... member) {
            [[maybe_unused]] auto next = list->begin();
            return list->size() == sizeof...(member) && (detail::ReadInto(*next++, member) && ...);
        };
        return list && std::apply(read, Members(content));
    }
};

/// A variant is the position of its alternative, then the content.
template <class... Alternatives>
struct Codec<std::variant<Alternatives...>> {
    using Variant = std::variant<Alternatives...>;

    static Value Write(const Variant& content) {
        List list;
        list.reserve(2);
        list.emplace_back(static_cast<int>(content.index()));
        list.push_back(std::visit([](const auto& held) { return ToValue(held); }, content));
        return Value(std::move(list));
    }
    static bool Read(const Value& value, Variant& content) {
        const List* list = value.Get<List>();
        if (!list || list->size() != 2) return false;
        const int wanted = list->front().Or(-1);
        int position = 0;
        return ((position++ == wanted &&
                 detail::ReadInto(list->back(), content.template emplace<Alternatives>())) ||
                ...);
    }
};

/// Name the variant, so that the message is tagged with its place in it.
template <class Messages>
Bytes EncodeMessage(const std::type_identity_t<Messages>& message) {
    return Encode(ToValue(message));
}

template <class Messages>
std::optional<Messages> DecodeMessage(ByteView bytes) {
    const std::optional<Value> value = Decode(bytes);
    if (!value) return std::nullopt;
    return FromValue<Messages>(*value);
}

}  // namespace railhead::protocol
