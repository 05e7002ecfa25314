#pragma once

// g++ 12 miscompiles some uses of `co_await`. To stay clear of them, write each wait as a statement of its
// own with plain arguments, and write routines as member functions that take their parameters by value, never
// as lambdas.

#include <coroutine>
#include <cstdint>
#include <utility>

namespace railhead {

/// What a suspended routine waits for.
struct Wait {
    enum class Kind : std::uint8_t { Time, FixedStep };

    Kind kind = Kind::Time;
    float seconds = 0;
};

/// Resumes in the first later frame by which this much time has passed.
inline Wait Seconds(float seconds) {
    return {Wait::Kind::Time, seconds};
}
inline Wait NextFrame() {
    return Seconds(0);
}
/// Resumes after the first fixed step of a later frame.
inline Wait NextFixedStep() {
    return {Wait::Kind::FixedStep};
}

/// A timed routine. It does nothing until it is handed to `Behaviour::StartRoutine`.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Wait wait;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always await_transform(Wait next) {
            wait = next;
            return {};
        }
        void return_void() {}
        void unhandled_exception() { throw; }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(handle_, other.handle_);
        return *this;
    }
    ~Routine() {
        if (handle_) handle_.destroy();
    }

private:
    friend class Scheduler;
    using Handle = std::coroutine_handle<promise_type>;

    explicit Routine(Handle handle) : handle_(handle) {}

    Handle handle_;
};

}  // namespace railhead
