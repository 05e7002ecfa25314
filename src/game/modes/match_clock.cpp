/*
 * Wires a mode's handlers to its two countdowns, starts the one that fits the room's state and
 * finds or fills the clock's text.
 */
#include "game/modes/match_clock.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "game/match/countdown_timer.h"
#include "online/rooms/rooms_client.h"

namespace railhead::match_clock {
namespace {

void Forward(Event<>& event, Referable& owner, const std::function<void()>& handler) {
    // An empty std::function would throw when called, so it is not subscribed. The lambda holds
    // its own copy, since `handlers` ends with Subscribe.
    if (handler) event.Subscribe(owner, [handler] { handler(); });
}

}  // namespace

void Subscribe(Referable& owner, CountdownTimer* preMatch, CountdownTimer* match, Handlers handlers) {
    if (preMatch) Forward(preMatch->OnCountdownTimerHasExpired, owner, handlers.preMatchExpired);
    if (!match) return;
    Forward(match->OnCountdownTimerHasExpired, owner, handlers.matchExpired);
    Forward(match->OnTimerStarted, owner, handlers.matchStarted);
    Forward(match->OnTimerUpdated, owner, handlers.matchUpdated);
}

void Start(CountdownTimer* preMatch, CountdownTimer& match) {
    // The match timer's property in the room marks a match already under way, so a latecomer skips
    // the pre-match countdown.
    const bool running = Rooms().InRoom() && Rooms().CurrentRoom().HasProperty(match.roomProperty);
    if (running) {
        match.StartTimer();
    } else if (preMatch) {
        preMatch->StartTimer();
    }
}

Ref<Object> Display(const CountdownTimer& match) {
    if (!match.Text) return {};
    Object* parent = match.Text->GetObject().Parent();
    return parent ? Ref<Object>(*parent) : Ref<Object>();
}

void ShowLength(CountdownTimer& match) {
    if (match.Text) match.Text->SetText(fmt::format("{}", std::nearbyint(match.Countdown)));
}

}  // namespace railhead::match_clock
