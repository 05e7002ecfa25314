/*
 * Drives a bot with four routines that loop side by side for walking, noticing opponents, dropping
 * the target and aiming. They work together through shared state: `enemyScan` picks
 * `currentTarget`, `randomTargetReset` clears it from time to time, and `_ShootTarget` turns it
 * into the aim in `playerMove->r_moveDirection`. `FollowTarget` reads that aim to decide whether
 * the bot may roll while it walks around the cart. Each loop waits at least a frame on every pass,
 * since one that did not would never give control back.
 */
#include "game/modes/bots/assault_rifle_bot.h"

#include <algorithm>

#include "engine/navigation/nav_agent.h"
#include "engine/physics/physics.h"
#include "game/backend/gateway/title_data.h"
#include "game/common/layers.h"
#include "game/match/player/player_move.h"

namespace railhead {
namespace {

constexpr std::string_view kScan = "enemyScan";
constexpr std::string_view kTargetReset = "randomTargetReset";
constexpr std::string_view kShoot = "_ShootTarget";
/// Of the line-of-fire test and of the opponent scan.
constexpr float kRange = 8;
constexpr float kScanRadius = 8;
constexpr float kFirstArrival = 9;
constexpr float kShortestReaction = 1;
constexpr float kLongestReaction = 1.5f;
constexpr float kAimJitter = 3;
constexpr Vec3 kEyeHeight{0, 1, 0};
constexpr int kShortestRollDelay = 100;
constexpr int kLongestRollDelay = 299;
/// Where the title data says nothing.
constexpr DamageConfig kDefaultTargetReset{2, 4};
constexpr std::string_view kPlayerTag = "Player";

/// A target whose object is gone, or goes at the end of this frame, is no target.
Ref<Collider> Live(const Ref<Collider>& target) {
    return target && !target->GetObject().IsDoomed() ? target : Ref<Collider>();
}

}  // namespace

void AssaultRifleBot::Begin() {
    agent->baseOffset = 0;
    agent->radius = 1;
    agent->height = 1.8f;
    const Vec3 cart = CartPosition();
    agent->SetDestination({cart.x, GetObject().Position().y, cart.z});
    agent->stoppingDistance = 3;
    agent->angularSpeed = 300;
    distance = kFirstArrival;
    // So that the first frame takes the way of a revival.
    isDead = true;
    isRunning = true;
    StartRoutine(kFollowTarget, FollowTarget());
    StartRoutine(kScan, enemyScan());
    StartRoutine(kTargetReset, randomTargetReset());
    StartRoutine(kShoot, _ShootTarget());
    const DamageConfig reset = title::Range(title::kBotsTargetReset).value_or(kDefaultTargetReset);
    // The title data may give its two numbers in either order: 4 and 2 still become a minimum of 2
    // and a maximum of 4.
    targetResetMin = static_cast<float>(std::min(reset.min, reset.max));
    targetResetMax = static_cast<float>(std::max(reset.min, reset.max));
}

void AssaultRifleBot::OnRevival() {
    agent->SetDestination(PointAroundCart());
    agent->Resume();
    isRunning = true;
    SetPace();
}

Vec3 AssaultRifleBot::PointAroundCart() const {
    const Vec3 cart = CartPosition();
    return Flat(Near(cart) - cart) + cart;
}

Routine AssaultRifleBot::FollowTarget() {
    while (true) {
        // On arrival the bot rests before it strolls to a new point near the cart. The freeze is
        // tested again after the rest because it can begin during the wait.
        if (!IsFrozen() && !isDead && HasArrived()) {
            Halt();
            co_await Seconds(kRestTime);
            if (!IsFrozen()) Stroll(PointAroundCart());
        }
        if (IsFrozen() || isDead) {
            Halt();
        } else {
            WalkOn();
            // A bot never rolls while it aims.
            if (!IsZero(playerMove->moveDirection) && IsZero(playerMove->r_moveDirection) &&
                CountDownToRoll(kShortestRollDelay, kLongestRollDelay)) {
                isRunning = true;
            }
            SetPace();
        }
        co_await NextFrame();
    }
}

Routine AssaultRifleBot::enemyScan() {
    while (true) {
        if (IsFrozen()) {
            co_await NextFrame();
            continue;
        }
        // Once the match is over, no target is taken again.
        if (!IsMatchRunning() || isDead) {
            currentTarget = {};
            co_await NextFrame();
            continue;
        }
        // The target is checked against a new scan on each pass, so one that is no longer among
        // the hits is let go.
        const std::vector<Ref<Collider>> hits = Opponents(kScanRadius);
        if (hits.empty()) {
            currentTarget = {};
        } else if (!currentTarget) {
            // The pause stands for the time an opponent takes to be noticed. The hits are from
            // before it, so the next scan drops the chosen target if it has left the radius
            // meanwhile.
            const float reaction = RandomRange(kShortestReaction, kLongestReaction);
            co_await Seconds(reaction);
            // One that was destroyed meanwhile is no target.
            currentTarget = Live(hits.front());
        } else if (std::ranges::find(hits, currentTarget) == hits.end()) {
            currentTarget = {};
        }
        co_await NextFrame();
    }
}

Routine AssaultRifleBot::randomTargetReset() {
    while (true) {
        if (!IsFrozen() && currentTarget) {
            // With the default limits the target is dropped after 2 to 4 seconds. The bot then has
            // no aim until `enemyScan` has waited its 1 to 1.5 seconds again.
            const float wait = RandomRange(targetResetMin, targetResetMax);
            co_await Seconds(wait);
            currentTarget = {};
        } else {
            co_await NextFrame();
        }
    }
}

Routine AssaultRifleBot::_ShootTarget() {
    while (true) {
        if (!IsFrozen()) {
            // The target is checked again here because its object can be destroyed between two
            // scans, and its position is read just below.
            currentTarget = Live(currentTarget);
            if (currentTarget) {
                const Vec3 target = currentTarget->GetObject().Position();
                // The bot turns before it aims, because the ray in `AimAt` follows the way it
                // faces.
                Face(target);
                playerMove->r_moveDirection = AimAt(target);
            } else {
                // A zero aim means there is nothing to shoot at, and it also lets `FollowTarget`
                // count down to a roll.
                playerMove->r_moveDirection = {};
            }
        }
        co_await NextFrame();
    }
}

Vec3 AssaultRifleBot::AimAt(Vec3 target) {
    const Vec3 position = GetObject().Position();
    const std::optional<CastHit> hit =
        Use<Physics>().Raycast(position + kEyeHeight, GetObject().Forward(), kRange,
                               QueryFilter(LayerMask{layers::kDefault, layers::kRed, layers::kBlue}));
    // Anything in the way that is not tagged as a player gives a zero aim, while a ray that hits
    // nothing still lets the bot aim.
    if (hit && hit->collider && hit->collider->GetObject().tag != kPlayerTag) return {};
    const Vec3 jitter{RandomRange(-kAimJitter, kAimJitter), 0, RandomRange(-kAimJitter, kAimJitter)};
    // The aim is the offset to the target, shifted by up to 3 on each ground axis. An offset of
    // (0, 0, 8) with a jitter of (2, 0, -1) gives (2, 0, 7), so the same jitter spoils a near shot
    // more than a far one.
    return target - position + jitter;
}

}  // namespace railhead
