/*
 * Keeps an unarmed bot moving between random points near the cart, with a routine that starts at
 * each revival and stops at each death. `Begin` starts no routine itself but leaves that to
 * `OnRevival`.
 */
#include "game/modes/bots/shootless_bot.h"

#include "engine/navigation/nav_agent.h"

namespace railhead {

void ShootlessBot::Begin() {
    agent->baseOffset = 0;
    agent->radius = 0.5f;
    agent->height = 2;
    agent->SetDestination(CartPosition());
    distance = 2;
    // So that the first frame takes the way of a revival.
    isDead = true;
    isRunning = true;
}

void ShootlessBot::OnDeath() {
    StopRoutine(kFollowTarget);
}

void ShootlessBot::OnRevival() {
    agent->SetDestination(CartPosition());
    agent->Resume();
    isRunning = true;
    StartRoutine(kFollowTarget, FollowTarget());
}

Routine ShootlessBot::FollowTarget() {
    while (true) {
        // An arrival takes two seconds in all: the rest here and the wait that ends the pass.
        if (HasArrived()) {
            Halt();
            co_await Seconds(kRestTime);
            Stroll(Near(CartPosition()));
        }
        if (isDead) {
            Halt();
        } else {
            WalkOn();
        }
        SetPace();
        co_await Seconds(1);
    }
}

}  // namespace railhead
