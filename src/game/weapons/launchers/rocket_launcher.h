#pragma once

#include "game/match/damage/weapon_bytes.h"
#include "game/weapons/launchers/launcher.h"

namespace railhead {

inline constexpr LauncherProfile kRocketLauncher{
    .weaponByte = weapon_bytes::kRocket,
    .referencesError = "Could not find Rocket Launcher reference script attached to this gameobject: ",
    .aim = LauncherAim::Straight,
    .speed = 15,
    .reloadTime = 1,
    .spineDivisor = -7,
    .lowestSpineTarget = -70,
    .highestSpineTarget = -7,
    .lowestSpine = -40,
    .highestSpine = -7,
    .ultimateSparks = true,
};

/// Fires a rocket along its straight aim line, which explodes on the first thing it touches.
class RocketLauncher : public Launcher {
public:
    RocketLauncher() : Launcher(kRocketLauncher) {}

    void ExplodeGrenade(int id) override;

    // Remote calls from the owner, to every client.
    void _FireRocket(Vec3 position, Quat rotation, float thrust, std::uint8_t id);
    void _Explode(std::uint8_t id);

protected:
    void DeclareCalls(CallTable& calls) const override;
    void SendLaunch(Vec3 position, Quat rotation, float speed, bool ultimateShot, int id) override;
    LaunchedProjectile& Take(bool ultimateShot) override;
};

}  // namespace railhead
