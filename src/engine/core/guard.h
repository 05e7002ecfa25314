#pragma once

#include <utility>

#include "engine/core/ref.h"

namespace railhead {

/// Logs the exception being handled as an error that names `culprit` (which may be null) and what it was
/// doing.
void ReportException(const Referable* culprit, const char* activity);

/// Runs game code on the engine's behalf: an exception is logged and the frame goes on.
template <class Action>
void Guarded(const Referable* culprit, const char* activity, Action&& action) {
    try {
        action();
    } catch (...) {
        ReportException(culprit, activity);
    }
}

/// Wraps `action` for a caller that may answer late: once `owner` is gone, calling it does nothing.
template <class Action>
auto WhileAlive(Referable& owner, Action action) {
    return [owner = Ref<Referable>(owner), action = std::move(action)](auto&&... args) {
        if (!owner) return;
        Guarded(owner.Get(), "a callback", [&] { action(std::forward<decltype(args)>(args)...); });
    };
}

}  // namespace railhead
