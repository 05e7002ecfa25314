/*
 * Steers a bot that circles the cart, chases opponents and shoots at close range. `FixedUpdate`
 * picks the target and directs the agent, while two routines turn that into stick movement:
 * `ShootTarget` works the aim every half second and `FollowTarget` the walking about once a
 * second. They meet in `shootTarget`, and in `isShooting`, which remembers a target after it has
 * been cleared.
 */
#include "game/modes/bots/shotgun_bot.h"

#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "game/match/player/player_move.h"

namespace railhead {
namespace {

constexpr std::string_view kShoot = "ShootTarget";
constexpr float kFirstArrival = 6;
constexpr float kShotInterval = 0.5f;
constexpr float kCycle = 1;
constexpr int kShortestRollDelay = 10;
constexpr int kLongestRollDelay = 29;
constexpr std::string_view kPlayerTag = "Player";

}  // namespace

void ShotgunBot::Begin() {
    agent->baseOffset = 0;
    agent->radius = 1;
    agent->height = 2;
    agent->SetDestination(CartPosition());
    // Holds until the first `SetPace`, which replaces it with 2 or 0.5.
    distance = kFirstArrival;
    isRunning = true;
    isDead = false;
    StartRoutine(kFollowTarget, FollowTarget());
    StartRoutine(kShoot, ShootTarget());
}

void ShotgunBot::OnDeath() {
    // `ShootTarget` runs on through death. `FixedUpdate` clears the target meanwhile, so the
    // routine can only let go of the aim.
    StopRoutine(kFollowTarget);
}

void ShotgunBot::OnRevival() {
    agent->SetDestination(Near(CartPosition()));
    agent->Resume();
    isRunning = true;
    StartRoutine(kFollowTarget, FollowTarget());
}

void ShotgunBot::Update() {
    BotSteering::Update();
    // Latched here because the target may be gone again before `FollowTarget` next looks; that
    // routine clears it.
    if (shootTarget) isShooting = true;
}

void ShotgunBot::FixedUpdate() {
    if (!IsMatchRunning() || isDead) {
        shootTarget.reset();
        return;
    }
    // The stored target is scattered up to 3 units off the opponent, so on the next step it hardly
    // ever equals a position found. The search then falls through to the chase and the reset.
    const auto mayShoot = [this](Vec3 position) { return !shootTarget || Same(*shootTarget, position); };
    if (const std::optional<Vec3> close = FirstOpponentWithin(shootRadius, mayShoot)) {
        shootTarget = Near(*close);
        agent->Stop();
        return;
    }
    const auto mayChase = [this](Vec3 position) {
        return !shootTarget || !Same(position, agent->Destination());
    };
    // The wider sphere contains the narrower one, so on the step after a shot the same opponent
    // can be chased.
    if (const std::optional<Vec3> near = FirstOpponentWithin(detectionRadius, mayChase)) {
        agent->SetDestination(Near(*near));
        isRunning = true;
    }
    // Undoes the `Stop` of a step that found a target.
    agent->Resume();
    shootTarget.reset();
}

std::optional<Vec3> ShotgunBot::FirstOpponentWithin(float radius,
                                                    const std::function<bool(Vec3)>& fits) const {
    for (const Ref<Collider>& collider : Opponents(radius)) {
        if (!collider) continue;
        const Object& other = collider->GetObject();
        // The layer may hold other things than avatars, hence the tag. The first match in the
        // order of the physics query wins, not the nearest.
        if (other.tag != kPlayerTag || &other == &GetObject()) continue;
        if (fits(other.Position())) return other.Position();
    }
    return std::nullopt;
}

Routine ShotgunBot::ShootTarget() {
    while (true) {
        if (!IsFrozen()) {
            if (shootTarget) {
                Face(*shootTarget);
                const Vec3 toward = *shootTarget - GetObject().Position();
                playerMove->r_moveDirection = {toward.x, 0, toward.z};
            } else {
                // The shotgun fires as the aim is released.
                playerMove->r_moveDirection = {};
            }
        }
        co_await Seconds(kShotInterval);
    }
}

Routine ShotgunBot::FollowTarget() {
    while (true) {
        if (IsFrozen()) {
            co_await Seconds(kCycle);
            continue;
        }
        if (HasArrived()) {
            Halt();
            co_await Seconds(kRestTime);
            // Asked again because a second has passed, in which the avatar may have been frozen.
            if (!IsFrozen()) Stroll(Near(CartPosition()));
        }
        if (!IsFrozen()) {
            if (isDead || shootTarget) {
                Halt();
            } else {
                WalkOn();
            }
            // Only passes in which the bot moves count towards a roll, so standing to shoot
            // postpones it.
            if (!IsZero(playerMove->moveDirection)) CountDownToRoll(kShortestRollDelay, kLongestRollDelay);
            // Once the target is gone the bot runs again, even if it had been strolling.
            if (!shootTarget && isShooting) {
                isShooting = false;
                isRunning = true;
            }
            SetPace();
        }
        co_await Seconds(kCycle);
    }
}

}  // namespace railhead
