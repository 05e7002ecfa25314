/*
 * Carries launches and explosions between clients as remote calls around the shared launcher code.
 * SendLaunch and ExplodeGrenade send from the owner, and the two handlers pass what arrives to
 * Launch and ExplodeShot. The id ties an explosion to its launch.
 */
#include "game/weapons/launchers/grenade_launcher.h"

#include "game/match/projectile_pool.h"
#include "game/weapons/projectiles/grenade.h"

namespace railhead {

void GrenadeLauncher::DeclareCalls(CallTable& calls) const {
    calls.Add<&GrenadeLauncher::_SyncGrenade>("_SyncGrenade", From::Owner);
    calls.Add<&GrenadeLauncher::_ExplodeGrenade>("_ExplodeGrenade", From::Owner);
}

// The id is cut to one byte here, so the launcher's ids must fit in 0 to 255.
void GrenadeLauncher::SendLaunch(Vec3 position, Quat rotation, float speed, bool ultimateShot, int id) {
    Call<&GrenadeLauncher::_SyncGrenade>(
        Target::All, position, rotation, speed, TeamByteOf(playerManager.Get()),
        static_cast<std::uint8_t>(ultimateShot ? 1 : 0), static_cast<std::uint8_t>(id));
}

void GrenadeLauncher::ExplodeGrenade(int id) {
    Call<&GrenadeLauncher::_ExplodeGrenade>(Target::All, static_cast<std::uint8_t>(id));
}

void GrenadeLauncher::_SyncGrenade(Vec3 position, Quat rotation, float velocity, std::uint8_t team,
                                   std::uint8_t ultimate, std::uint8_t id) {
    Launch(position, rotation, velocity, TeamOfByte(team), ultimate != 0, id);
}

void GrenadeLauncher::_ExplodeGrenade(std::uint8_t id) {
    ExplodeShot(id);
}

// Launch makes sure that the pool exists before it calls this; another caller must do the same.
LaunchedProjectile& GrenadeLauncher::Take(bool ultimateShot) {
    ProjectilePool& pool = *ProjectilePool::instance;
    return *(ultimateShot ? pool.RetrieveUltimateGrenade() : pool.RetrieveGrenade()).Grenade;
}

}  // namespace railhead
