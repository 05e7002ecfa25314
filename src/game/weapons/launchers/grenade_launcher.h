#pragma once

#include "game/match/damage/weapon_bytes.h"
#include "game/weapons/launchers/launcher.h"

namespace railhead {

inline constexpr LauncherProfile kGrenadeLauncher{
    .weaponByte = weapon_bytes::kGrenade,
    .referencesError = "Could not find Grenade Launcher reference script attached to this gameobject: ",
    .aim = LauncherAim::Bouncing,
    .speed = 10,
    .lowestSpeed = 5,
    .highestSpeed = 10,
    .bounce = 0.4f,
    .loop_count = 40,
    .delayAmount = 0.1f,
    .reloadTime = 1,
    .spineFactor = -0.25f,
    .lowestSpineTarget = -80,
    .highestSpineTarget = -7,
    .lowestSpine = -80,
    .highestSpine = -7,
    .wholeSpine = true,
};

/// Lobs a grenade along the arc that the drag of the aim stick sets; it bounces until its fuse or a player.
class GrenadeLauncher : public Launcher {
public:
    GrenadeLauncher() : Launcher(kGrenadeLauncher) {}

    void ExplodeGrenade(int id) override;

    // Remote calls from the owner, to every client.
    void _SyncGrenade(Vec3 position, Quat rotation, float velocity, std::uint8_t team, std::uint8_t ultimate,
                      std::uint8_t id);
    void _ExplodeGrenade(std::uint8_t id);

protected:
    void DeclareCalls(CallTable& calls) const override;
    void SendLaunch(Vec3 position, Quat rotation, float speed, bool ultimateShot, int id) override;
    LaunchedProjectile& Take(bool ultimateShot) override;
};

}  // namespace railhead
