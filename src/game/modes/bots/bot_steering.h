#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/layer.h"
#include "engine/core/math.h"

namespace railhead {

class NavAgent;
class PlayerHealth;
class PlayerMove;

/// What the three kinds of bot share: they work the local avatar's two sticks, and walk about the cart the
/// way their navigation agent turns them.
class BotSteering : public Behaviour {
protected:
    static constexpr std::string_view kFollowTarget = "FollowTarget";
    /// The halt at each point that a bot reaches.
    static constexpr float kRestTime = 1;
    /// How far from the cart or an opponent a bot's chosen points lie.
    static constexpr float kScatter = 3;

    /// Called once the references below are set.
    virtual void Begin() = 0;
    virtual void OnDeath() {}
    virtual void OnRevival() = 0;
    void Update() override;

    /// Dead, or held still by something else.
    bool IsFrozen() const;
    bool HasArrived() const;
    Vec3 Near(Vec3 point) const;
    Vec3 CartPosition() const;
    /// The opponents' colliders within `radius`.
    std::vector<Ref<Collider>> Opponents(float radius) const;
    static bool IsMatchRunning();

    void Halt();
    void WalkOn();
    /// Turns `isRunning` into a speed and an arrival distance.
    void SetPace();
    /// Sets out at a walk.
    void Stroll(Vec3 destination);
    void Face(Vec3 point);
    /// Counts `rollDelay` down by one; when it has run out, rolls and draws the next delay.
    bool CountDownToRoll(int shortestDelay, int longestDelay);

    Ref<NavAgent> agent;
    Ref<PlayerMove> playerMove;
    Ref<PlayerHealth> playerHealth;
    /// Closer than this to its destination it has arrived.
    float distance = 2;
    bool isDead = false;
    bool isRunning = true;

private:
    void Start() final;

    Ref<Object> payload;
    Layer targetLayer = Layer::Default;
    int rollDelay = 10;
};

}  // namespace railhead
