/*
 * Carries each throw from the owner to every client in one call, then passes it to the shared
 * `Launch`.
 */
#include "game/weapons/launchers/throwing_launcher.h"

namespace railhead {

void ThrowingLauncher::DeclareCalls(CallTable& calls) const {
    calls.Add<&ThrowingLauncher::_SyncStickyGrenade>("_SyncStickyGrenade", From::Owner);
}

void ThrowingLauncher::SendLaunch(Vec3 position, Quat rotation, float speed, bool ultimateShot, int id) {
    // Team and ultimate travel with the throw, so receivers use the owner's choice, not their own
    // copy's state. Ultimate goes as 1 or 0, and any non-zero byte reads as true.
    Call<&ThrowingLauncher::_SyncStickyGrenade>(
        Target::All, position, rotation, speed, TeamByteOf(playerManager.Get()),
        static_cast<std::uint8_t>(ultimateShot ? 1 : 0), static_cast<std::uint8_t>(id));
}

void ThrowingLauncher::_SyncStickyGrenade(Vec3 position, Quat rotation, float velocity, std::uint8_t team,
                                          std::uint8_t ultimate, std::uint8_t id) {
    Launch(position, rotation, velocity, TeamOfByte(team), ultimate != 0, id);
}

}  // namespace railhead
