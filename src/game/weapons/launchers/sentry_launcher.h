#pragma once

#include "game/match/damage/weapon_bytes.h"
#include "game/weapons/launchers/sticky_grenade_launcher.h"
#include "game/weapons/launchers/throwing_launcher.h"

namespace railhead {

/// The sticky grenade launcher's aim, reload and arc, with the turret's weapon byte and a cap of its own: a
/// few turrets out at once, not ten.
inline constexpr LauncherProfile kSentryLauncher = [] {
    LauncherProfile profile = kStickyGrenadeLauncher;
    profile.weaponByte = weapon_bytes::kMiniSentryGun;
    profile.MaxActiveStickyGrenades = 3;
    return profile;
}();

/// Lobs mini sentries that turn into turrets where they touch the ground. Past the cap each new throw
/// recalls the oldest, turret and all; the ultimate doubles the damage of the turrets already standing.
/// The throws and the turrets are kept on the owner's client.
class SentryLauncher : public ThrowingLauncher {
public:
    SentryLauncher() : ThrowingLauncher(kSentryLauncher) {}

    /// A mini sentry never goes off: asked to, the owner recalls it.
    void ExplodeGrenade(int id) override { RemoveActiveSentry(id); }
    /// Back into the pool with its turret, if it has one; an unknown id is ignored.
    void RemoveActiveSentry(int id);
    /// Every mini sentry and turret of this launcher, as when the avatar goes.
    void RemoveActiveSentries() { RemoveActiveShots(); }
    /// Sets or clears the double damage of the turrets standing now; those still in flight stay as they are.
    void ActivateUltimate(bool activate);

protected:
    void StartWeapon() override;
    void SendDetonate(int id) override { RemoveActiveSentry(id); }
    LaunchedProjectile& Take(bool ultimateShot) override;
};

}  // namespace railhead
