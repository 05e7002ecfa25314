#pragma once

#include <cstdint>

#include "game/weapons/launchers/launcher.h"

namespace railhead {

/// A launcher whose throws every client learns of through "_SyncStickyGrenade": the sticky grenade launcher
/// and the mini-sentry launcher, which peers tell apart only by the avatar that carries them.
class ThrowingLauncher : public Launcher {
public:
    /// From the owner, to every client. Team byte 1 is "Red", any other "Blue".
    void _SyncStickyGrenade(Vec3 position, Quat rotation, float velocity, std::uint8_t team,
                            std::uint8_t ultimate, std::uint8_t id);

protected:
    using Launcher::Launcher;

    void DeclareCalls(CallTable& calls) const override;
    void SendLaunch(Vec3 position, Quat rotation, float speed, bool ultimateShot, int id) override;
};

}  // namespace railhead
