/*
 * Turns a plain struct into a tuple of references to its members, at compile time, so that generic
 * code can walk through them. CountMembers finds their number by trial, and Members picks the
 * branch with as many names, since a structured binding must spell them out.
 */
#pragma once

#include <cstddef>
#include <tuple>
#include <type_traits>

namespace railhead::protocol {
namespace detail {

// Stands in for a value of whatever type a member has. The conversion needs no body, because it is
// used only inside a `requires`, which is never run.
struct AnyMember {
    template <class T>
    operator T() const;
};

/// The most initialisers a plain struct takes is the number of its members.
template <class Record, class... Given>
constexpr std::size_t CountMembers() {
    // Tries one initialiser more each time. For struct { int x; double y; } none, one and two are
    // accepted and three are not, so the result is 2. An array would spoil the count: int[3] takes
    // three initialisers of its own.
    if constexpr (requires { Record{Given{}..., AnyMember{}}; }) {
        return CountMembers<Record, Given..., AnyMember>();
    } else {
        return sizeof...(Given);
    }
}

}  // namespace detail

/// References to the members of a plain struct (no bases, no arrays), in the order of their declaration.
template <class Record>
auto Members([[maybe_unused]] Record& record) {
    // For a const object Record is deduced as const, and the references are then to const. They
    // point into `record`, which must outlive the tuple.
    constexpr std::size_t kCount = detail::CountMembers<std::remove_const_t<Record>>();
    static_assert(kCount <= 16, "Group some members in a struct of their own");
    // A case of its own, as a structured binding can't be empty.
    if constexpr (kCount == 0) {
        return std::tie();
    } else if constexpr (kCount == 1) {
        auto& [a] = record;
        return std::tie(a);
    } else if constexpr (kCount == 2) {
        // For { int x; double y; } this gives a tuple<int&, double&>; writing to its first element
        // changes x.
        auto& [a, b] = record;
        return std::tie(a, b);
    } else if constexpr (kCount == 3) {
        auto& [a, b, c] = record;
        return std::tie(a, b, c);
    } else if constexpr (kCount == 4) {
        auto& [a, b, c, d] = record;
        return std::tie(a, b, c, d);
    } else if constexpr (kCount == 5) {
        auto& [a, b, c, d, e] = record;
        return std::tie(a, b, c, d, e);
    } else if constexpr (kCount == 6) {
        auto& [a, b, c, d, e, f] = record;
        return std::tie(a, b, c, d, e, f);
    } else if constexpr (kCount == 7) {
        auto& [a, b, c, d, e, f, g] = record;
        return std::tie(a, b, c, d, e, f, g);
    } else if constexpr (kCount == 8) {
        auto& [a, b, c, d, e, f, g, h] = record;
        return std::tie(a, b, c, d, e, f, g, h);
    } else if constexpr (kCount == 9) {
        auto& [a, b, c, d, e, f, g, h, i] = record;
        return std::tie(a, b, c, d, e, f, g, h, i);
    } else if constexpr (kCount == 10) {
        auto& [a, b, c, d, e, f, g, h, i, j] = record;
        return std::tie(a, b, c, d, e, f, g, h, i, j);
    } else if constexpr (kCount == 11) {
        auto& [a, b, c, d, e, f, g, h, i, j, k] = record;
        return std::tie(a, b, c, d, e, f, g, h, i, j, k);
    } else if constexpr (kCount == 12) {
        auto& [a, b, c, d, e, f, g, h, i, j, k, l] = record;
        return std::tie(a, b, c, d, e, f, g, h, i, j, k, l);
    } else if constexpr (kCount == 13) {
        auto& [a, b, c, d, e, f, g, h, i, j, k, l, m] = record;
        return std::tie(a, b, c, d, e, f, g, h, i, j, k, l, m);
    } else if constexpr (kCount == 14) {
        auto& [a, b, c, d, e, f, g, h, i, j, k, l, m, n] = record;
        return std::tie(a, b, c, d, e, f, g, h, i, j, k, l, m, n);
    } else if constexpr (kCount == 15) {
        auto& [a, b, c, d, e, f, g, h, i, j, k, l, m, n, o] = record;
        return std::tie(a, b, c, d, e, f, g, h, i, j, k, l, m, n, o);
    } else if constexpr (kCount == 16) {
        // For more members, add a branch and raise the limit above together: without a matching
        // branch the function would return void.
        auto& [a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p] = record;
        return std::tie(a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p);
    }
}

}  // namespace railhead::protocol
