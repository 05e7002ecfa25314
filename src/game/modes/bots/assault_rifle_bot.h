#pragma once

#include "game/modes/bots/bot_steering.h"

namespace railhead {

/// Stays by the cart, and fires at opponents it has had time to notice.
class AssaultRifleBot : public BotSteering {
private:
    void Begin() override;
    void OnRevival() override;

    Routine FollowTarget();
    Routine enemyScan();
    Routine randomTargetReset();
    Routine _ShootTarget();
    Vec3 PointAroundCart() const;
    Vec3 AimAt(Vec3 target);

    Ref<Collider> currentTarget;
    /// Between these many seconds it drops its target and looks again.
    float targetResetMin = 0;
    float targetResetMax = 0;
};

}  // namespace railhead
