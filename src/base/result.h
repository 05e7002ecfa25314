#pragma once

#include <stdexcept>
#include <string>
#include <utility>
#include <variant>

namespace railhead {

/// An expected failure, in one line that says what went wrong and, if it can, what to do.
struct Failure {
    std::string message;
};

/// A value, or the failure that took its place. `Result<>` is plain success or failure.
template <class T = std::monostate>
class [[nodiscard]] Result {
public:
    Result() = default;
    Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}
    Result(Failure failure) : state_(std::in_place_index<1>, std::move(failure)) {}

    explicit operator bool() const { return state_.index() == 0; }
    const std::string& Message() const { return std::get<1>(state_).message; }

    /// Reading a failed result throws its message.
    const T& operator*() const {
        if (!*this) throw std::runtime_error(Message());
        return std::get<0>(state_);
    }
    T& operator*() { return const_cast<T&>(*std::as_const(*this)); }
    const T* operator->() const { return &**this; }
    T* operator->() { return &**this; }

    T ValueOr(T fallback) const { return *this ? **this : std::move(fallback); }

private:
    std::variant<T, Failure> state_;
};

}  // namespace railhead
