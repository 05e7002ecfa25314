#pragma once

#include <functional>
#include <optional>

#include "game/modes/bots/bot_steering.h"

namespace railhead {

/// Goes after opponents that come near, and fires from close up.
class ShotgunBot : public BotSteering {
private:
    void Begin() override;
    void OnDeath() override;
    void OnRevival() override;
    void Update() override;
    void FixedUpdate() override;

    Routine FollowTarget();
    Routine ShootTarget();
    /// The position of the first other avatar within `radius` of which `fits` holds.
    std::optional<Vec3> FirstOpponentWithin(float radius, const std::function<bool(Vec3)>& fits) const;

    /// Lives for one physics step, and the next is spent closing in. The aim is therefore held and released
    /// in turn, and the shotgun fires on each release.
    std::optional<Vec3> shootTarget;
    bool isShooting = false;
    /// An opponent this near is shot at; one a little farther off is chased.
    float shootRadius = 5.5f;
    float detectionRadius = 7.5f;
};

}  // namespace railhead
