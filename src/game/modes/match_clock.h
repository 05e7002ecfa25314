#pragma once

#include <functional>

#include "engine/core/ref.h"

namespace railhead {

class CountdownTimer;
class Object;
class Referable;

/// The two countdowns that every mode's match runs on: the pre-match one, whose expiry on the master starts
/// the match's, which the whole room then follows. A mode holds both and hands them here.
namespace match_clock {

/// What a mode does at each turn of its countdowns; any may be left empty.
struct Handlers {
    /// Only on the master.
    std::function<void()> preMatchExpired;
    std::function<void()> matchStarted;
    std::function<void()> matchUpdated;
    /// Only on the master.
    std::function<void()> matchExpired;
};

/// Subscribes `owner` to the countdowns that are there.
void Subscribe(Referable& owner, CountdownTimer* preMatch, CountdownTimer* match, Handlers handlers);
/// The match's countdown when the room already runs it, as for a player who comes late; else the pre-match
/// one.
void Start(CountdownTimer* preMatch, CountdownTimer& match);
/// The clock: the parent of the match timer's text.
Ref<Object> Display(const CountdownTimer& match);
/// The configured length in whole seconds, until the countdown's own display takes over at its next frame.
void ShowLength(CountdownTimer& match);

}  // namespace match_clock
}  // namespace railhead
