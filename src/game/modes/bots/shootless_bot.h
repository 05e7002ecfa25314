#pragma once

#include "game/modes/bots/bot_steering.h"

namespace railhead {

/// Walks to and around the cart, and never fires.
class ShootlessBot : public BotSteering {
private:
    void Begin() override;
    void OnDeath() override;
    void OnRevival() override;

    Routine FollowTarget();
};

}  // namespace railhead
