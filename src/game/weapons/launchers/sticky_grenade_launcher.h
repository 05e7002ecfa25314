#pragma once

#include "game/match/damage/weapon_bytes.h"
#include "game/weapons/launchers/throwing_launcher.h"

namespace railhead {

inline constexpr LauncherProfile kStickyGrenadeLauncher{
    .weaponByte = weapon_bytes::kStickyGrenade,
    .referencesError =
        "Could not find Sticky Grenade Launcher reference script attached to this gameobject: ",
    .aim = LauncherAim::FirstContact,
    .speed = 10,
    .lowestSpeed = 5,
    .highestSpeed = 9,
    .loopCount = 40,
    .delayAmount = 0.1f,
    .reloadTime = 1,
    .maxActive = 10,
    .spineFactor = -0.25f,
    .lowestSpineTarget = -80,
    .highestSpineTarget = -7,
    .lowestSpine = -80,
    .highestSpine = -7,
};

/// Fires grenades that stick where they land until the special button sets them off, oldest first; past the
/// cap, each new one sets the oldest off.
class StickyGrenadeLauncher : public ThrowingLauncher {
public:
    static constexpr float kDetonateInterval = 0.25f;

    StickyGrenadeLauncher() : ThrowingLauncher(kStickyGrenadeLauncher) {}

    void ExplodeGrenade(int id) override;
    /// Sets every grenade out off, one every `kDetonateInterval`, oldest first.
    void ActivateSpecial() override;
    void DetonateAllActiveStickyGrenades();
    void RemoveActiveStickies() { RemoveActiveShots(); }

    // Remote calls from the owner, to every client.
    void _ExplodeGrenade(std::uint8_t id);
    void _DetonateAnActiveStickyGrenade(std::uint8_t id);

protected:
    void StartWeapon() override;
    void DeclareCalls(CallTable& calls) const override;
    void SendDetonate(int id) override;
    LaunchedProjectile& Take(bool ultimateShot) override;

private:
    Routine _DetonateAll();
};

}  // namespace railhead
