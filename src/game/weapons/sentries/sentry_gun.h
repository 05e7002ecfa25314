#pragma once

#include "game/weapons/sentries/turret.h"

namespace railhead {

/// The placeable turret of the tactical item: it fires a pooled bullet every half second at whoever it has
/// in its sights, and every client flies its own copy of each bullet.
class SentryGun : public Turret {
public:
    static constexpr float kShotInterval = 0.5f;
    static constexpr float kTriggerReach = 10;

    SentryGun();

    /// Removes it; for good when this is the owner's copy.
    void DestroySentry() { Remove(); }

    /// From the owner, to all: a shot from the muzzle's pose.
    void _Fire(Vec3 position, Quat rotation);

protected:
    void DeclareCalls(CallTable& calls) const override;
    void OnActivated() override;

private:
    Routine _Trigger();
};

}  // namespace railhead
